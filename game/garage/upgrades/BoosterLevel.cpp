/*
 * Plugs the booster into the shared upgrade track: the base class completes the upgrade, while
 * this code supplies the preference keys, boost value, display text and coordinator call for its
 * countdown.
 */
#include "game/garage/upgrades/BoosterLevel.h"

#include "game/garage/upgrades/CarUpgradeSystem.h"

BoosterLevel::BoosterLevel()
    : UpgradeTrack("_booster", "_booster_max_lv", "_is_upgrading_booster", "_was_upgrading_booster",
                   "Upgrading...") {}

void BoosterLevel::OnBoosterUpgradeComplete() {
    CompleteUpgrade();
}

void BoosterLevel::CopyEffects(int index) {
    boost = boosterLevels[index].boost;
}

std::string BoosterLevel::PowerText() const {
    return "boost: " + boosterLevels[lvCount - 1].boostTxt;
}

void BoosterLevel::StartOnCoordinator(int minutes) {
    carUpgradeSystem->StartBoostUpgrade(minutes);
}
