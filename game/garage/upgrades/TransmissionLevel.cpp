/*
 * Feeds the transmission table to the shared upgrade track, which copies the selected record's
 * speeds through CopyEffects and shows its ready-made text.
 */
#include "game/garage/upgrades/TransmissionLevel.h"

#include "game/garage/upgrades/CarUpgradeSystem.h"

TransmissionLevel::TransmissionLevel()
    : UpgradeTrack("_transmission", "_transmission_max_lv", "_is_upgrading_transmission",
                   "_was_upgrading_transmission", "Upgrading...") {
    // Must be set before InitializeUpgradeKey runs, which then drops the
    // "_was_upgrading_transmission" base instead of appending the car key to it.
    flagUnderCarKey = true;
}

void TransmissionLevel::OnTransmissionUpgradeComplete() {
    CompleteUpgrade();
}

void TransmissionLevel::CopyEffects(int index) {
    maxSpeed = transmissionLevels[index].maxSpeed;
    speedDisplayFactor = transmissionLevels[index].displaySpeedFactor;
}

std::string TransmissionLevel::PowerText() const {
    return "max: " + transmissionLevels[lvCount - 1].maxSpeedTxt;
}

void TransmissionLevel::StartOnCoordinator(int minutes) {
    carUpgradeSystem->StartTransmissionUpgrade(minutes);
}
