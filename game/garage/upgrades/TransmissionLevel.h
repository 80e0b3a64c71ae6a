#pragma once
// The transmission upgrade track: the car's top speed. Its running flag is stored under the
// bare car key, as saved games already hold it.
#include <string>
#include <vector>

#include "game/garage/upgrades/UpgradeTrack.h"

struct transmissionLevels : UpgradeLevel {
    /// The car's top speed while this level is selected.
    float maxSpeed = 16.0f;
    /// Carried with the level; nothing reads it.
    float displaySpeedFactor = 35.0f;
    /// Shown for the level.
    std::string maxSpeedTxt = "10km/h";
};

class TransmissionLevel : public UpgradeTrack {
public:
    std::vector<::transmissionLevels> transmissionLevels;
    /// The selected level's top speed.
    float maxSpeed = 0.0f;
    float speedDisplayFactor = 0.0f;

    TransmissionLevel();
    /// The upgrade's time is up: the next level is reached and selected.
    void OnTransmissionUpgradeComplete();
    void FinishWork() override { OnTransmissionUpgradeComplete(); }

protected:
    int levelCount() const override { return static_cast<int>(transmissionLevels.size()); }
    const UpgradeLevel& Level(int index) const override { return transmissionLevels[index]; }
    void CopyEffects(int index) override;
    std::string PowerText() const override;
    void StartOnCoordinator(int minutes) override;
};
