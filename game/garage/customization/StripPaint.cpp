/*
 * Runs strip paint through the shared family logic, with the material going either on one strip
 * renderer or on a set of roof renderers. The roofTop switch makes that choice, and also decides
 * whether owned spoilers are examined at initialization.
 */
#include "game/garage/customization/StripPaint.h"

#include "game/garage/customization/CustomizationSystem.h"
#include "game/garage/customization/DataSavingKey.h"

void StripPaint::Initialize(CustomizationSystem& owner) {
    InitializeFamily(owner);
    if (!owner.MainMenu || !roofTop) return;
    // One owned spoiler is enough to turn the warning off, whether or not it is on the car. The
    // check builds its keys from the spoiler family's own car key, so that family must be
    // initialized first.
    for (int i = 0; i < static_cast<int>(owner.CarSpoiler.Spoilers.size()); ++i)
        if (owner.CarSpoiler.CheckForBought(i)) {
            FamilyServices::SetActive(RooftopWarning, false);
            return;
        }
}

void StripPaint::ChnageColor(const std::string& name) {
    Select(name);
}

void StripPaint::BuyColor(const std::string& name) {
    Buy(name);
}

void StripPaint::SaveColor() {
    Save();
}

void StripPaint::LoadColor() {
    FullLoad();
}

void StripPaint::QuickLoadColor() {
    QuickLoad();
}

std::string StripPaint::IndexKey() const {
    return carNo + DataSavingKey::stript_paint_key;
}

// With roofTop set, car_strip_mesh is left alone and each roof present gets the same shared
// material.
void StripPaint::PutOn(int index) {
    const auto& material = Paints[index].material;
    if (!roofTop) {
        if (car_strip_mesh) car_strip_mesh->material = material;
        return;
    }
    for (const Ref<MeshRenderer>& roof : Rooftops)
        if (roof) roof->material = material;
}
