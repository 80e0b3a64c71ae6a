/*
 * Passes the side calls on to the inherited family logic and names the key for the stored index.
 * Initialize sets the car key, so loading or saving before it would use the default one.
 */
#include "game/garage/customization/CarSide.h"

#include "game/garage/customization/DataSavingKey.h"

void CarSide::Initialize(CustomizationSystem& owner) {
    InitializeFamily(owner);
}

void CarSide::ChnageSide(const std::string& name) {
    Select(name);
}

void CarSide::BuySide(const std::string& name) {
    Buy(name);
}

void CarSide::SaveSide() {
    Save();
}

void CarSide::LoadSide() {
    FullLoad();
}

void CarSide::QuickLoadSides() {
    QuickLoad();
}

void CarSide::OffSides() {
    HideAll();
}

std::string CarSide::IndexKey() const {
    return carNo + DataSavingKey::side_key;
}
