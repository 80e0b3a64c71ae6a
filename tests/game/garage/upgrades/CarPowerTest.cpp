// In a level scene the coordinator writes the selected levels into the car before the car
// takes its start snapshot; it does no timing there.
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "content/tuning/CarsTuning.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

namespace {
class CarPowerTest : public GarageFixture {};

// Each upgrade has a highest level reached and a selected level. The engine has reached 5 but
// selects 3, so the values expected below tell the two apart.
TEST_F(CarPowerTest, TheSelectedLevelsDriveTheCarFromItsFirstStep) {
    Prefs::SetString("last_car_selected", "Car 1");
    Prefs::SetInt("_engine_max_lv_car #1 t", 5);
    Prefs::SetInt("_engine_car #1 t", 3);
    Prefs::SetInt("_transmission_max_lv_car #1 t", 2);
    Prefs::SetInt("_transmission_car #1 t", 2);
    Prefs::SetInt("_booster_max_lv_car #1 t", 4);
    Prefs::SetInt("_booster_car #1 t", 4);
    Prefs::SetInt("_earning_max_lv_car #1 t", 7);
    Prefs::SetInt("_earning_car #1 t", 7);
    // A running upgrade is not touched in a level.
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    Prefs::SetString("UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t", "1");
    // The scene is loaded only after the Prefs are set, because the coordinator reads them while
    // the level starts.
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    Step();

    CarUpgradeSystem& upgrades = coordinator();
    // The coordinator must be in its level mode, or the checks below would test the garage's
    // behaviour.
    ASSERT_FALSE(upgrades.MainMenu);
    CarSystem& car = *upgrades.CarSystem;
    ASSERT_EQ(car.gameObject().name, "Car 1");
    // Levels count from 1 and the lists from 0, so the selected engine level 3 is entry 2,
    // transmission 2 is entry 1, booster 4 is entry 3 and earning 7 is entry 6.
    const float acc = upgrades.EngineLevel.engineLevels[2].accSpeed;
    const float top = upgrades.TransmissionLevel.transmissionLevels[1].maxSpeed;
    const float boost = upgrades.BoosterLevel.boosterLevels[3].boost;
    const float damage = upgrades.EngineLevel.engineLevels[2].damage +
                         upgrades.TransmissionLevel.transmissionLevels[1].damage +
                         upgrades.BoosterLevel.boosterLevels[3].damage +
                         upgrades.EarningLevel.earningLevels[6].damage;
    // Guards the next checks: if levels 1 and 3 had equal speeds, a match would not prove that the
    // selected level was applied.
    EXPECT_GT(acc, upgrades.EngineLevel.engineLevels[0].accSpeed);
    EXPECT_FLOAT_EQ(car.acceleration, acc);
    EXPECT_FLOAT_EQ(car.actualSpeed, acc) << "the car's start snapshot holds the upgraded value";
    EXPECT_FLOAT_EQ(car.maxSpeed, top);
    EXPECT_FLOAT_EQ(car.actualMaxSpeed, top);
    EXPECT_FLOAT_EQ(car.maxBoostEffect, boost);
    // The damage of all four upgrades is summed and added to the default of a freshly constructed
    // CrashSystem.
    EXPECT_FLOAT_EQ(car.CrashSystem.damageFactor, CrashSystem{}.damageFactor + damage);
    // A car with no stored levels has 1.0 here, as the next test shows.
    EXPECT_FLOAT_EQ(FindObjectOfType<ActiveCar>()->driftingTimeFactor, 1.6f);
    // The running flag is still 1 and the highest level still 5, so the stored upgrade was not
    // completed during the level.
    EXPECT_EQ(Prefs::GetInt("_was_upgrading_engine_car #1 t", 0), 1);
    EXPECT_EQ(Prefs::GetInt("_engine_max_lv_car #1 t", 0), 5);
    EXPECT_EQ(FindObjectsOfType<CarUpgradeSystem>().size(), 1u) << "only the driven car's coordinator runs";
}

TEST_F(CarPowerTest, ANewCarDrivesAsTuned) {
    Prefs::SetString("last_car_selected", "Car 2");
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    Step();
    CarUpgradeSystem& upgrades = coordinator();
    CarSystem& car = *upgrades.CarSystem;
    ASSERT_EQ(car.gameObject().name, "Car 2");
    // The tuning list counts from 0, so entry 1 describes "Car 2".
    const CarTuning& tuned = CarsTuning::Cars()[1];
    // With no levels stored, the coordinator must leave the car at its tuned values instead of
    // changing or clearing them.
    EXPECT_FLOAT_EQ(car.acceleration, tuned.acceleration);
    EXPECT_FLOAT_EQ(car.maxSpeed, tuned.maxSpeed);
    EXPECT_FLOAT_EQ(car.maxBoostEffect, tuned.maxBoostEffect);
    EXPECT_FLOAT_EQ(car.CrashSystem.damageFactor, CrashSystem{}.damageFactor);
    EXPECT_FLOAT_EQ(FindObjectOfType<ActiveCar>()->driftingTimeFactor, 1.0f);
}
}  // namespace
