/*
 * Passes the spoiler calls on to the inherited family logic and names the key for the stored
 * index. QuickLoadSpoiler only shows the stored item, while LoadSpoiler also saves the index and
 * updates the item marks.
 */
#include "game/garage/customization/CarSpoiler.h"

#include "game/garage/customization/DataSavingKey.h"

void CarSpoiler::Initialize(CustomizationSystem& owner) {
    InitializeFamily(owner);
}

void CarSpoiler::ChangeSpoiler(const std::string& name) {
    Select(name);
}

void CarSpoiler::BuySpoiler(const std::string& name) {
    Buy(name);
}

void CarSpoiler::SaveSpoiler() {
    Save();
}

void CarSpoiler::LoadSpoiler() {
    FullLoad();
}

void CarSpoiler::QuickLoadSpoiler() {
    QuickLoad();
}

void CarSpoiler::OffSpoiler() {
    HideAll();
}

std::string CarSpoiler::IndexKey() const {
    return carNo + DataSavingKey::spoiler_key;
}
