/*
 * Runs wheels through the shared family logic; an item goes on by exchanging meshes, so no objects
 * are shown or hidden.
 */
#include "game/garage/customization/CarWheels.h"

#include "game/garage/customization/DataSavingKey.h"

void CarWheels::Initialize(CustomizationSystem& owner) {
    InitializeFamily(owner);
}

void CarWheels::ChangeWheel(const std::string& name) {
    Select(name);
}

void CarWheels::BuyWheel(const std::string& name) {
    Buy(name);
}

void CarWheels::SaveWheel() {
    Save();
}

void CarWheels::LoadWheel() {
    FullLoad();
}

void CarWheels::QuickLoadWheels() {
    QuickLoad();
}

std::string CarWheels::IndexKey() const {
    return carNo + DataSavingKey::wheels_key;
}

// The index must be valid for Wheels; the family logic passes one it has found or checked. Empty
// filter slots are skipped, so a car may have fewer wheels wired.
void CarWheels::SetWheel(int index) {
    const _Wheel& wheel = Wheels[index];
    for (const Ref<MeshFilter>& filter : RWheels)
        if (filter) filter->mesh = wheel.rwheelMesh;
    for (const Ref<MeshFilter>& filter : LWheels)
        if (filter) filter->mesh = wheel.lwheelMesh;
}
