/*
 * Plugs the earning table into the shared upgrade track: UpgradeTrack does the level keeping,
 * saving and panel work, and calls back here for the effect value, the panel text and the
 * coordinator's start.
 */
#include "game/garage/upgrades/EarningLevel.h"

#include "game/garage/upgrades/CarUpgradeSystem.h"

EarningLevel::EarningLevel()
    : UpgradeTrack("_earning", "_earning_max_lv", "_is_upgrading_earning", "_was_upgrading_earning",
                   "Upgrading...") {}

void EarningLevel::OnEarningUpgradeComplete() {
    CompleteUpgrade();
}

void EarningLevel::CopyEffects(int index) {
    driftFactorEarning = earningLevels[index].driftingEarning;
}

std::string EarningLevel::PowerText() const {
    return "earning: " + earningLevels[lvCount - 1].earningTxt;
}

void EarningLevel::StartOnCoordinator(int minutes) {
    carUpgradeSystem->StartEarningUpgrade(minutes);
}
