// The repair: price and duration from the missing health, paid once, timed like an upgrade,
// and full health when it completes.
#include <gmock/gmock.h>

#include "GarageFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceClock.h"
#include "game/core/Money.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/OnlineManager.h"
#include "support/Pointer.h"

namespace {
// Holds the time at which the repair ends, stored as text; "0" marks one that is already over.
const std::string kRepairEndKey = "UpgradeEndTime_car_fixing_key_car #1 t_car #1 t";

class CarRepairTest : public GarageFixture {};

TEST_F(CarRepairTest, ADamagedCarIsRepairedOnceAndCompletesAtFullHealth) {
    Prefs::SetFloat("-car1_-health", 37.3f);
    OpenAnsweredGarage();
    CarHealthFixSystem& repair = coordinator().CarHealthFixSystem;
    // The missing health is 100 - 37.3 = 62.7 points. The price drops its fraction, while the
    // minutes below keep theirs.
    const int price = static_cast<int>((100.0f - 37.3f) * repair.perPercentCost);
    const float minutes = (100.0f - 37.3f) * repair.perPercentTime;
    // Exactly the price, so the repair must be affordable at equality and leave the wallet at 0.
    wallet().IncMoney(price);
    Step();
    EXPECT_EQ(repair.PercentageTxt->text, "37%");
    EXPECT_EQ(repair.CostTxt->text, "Cost: $" + std::to_string(price));
    EXPECT_EQ(repair.CostTxt->color, coordinator().GreenColor);
    EXPECT_FLOAT_EQ(repair.timeRequired, minutes);

    repair.FixBtn->Click();
    EXPECT_EQ(money(), 0);
    EXPECT_TRUE(repair.fixing);
    // The duration is cut to whole minutes before it becomes seconds: 12.9 minutes would count as
    // 12, or 720 seconds.
    EXPECT_EQ(Prefs::GetString(kRepairEndKey), std::to_string(kNow + 60 * static_cast<int>(minutes)));
    EXPECT_EQ(Prefs::GetInt("_was_fixing_car_car #1 t", 0), 1);
    // Skipping costs one diamond for every two whole minutes, rounded down, so 25 minutes would
    // cost 12.
    EXPECT_EQ(repair.gemAmountRequired, static_cast<int>(minutes) / 2);
    EXPECT_EQ(PlayLabel(coordinator()), "Working...");

    // Refills the wallet first; with no money, the second click would be refused anyway and prove
    // nothing.
    wallet().IncMoney(price);
    repair.FixBtn->Click();
    EXPECT_EQ(money(), price) << "a running repair is not charged again";
    EXPECT_TRUE(Played(coordinator().BtnSound));

    // The 25-second refresh shows the running repair's progress as 0.
    StepSeconds(26.0f);
    EXPECT_FLOAT_EQ(repair.HealthSlider->value(), 0.0f);
    EXPECT_EQ(repair.PercentageTxt->text, "0%");

    // Moves the device clock past the stored end time, then steps just over a second so that the
    // coordinator can notice it.
    DeviceClock::Advance(60 * static_cast<int>(minutes));
    StepSeconds(1.1f);
    EXPECT_FALSE(repair.fixing);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("-car1_-health", 0.0f), 100.0f);
    EXPECT_EQ(repair.PercentageTxt->text, "100%");
    EXPECT_EQ(repair.CostTxt->text, "Cost: $0");
    // The default is the opposite of the expected value, so a missing key would fail the check.
    EXPECT_EQ(Prefs::GetInt("_was_fixing_car_car #1 t", 1), 0);
    EXPECT_EQ(PlayLabel(coordinator()), "Play");
}

// No health is stored, which counts as full health: cost and time are both 0, and the button
// neither starts a repair nor takes money.
TEST_F(CarRepairTest, AFullyHealthyCarIsNotRepaired) {
    Prefs::SetInt("_money_amount_t1", 1000);
    OpenAnsweredGarage();
    CarHealthFixSystem& repair = coordinator().CarHealthFixSystem;
    EXPECT_EQ(repair.CostTxt->text, "Cost: $0");
    EXPECT_EQ(repair.TimeTxt->text, "Est: 0m");
    repair.FixBtn->Click();
    EXPECT_FALSE(repair.fixing);
    EXPECT_EQ(money(), 1000);
}

TEST_F(CarRepairTest, TheDiamondSkipEndsARepairAtTheNextStep) {
    Prefs::SetFloat("-car1_-health", 0.0f);
    Prefs::SetInt("_money_amount_t1", 100000);
    Prefs::SetInt("_diamond_amount_t1", 500);
    OpenAnsweredGarage();
    CarUpgradeSystem& car = coordinator();
    car.CarHealthFixSystem.FixBtn->Click();
    // Read while the repair is running, before the skip can change it.
    const int price = car.CarHealthFixSystem.gemAmountRequired;
    // The skip takes two clicks: the first is on the repair's own diamond button, the second on
    // the coordinator's, and then the diamonds are spent.
    car.CarHealthFixSystem.GemBtn->Click();
    car.GemBtn->Click();
    EXPECT_EQ(diamonds(), 500 - price);
    EXPECT_EQ(Prefs::GetString(kRepairEndKey), "0");
    // The skip only rewrites the end time; the health is restored when the coordinator next checks
    // it.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("-car1_-health", 0.0f), 100.0f);
}
// Under a minute of repair: whole minutes round it down to 0, and it still completes in the visit.
TEST_F(CarRepairTest, ARepairShorterThanAMinuteCompletes) {
    Prefs::SetFloat("-car1_-health", 98.4f);
    Prefs::SetInt("_money_amount_t1", 1000);
    // A returning player: a new one first meets the welcome, which holds the screen.
    Prefs::SetInt("is_player_new_t2", 1);
    OpenAnsweredGarage();
    CarUpgradeSystem& car = coordinator();
    // Only 1.6 points are missing. This stops the test if the time per point is ever tuned so high
    // that the repair takes a full minute.
    ASSERT_LT(car.CarHealthFixSystem.timeRequired, 1.0f);
    // Presses through the pointer instead of calling Click(), so the button must really be
    // reachable on the screen.
    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press(*car.CarHealthFixSystem.FixBtn));
    // With 0 whole minutes the end time equals the start time, so a tenth of a second is enough
    // and the device clock need not be moved.
    StepSeconds(0.1f);
    EXPECT_FALSE(car.CarHealthFixSystem.fixing);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("-car1_-health", 0.0f), 100.0f);
    EXPECT_EQ(Prefs::GetInt("_was_fixing_car_car #1 t", 1), 0);
    EXPECT_FALSE(car.CarHealthFixSystem.GemBtn->gameObject().activeSelf());
    EXPECT_EQ(PlayLabel(car), "Play");
    EXPECT_TRUE(car.PlayButton->interactable);
}
}  // namespace
