#pragma once
// One car's running upgrades and repair as the notification controller sees them: the remaining
// minutes when it last read them from the stored settings, through the car's coordinator.
#include <string>

#include "engine/core/Object.h"

class CarUpgradeSystem;
class UpgradeTrack;

struct CarNotifications {
    Ref<::CarUpgradeSystem> CarUpgradeSystem;
    /// Must equal the coordinator's carKey.
    std::string carKey;
    int carFixing_remainingMinutes = -1;
    int engine_remainingMinutes = -1;
    int gearBox_remainingMinutes = -1;
    int earning_remainingMinutes = -1;
    int booster_remainingMinutes = -1;

    /// Expects the coordinator's start-up to have run, so its keys end with the car key.
    void Initialize();
    bool CanSendEngineNotification() const;
    bool CanSendGearboxNotification() const;
    bool CanSendEarningNotification() const;
    bool CanSendBoosterNotification() const;

private:
    bool CanSend(const UpgradeTrack& track, int remainingMinutes) const;
};
