#include "content/tuning/UpgradesTuning.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

#include "content/tuning/CarsTuning.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

namespace {
constexpr int kLevels = 7;
// Price and minutes of the upgrade that reaches each level (level 1 is owned from the start).
constexpr std::array<int, kLevels> kCost{0, 1500, 4000, 9000, 18000, 32000, 55000};
constexpr std::array<float, kLevels> kMinutes{0, 5, 20, 60, 180, 480, 1440};
// The second car costs more to improve.
constexpr std::array<float, 2> kCarPriceFactor{1.0f, 1.3f};

constexpr std::array<float, kLevels> kAcceleration{1.0f, 1.06f, 1.12f, 1.18f, 1.25f, 1.32f, 1.4f};
constexpr std::array<float, kLevels> kTopSpeed{1.0f, 1.04f, 1.08f, 1.12f, 1.16f, 1.2f, 1.25f};
constexpr std::array<float, kLevels> kBoostGain{0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
constexpr std::array<float, kLevels> kEarning{1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
// A stronger engine and gearbox hit harder: each step adds to the car's damage factor (7 by default).
constexpr float kDamagePerPowerLevel = 0.12f;
constexpr float kDamagePerBoostLevel = 0.05f;

UpgradeLevel Base(int i, int carIndex, float damagePerLevel) {
    UpgradeLevel level;
    level.lvName = fmt::format("Lv {}", i + 1);
    level.cost = static_cast<int>(std::round(kCost[i] * kCarPriceFactor[carIndex] / 100.0f)) * 100;
    level.UpgradeTime = kMinutes[i];
    level.damage = damagePerLevel * static_cast<float>(i);
    return level;
}

template <class Record>
Record With(const UpgradeLevel& base) {
    Record r;
    static_cast<UpgradeLevel&>(r) = base;
    return r;
}
}  // namespace

namespace UpgradesTuning {
void Apply(CarUpgradeSystem& system, const CarTuning& car, int carIndex) {
    carIndex = carIndex == 0 ? 0 : 1;
    for (int i = 0; i < kLevels; ++i) {
        auto engine = With<engineLevels>(Base(i, carIndex, kDamagePerPowerLevel));
        // A tenth is as fine as the panel's "acc:" text reads; the float product is not.
        engine.accSpeed = std::round(car.acceleration * kAcceleration[i] * 10.0f) / 10.0f;
        system.EngineLevel.engineLevels.push_back(engine);

        auto gearbox = With<transmissionLevels>(Base(i, carIndex, kDamagePerPowerLevel));
        gearbox.maxSpeed = car.maxSpeed * kTopSpeed[i];
        gearbox.displaySpeedFactor = car.speedFactor;
        // The top speed is about twice `maxSpeed`, shown at `speedFactor` km/h.
        gearbox.maxSpeedTxt =
            fmt::format("{}km/h", static_cast<int>(std::round(2.0f * car.speedFactor * kTopSpeed[i])));
        system.TransmissionLevel.transmissionLevels.push_back(gearbox);

        auto booster = With<boosterLevels>(Base(i, carIndex, kDamagePerBoostLevel));
        booster.boost = car.maxBoostEffect + kBoostGain[i];
        booster.boostTxt = fmt::format("{:.2f}x", booster.boost);
        system.BoosterLevel.boosterLevels.push_back(booster);

        auto earning = With<earningLevels>(Base(i, carIndex, 0.0f));
        earning.driftingEarning = kEarning[i];
        earning.earningTxt = fmt::format("{:.1f}x", kEarning[i]);
        system.EarningLevel.earningLevels.push_back(earning);
    }
    system.CarHealthFixSystem.perPercentCost = kRepairPerPercentCost;
    system.CarHealthFixSystem.perPercentTime = kRepairPerPercentTime;
    system.CarHealthFixSystem.healthSaveKey = car.healthKey;
    system.carKey = fmt::format("_car #{} t", carIndex + 1);
    system.GreenColor = kAffordable;
    system.DefaultColor = kDefault;
    system.ShortageColor = kShortage;
}
}  // namespace UpgradesTuning
