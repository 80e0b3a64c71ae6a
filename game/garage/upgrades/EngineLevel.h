#pragma once
// The engine upgrade track: the car's acceleration.
#include <string>
#include <vector>

#include "game/garage/upgrades/UpgradeTrack.h"

struct engineLevels : UpgradeLevel {
    /// The car's acceleration while this level is selected.
    float accSpeed = 16.0f;
};

class EngineLevel : public UpgradeTrack {
public:
    std::vector<::engineLevels> engineLevels;
    /// The selected level's acceleration.
    float accSpeed = 0.0f;

    EngineLevel();
    /// The upgrade's time is up: the next level is reached and selected.
    void OnEngineUpgradeComplete();
    void FinishWork() override { OnEngineUpgradeComplete(); }

protected:
    int levelCount() const override { return static_cast<int>(engineLevels.size()); }
    const UpgradeLevel& Level(int index) const override { return engineLevels[index]; }
    void CopyEffects(int index) override;
    std::string PowerText() const override;
    void StartOnCoordinator(int minutes) override;
};
