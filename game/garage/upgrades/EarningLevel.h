#pragma once
// The earning upgrade track: the car's drift earnings factor.
#include <string>
#include <vector>

#include "game/garage/upgrades/UpgradeTrack.h"

struct earningLevels : UpgradeLevel {
    /// The drift earnings factor while this level is selected.
    float driftingEarning = 16.0f;
    /// Shown for the level.
    std::string earningTxt = "1.6x";
};

class EarningLevel : public UpgradeTrack {
public:
    std::vector<::earningLevels> earningLevels;
    /// The selected level's drift earnings factor.
    float driftFactorEarning = 0.0f;

    EarningLevel();
    /// The upgrade's time is up: the next level is reached and selected.
    void OnEarningUpgradeComplete();
    void FinishWork() override { OnEarningUpgradeComplete(); }

protected:
    int levelCount() const override { return static_cast<int>(earningLevels.size()); }
    const UpgradeLevel& Level(int index) const override { return earningLevels[index]; }
    void CopyEffects(int index) override;
    std::string PowerText() const override;
    void StartOnCoordinator(int minutes) override;
};
