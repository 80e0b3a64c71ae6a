#pragma once
// The booster upgrade track: the car's boost strength.
#include <string>
#include <vector>

#include "game/garage/upgrades/UpgradeTrack.h"

struct boosterLevels : UpgradeLevel {
    /// The car's boost strength while this level is selected.
    float boost = 16.0f;
    /// Shown for the level.
    std::string boostTxt = "1.6x";
};

class BoosterLevel : public UpgradeTrack {
public:
    std::vector<::boosterLevels> boosterLevels;
    /// The selected level's boost strength.
    float boost = 0.0f;

    BoosterLevel();
    /// The upgrade's time is up: the next level is reached and selected.
    void OnBoosterUpgradeComplete();
    void FinishWork() override { OnBoosterUpgradeComplete(); }

protected:
    int levelCount() const override { return static_cast<int>(boosterLevels.size()); }
    const UpgradeLevel& Level(int index) const override { return boosterLevels[index]; }
    void CopyEffects(int index) override;
    std::string PowerText() const override;
    void StartOnCoordinator(int minutes) override;
};
