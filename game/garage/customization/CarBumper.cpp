/*
 * Passes the bumper calls on to the shared family logic and supplies the key for the stored index.
 * Initialize must come first, since it sets the coordinator and the key parts used by the other
 * calls.
 */
#include "game/garage/customization/CarBumper.h"

#include "game/garage/customization/DataSavingKey.h"

void CarBumper::Initialize(CustomizationSystem& owner, const std::string& key) {
    spacialKey = key;
    InitializeFamily(owner);
}

void CarBumper::ChnageBumper(const std::string& name) {
    Select(name);
}

void CarBumper::BuyBumper(const std::string& name) {
    Buy(name);
}

void CarBumper::SaveBumper() {
    Save();
}

void CarBumper::LoadBumper() {
    FullLoad();
}

void CarBumper::QuickLoadBumper() {
    QuickLoad();
}

void CarBumper::OffBumper() {
    HideAll();
}

// The end's suffix keeps two selections apart: "car #1" with "_f" gives "car #1_bumper_f".
std::string CarBumper::IndexKey() const {
    return carNo + DataSavingKey::bumper_key + spacialKey;
}
