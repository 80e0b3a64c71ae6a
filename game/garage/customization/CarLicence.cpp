/*
 * Passes the plate calls on to the inherited family logic, adding only the key for the stored
 * index. Initialize must run first, because selecting and buying go through the coordinator
 * pointer it sets.
 */
#include "game/garage/customization/CarLicence.h"

#include "game/garage/customization/DataSavingKey.h"

void CarLicence::Initialize(CustomizationSystem& owner) {
    InitializeFamily(owner);
}

void CarLicence::ChangeLicence(const std::string& name) {
    Select(name);
}

void CarLicence::BuyLicence(const std::string& name) {
    Buy(name);
}

void CarLicence::SaveLicence() {
    Save();
}

void CarLicence::LoadLicence() {
    FullLoad();
}

void CarLicence::QuickLoadLicence() {
    QuickLoad();
}

void CarLicence::OffLicence() {
    HideAll();
}

// For carNo "car #1" the key is "car #1_licence".
std::string CarLicence::IndexKey() const {
    return carNo + DataSavingKey::licence_key;
}
