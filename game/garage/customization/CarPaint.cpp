/*
 * Runs body paint through the shared selection, purchase and storage logic, and puts an item on by
 * swapping the renderer's material.
 */
#include "game/garage/customization/CarPaint.h"

#include "game/garage/customization/DataSavingKey.h"

void CarPaint::Initialize(CustomizationSystem& owner) {
    InitializeFamily(owner);
}

void CarPaint::ChnageColor(const std::string& name) {
    Select(name);
}

void CarPaint::BuyColor(const std::string& name) {
    Buy(name);
}

void CarPaint::SaveColor() {
    Save();
}

void CarPaint::LoadColor() {
    FullLoad();
}

void CarPaint::QuickLoadColor() {
    QuickLoad();
}

std::string CarPaint::IndexKey() const {
    return carNo + DataSavingKey::paint_key;
}

// Nothing has to come off first, as the new material replaces the old. Without a renderer the
// selection still proceeds unseen.
void CarPaint::PutOn(int index) {
    if (car_c_mesh) car_c_mesh->material = Paints[index].material;
}
