/*
 * Ties the engine table to the shared upgrade track, which calls in here whenever the selection
 * changes; the panel text is formatted from the acceleration itself, so the two cannot drift
 * apart.
 */
#include "game/garage/upgrades/EngineLevel.h"

#include "engine/util/Format.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

EngineLevel::EngineLevel()
    : UpgradeTrack("_engine", "_engine_max_lv", "_is_upgrading_engine", "_was_upgrading_engine",
                   "Upgrading") {}

void EngineLevel::OnEngineUpgradeComplete() {
    CompleteUpgrade();
}

void EngineLevel::CopyEffects(int index) {
    accSpeed = engineLevels[index].accSpeed;
}

std::string EngineLevel::PowerText() const {
    return "acc: " + Format::General(engineLevels[lvCount - 1].accSpeed);
}

void EngineLevel::StartOnCoordinator(int minutes) {
    carUpgradeSystem->StartEngineUpgrade(minutes);
}
