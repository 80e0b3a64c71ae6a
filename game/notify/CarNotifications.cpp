/*
 * Turns the stored running flags and end instants of one car into whole minutes left. Initialize
 * takes the snapshot and the CanSend methods judge it, so Initialize has to run again before each
 * round of sending.
 */
#include "game/notify/CarNotifications.h"

#include <charconv>
#include <cstdint>

#include "engine/prefs/Prefs.h"
#include "engine/util/DeviceClock.h"
#include "engine/util/Saturating.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

namespace {
bool Running(const std::string& flagKey) {
    return Prefs::GetInt(flagKey, 0) == 1;
}

// The coordinator warns about an end instant that is no number; here it simply counts as 0.
std::int64_t StoredInstant(const std::string& key) {
    const std::string text = Prefs::GetString(key, "0");
    std::int64_t value = 0;
    // On text that is no number, or one too large, from_chars leaves value at its initial 0. Less
    // the current time that gives negative minutes, which CanSend refuses.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void ReadRemaining(const std::string& flagKey, const std::string& upgradingKey, const std::string& carKey,
                   std::int64_t now, int& field) {
    // A stopped upgrade leaves field at its former value, so the minutes mean something only
    // together with the running flag.
    if (!Running(flagKey)) return;
    // Whole minutes, cut towards zero: 5,430 seconds left gives 90, and 59 seconds gives 0, which
    // is no longer announced.
    field = Saturating::Narrow<int>(
        Saturating::Sub(StoredInstant("UpgradeEndTime" + upgradingKey + carKey), now) / 60);
}
}  // namespace

void CarNotifications::Initialize() {
    if (!CarUpgradeSystem) return;
    const ::CarUpgradeSystem& c = *CarUpgradeSystem;
    // One instant for all five reads, so their minutes are comparable.
    const std::int64_t now = DeviceClock::UtcNowSeconds();
    ReadRemaining(c.CarHealthFixSystem.wasFixingKey, c.CarHealthFixSystem.fixingKey, carKey, now,
                  carFixing_remainingMinutes);
    ReadRemaining(c.EngineLevel.wasUpgradingKey, c.EngineLevel.upgradingKey, carKey, now,
                  engine_remainingMinutes);
    ReadRemaining(c.TransmissionLevel.wasUpgradingKey, c.TransmissionLevel.upgradingKey, carKey, now,
                  gearBox_remainingMinutes);
    ReadRemaining(c.EarningLevel.wasUpgradingKey, c.EarningLevel.upgradingKey, carKey, now,
                  earning_remainingMinutes);
    ReadRemaining(c.BoosterLevel.wasUpgradingKey, c.BoosterLevel.upgradingKey, carKey, now,
                  booster_remainingMinutes);
}

// The flag is read from the settings at this moment while the minutes date from Initialize, so an
// upgrade whose flag was cleared in between is not sent.
bool CarNotifications::CanSend(const UpgradeTrack& track, int remainingMinutes) const {
    return Running(track.wasUpgradingKey) && remainingMinutes > 0;
}

bool CarNotifications::CanSendEngineNotification() const {
    return CarUpgradeSystem && CanSend(CarUpgradeSystem->EngineLevel, engine_remainingMinutes);
}

bool CarNotifications::CanSendGearboxNotification() const {
    return CarUpgradeSystem && CanSend(CarUpgradeSystem->TransmissionLevel, gearBox_remainingMinutes);
}

bool CarNotifications::CanSendEarningNotification() const {
    return CarUpgradeSystem && CanSend(CarUpgradeSystem->EarningLevel, earning_remainingMinutes);
}

bool CarNotifications::CanSendBoosterNotification() const {
    return CarUpgradeSystem && CanSend(CarUpgradeSystem->BoosterLevel, booster_remainingMinutes);
}
