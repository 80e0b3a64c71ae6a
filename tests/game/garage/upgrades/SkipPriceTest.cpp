// The diamond skip is priced from the time left when it is offered and again when it is
// confirmed, and a job that finished by itself in between costs nothing.
#include <gmock/gmock.h>

#include "GarageFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceClock.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/OnlineManager.h"
#include "support/Pointer.h"

namespace {
const std::string kBoosterEndKey = "UpgradeEndTime_is_upgrading_booster_car #1 t_car #1 t";
const std::string kRepairEndKey = "UpgradeEndTime_car_fixing_key_car #1 t_car #1 t";

class SkipPriceTest : public GarageFixture {
protected:
    Pointer pointer{world};
};

// A day of booster upgrade and ten minutes of repair, left running when the game was closed.
TEST_F(SkipPriceTest, JobsRestoredAtTheNextStartArePricedFromTheirTimeLeft) {
    Prefs::SetInt("_diamond_amount_t1", 1000);
    Prefs::SetInt("_was_upgrading_booster_car #1 t", 1);
    Prefs::SetString(kBoosterEndKey, std::to_string(kNow + 24 * 3600));
    Prefs::SetInt("_was_fixing_car_car #1 t", 1);
    Prefs::SetString(kRepairEndKey, std::to_string(kNow + 600));
    OpenAnsweredGarage();
    CarUpgradeSystem& car = coordinator();
    EXPECT_EQ(car.BoosterLevel.gemTxt->text, "720") << "shown as soon as the clock answers";

    ASSERT_TRUE(pointer.Press(*car.BoosterLevel.GemBtn));
    EXPECT_EQ(car.gemAmountTxt->text, "720");
    ASSERT_TRUE(pointer.Press(*car.GemBtn));
    EXPECT_EQ(diamonds(), 280);

    ASSERT_TRUE(pointer.Press(*car.CarHealthFixSystem.GemBtn));
    EXPECT_EQ(car.gemAmountTxt->text, "5");
    ASSERT_TRUE(pointer.Press(*car.GemBtn));
    EXPECT_EQ(diamonds(), 275);
    StepSeconds(1.1f);
    EXPECT_EQ(car.BoosterLevel.maxAvalableLv, 2);
    EXPECT_FALSE(car.CarHealthFixSystem.fixing);
}

TEST_F(SkipPriceTest, NearTheEndTheSkipCostsWhatIsLeft) {
    Prefs::SetFloat("-car1_-health", 0.0f);
    Prefs::SetInt("_money_amount_t1", 100000);
    Prefs::SetInt("_diamond_amount_t1", 100);
    OpenAnsweredGarage();
    CarUpgradeSystem& car = coordinator();
    CarHealthFixSystem& repair = car.CarHealthFixSystem;
    ASSERT_TRUE(pointer.Press(*repair.FixBtn));
    const int minutes = static_cast<int>(repair.timeRequired);
    ASSERT_GT(minutes, 20);
    EXPECT_EQ(repair.gemTxt->text, std::to_string(minutes / 2));

    // Ten minutes left, and no refresh has run since the start.
    DeviceClock::Advance(60 * (minutes - 10));
    ASSERT_TRUE(pointer.Press(*repair.GemBtn));
    EXPECT_EQ(car.gemAmountTxt->text, "5");
    // Two more minutes pass with the pop-up open: the confirmation charges the lower price.
    DeviceClock::Advance(120);
    ASSERT_TRUE(pointer.Press(*car.GemBtn));
    EXPECT_EQ(diamonds(), 96);
}

struct EndedCase {
    const char* name;
    /// The countdown completes the job before the player confirms.
    bool completedFirst;
};

class EndedSkipTest : public SkipPriceTest, public ::testing::WithParamInterface<EndedCase> {};

TEST_P(EndedSkipTest, AConfirmationAfterTheJobEndedChargesNothing) {
    Prefs::SetInt("_money_amount_t1", 100000);
    Prefs::SetInt("_diamond_amount_t1", 100);
    OpenAnsweredGarage();
    CarUpgradeSystem& car = coordinator();
    ASSERT_TRUE(pointer.Press(*car.EngineLevel.UpgradeBtn));
    ASSERT_TRUE(pointer.Press(*car.EngineLevel.GemBtn));
    ASSERT_TRUE(car.GemPopUp->activeSelf());

    DeviceClock::Advance(60 * static_cast<int>(car.EngineLevel.engineLevels[1].UpgradeTime));
    if (GetParam().completedFirst) {
        StepSeconds(1.1f);
        ASSERT_FALSE(car.EngineLevel.upgrading);
    }
    ASSERT_TRUE(pointer.Press(*car.GemBtn));
    EXPECT_EQ(diamonds(), 100);
    EXPECT_FALSE(car.GemPopUp->activeSelf());
    StepSeconds(1.1f);
    EXPECT_EQ(car.EngineLevel.maxAvalableLv, 2);
    EXPECT_EQ(PlayLabel(car), "Play");
}

INSTANTIATE_TEST_SUITE_P(Endings, EndedSkipTest,
                         ::testing::Values(EndedCase{"TimeUpNotYetCompleted", false},
                                           EndedCase{"AlreadyCompleted", true}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
