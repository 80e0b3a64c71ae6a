// Buying, timing, skipping and completing upgrades in the garage once the clock has answered.
#include <gmock/gmock.h>

#include <climits>
#include <cstdint>

#include "GarageFixture.h"
#include "content/scenes/GarageScene.h"
#include "content/tuning/CarsTuning.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceClock.h"
#include "game/core/Money.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/OnlineManager.h"
#include "support/Pointer.h"
#include "support/RowName.h"

namespace {
const std::string kEngineEndKey = "UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t";

class UpgradeTrackTest : public GarageFixture {
protected:
    // The balances are stored before the garage opens because the wallet keeps its own copy;
    // writing the Prefs later would not reach it.
    void OpenAnswered(int money, int diamonds = 0) {
        Prefs::SetInt("_money_amount_t1", money);
        Prefs::SetInt("_diamond_amount_t1", diamonds);
        OpenAnsweredGarage();
    }
    int engineCost() { return coordinator().EngineLevel.engineLevels[1].cost; }
    // The label is the button's first child, so that order in the row must hold.
    static std::string ButtonLabel(const UpgradeTrack& track) {
        return track.UpgradeBtn->gameObject().GetChild(0)->GetComponent<Text>()->text;
    }
};

// Starts from an empty wallet and goes to one dollar below the price, then exactly to it. The
// refused click must leave money, state and stored keys alone; the accepted one takes the balance
// to 0, so a second debit would show.
TEST_F(UpgradeTrackTest, ThePriceIsTestedBeforeAnyDebit) {
    OpenAnsweredGarage();
    CarUpgradeSystem& car = coordinator();
    // The level tables count from zero, so index 1 holds the price and duration of the step from
    // level 1 to level 2.
    const int cost = car.EngineLevel.engineLevels[1].cost;
    wallet().IncMoney(cost - 1);
    Step();
    EXPECT_EQ(car.EngineLevel.upgradeCostTxt->text, "Cost: $" + std::to_string(cost));
    EXPECT_EQ(car.EngineLevel.upgradeCostTxt->color, car.ShortageColor);
    car.EngineLevel.UpgradeBtn->Click();
    // The two sounds tell the outcomes apart: BtnSound for a refused click, CashSound for a
    // purchase.
    EXPECT_TRUE(Played(car.BtnSound));
    EXPECT_EQ(money(), cost - 1);
    EXPECT_FALSE(car.EngineLevel.upgrading);
    EXPECT_FALSE(Prefs::HasKey(kEngineEndKey));

    wallet().IncMoney(1);
    Step();
    EXPECT_EQ(car.EngineLevel.upgradeCostTxt->color, car.GreenColor) << "the panel follows the wallet";
    car.EngineLevel.UpgradeBtn->Click();
    EXPECT_TRUE(Played(car.CashSound));
    EXPECT_EQ(money(), 0);
    EXPECT_TRUE(car.EngineLevel.upgrading);
    EXPECT_EQ(car.EngineLevel.UpgradeBtn->gameObject().GetChild(0)->GetComponent<Text>()->text, "Upgrading");
    EXPECT_EQ(PlayLabel(car), "Upgrading...");
    EXPECT_FALSE(car.PlayButton->interactable);

    car.EngineLevel.UpgradeBtn->Click();
    EXPECT_EQ(money(), 0) << "a running track is not bought twice";
}

TEST_F(UpgradeTrackTest, EndInstantsAreStoredUnixSecondsAndCompleteWhileTheGameIsClosed) {
    // The gearbox's next step takes longer than the engine's first.
    Prefs::SetInt("_transmission_max_lv_car #1 t", 3);
    OpenAnswered(100000);
    CarUpgradeSystem& car = coordinator();
    const int minutes = static_cast<int>(car.EngineLevel.engineLevels[1].UpgradeTime);
    car.EngineLevel.UpgradeBtn->Click();
    // The stored text is the absolute end in Unix seconds, not a duration, which is why the job
    // can run out while no garage is loaded.
    EXPECT_EQ(Prefs::GetString(kEngineEndKey), std::to_string(kNow + 60 * minutes));
    EXPECT_EQ(Prefs::GetInt("_was_upgrading_engine_car #1 t", 0), 1);
    EXPECT_TRUE(log.Contains("end time: " + std::to_string(kNow + 60 * minutes)));
    StepSeconds(1.1f);
    // The full duration is still shown because stepping frames leaves the device clock where it
    // is.
    EXPECT_EQ(car.EngineLevel.upgradeTimeTxt->text, "Time left: " + std::to_string(minutes) + "m");
    // The transmission's flag sits under the bare car key.
    car.TransmissionLevel.UpgradeBtn->Click();
    EXPECT_EQ(Prefs::GetInt("_car #1 t", 0), 1);

    // The game is closed; the device clock moves on; a new garage visit.
    world.LoadSceneNow("Empty", [](Scene&) {});
    DeviceClock::Advance(60 * minutes);
    OpenGarage();
    CarUpgradeSystem& again = coordinator();
    // The job is restored as running even though its end has come; the level rises only with the
    // clock's answer.
    EXPECT_TRUE(again.EngineLevel.upgrading);
    EXPECT_EQ(again.EngineLevel.maxAvalableLv, 1);
    ASSERT_TRUE(StepUntil([this] { return clock().gotOnlineTime; }));
    EXPECT_EQ(again.EngineLevel.maxAvalableLv, 2);
    EXPECT_EQ(again.EngineLevel.lvCount, 2);
    EXPECT_FALSE(again.EngineLevel.GemBtn->gameObject().activeSelf());
    // The selected level and the highest reached level have separate keys; completion moves the
    // selection to the new top.
    EXPECT_EQ(Prefs::GetInt("_engine_car #1 t", 0), 2);
    EXPECT_EQ(Prefs::GetInt("_was_upgrading_engine_car #1 t", 1), 0);
    // Guards the next check: with the gearbox at level 3 its next step is index 3, and only a
    // longer duration than the engine's leaves it running here.
    ASSERT_GT(again.TransmissionLevel.transmissionLevels[3].UpgradeTime, minutes);
    EXPECT_TRUE(again.TransmissionLevel.upgrading) << "the longer gearbox upgrade still runs";
    EXPECT_EQ(PlayLabel(again), "Upgrading...");
}

// The engine row says "Upgrading" and the booster row "Upgrading...", so each row must restore its
// own text. The earning row has no job and shows that an idle row keeps "Upgrade".
TEST_F(UpgradeTrackTest, ARunningUpgradesButtonSaysSoAfterARestartToo) {
    OpenAnswered(100000);
    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press(*coordinator().EngineLevel.UpgradeBtn));
    ASSERT_TRUE(pointer.Press(*coordinator().BoosterLevel.UpgradeBtn));
    EXPECT_EQ(ButtonLabel(coordinator().EngineLevel), "Upgrading");
    EXPECT_EQ(ButtonLabel(coordinator().BoosterLevel), "Upgrading...");

    // The game is closed and started again: a new garage visit, the upgrades page opened.
    world.LoadSceneNow("Empty", [](Scene&) {});
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    Step();
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Upgrades"));
    ASSERT_TRUE(StepUntil([this] { return clock().gotOnlineTime; }));
    CarUpgradeSystem& again = coordinator();
    EXPECT_EQ(ButtonLabel(again.EngineLevel), "Upgrading");
    EXPECT_EQ(ButtonLabel(again.BoosterLevel), "Upgrading...");
    EXPECT_EQ(ButtonLabel(again.EarningLevel), "Upgrade");
}

TEST_F(UpgradeTrackTest, MovingTheDeviceClockCompletesAtTheNextCountdownStep) {
    OpenAnswered(100000);
    CarUpgradeSystem& car = coordinator();
    car.BoosterLevel.UpgradeBtn->Click();
    const int minutes = static_cast<int>(car.BoosterLevel.boosterLevels[1].UpgradeTime);
    // Leaves 59 s: 60 * minutes - (60 * (minutes - 1) + 1) = 59. Less than a whole minute counts
    // as finished, so the job completes before its stored end.
    DeviceClock::Advance(60 * (minutes - 1) + 1);
    StepSeconds(1.1f);
    EXPECT_EQ(car.BoosterLevel.maxAvalableLv, 2);
    EXPECT_EQ(PlayLabel(car), "Play");
}

TEST_F(UpgradeTrackTest, TheDiamondSkipIsPaidOnceAndCompletesAtTheNextStep) {
    OpenAnswered(100000, 10);
    CarUpgradeSystem& car = coordinator();
    car.EarningLevel.UpgradeBtn->Click();
    const int price = car.EarningLevel.gemAmountRequired;
    // Half a diamond per minute, with the remainder dropped.
    EXPECT_EQ(price, static_cast<int>(car.EarningLevel.earningLevels[1].UpgradeTime) / 2);
    EXPECT_EQ(car.EarningLevel.gemTxt->text, std::to_string(price));
    ASSERT_TRUE(car.EarningLevel.GemBtn->gameObject().activeSelf());

    car.EarningLevel.GemBtn->Click();
    ASSERT_TRUE(car.GemPopUp->activeSelf());
    EXPECT_EQ(car.gemAmountTxt->text, std::to_string(price));
    EXPECT_EQ(diamonds(), 10) << "nothing is paid before the confirmation";
    car.GemBtn->Click();
    // The second click comes after the pop-up has closed and must not charge again.
    car.GemBtn->Click();
    EXPECT_EQ(diamonds(), 10 - price);
    EXPECT_FALSE(car.GemPopUp->activeSelf());
    // Paying does not raise the level itself. It sets the end to 0, an instant long past, and the
    // next countdown step completes the job in the usual way.
    EXPECT_EQ(Prefs::GetString("UpgradeEndTime_is_upgrading_earning_car #1 t_car #1 t"), "0");
    StepSeconds(1.1f);
    EXPECT_EQ(car.EarningLevel.maxAvalableLv, 2);
    EXPECT_EQ(car.EarningLevel.powerTxt->text, "earning: 1.1x");
}

TEST_F(UpgradeTrackTest, TheSkipIsRefusedWithoutEnoughDiamonds) {
    OpenAnswered(100000, 1);
    CarUpgradeSystem& car = coordinator();
    car.EngineLevel.UpgradeBtn->Click();
    // Without a price above the single diamond held, the refusal below would prove nothing.
    ASSERT_GT(car.EngineLevel.gemAmountRequired, 1);
    EXPECT_EQ(car.EngineLevel.gemTxt->color, car.ShortageColor);
    car.EngineLevel.GemBtn->Click();
    EXPECT_FALSE(car.GemPopUp->activeSelf());
    EXPECT_EQ(diamonds(), 1);
}

TEST_F(UpgradeTrackTest, BrowsingPicksAnyReachedLevelAndCompletionSelectsTheNewTop) {
    Prefs::SetInt("_engine_max_lv_car #1 t", 4);
    Prefs::SetInt("_engine_car #1 t", 4);
    OpenAnswered(100000);
    CarUpgradeSystem& car = coordinator();
    EngineLevel& engine = car.EngineLevel;
    // The selection goes 4, 3, 2, 1, and the fourth click has nowhere to go.
    for (int i = 0; i < 4; ++i) engine.MinazBtn->Click();
    EXPECT_EQ(engine.lvCount, 1) << "minus stops at the lowest level";
    engine.PlasBtn->Click();
    EXPECT_EQ(Prefs::GetInt("_engine_car #1 t", 0), 2);
    EXPECT_FLOAT_EQ(engine.accSpeed, engine.engineLevels[1].accSpeed);
    // The offer follows the highest level reached, not the selected one: level 2 is selected, but
    // 4 is reached, so level 5 at index 4 is quoted.
    EXPECT_EQ(engine.upgradeQuoteTxt->text, "Upgrade to lv.5");
    EXPECT_EQ(engine.upgradeCostTxt->text, "Cost: $" + std::to_string(engine.engineLevels[4].cost));

    engine.UpgradeBtn->Click();
    DeviceClock::Advance(60 * static_cast<int>(engine.engineLevels[4].UpgradeTime));
    StepSeconds(1.1f);
    EXPECT_EQ(engine.maxAvalableLv, 5);
    // Completion moves the selection from 2 straight to 5.
    EXPECT_EQ(engine.lvCount, 5);
    for (int i = 0; i < 3; ++i) engine.PlasBtn->Click();
    EXPECT_EQ(engine.lvCount, 5) << "plus stops at the highest level reached";
}

TEST_F(UpgradeTrackTest, TheLastUpgradeMaxesTheTrack) {
    Prefs::SetInt("_booster_max_lv_car #1 t", 6);
    Prefs::SetInt("_booster_car #1 t", 6);
    OpenAnswered(10'000'000);
    CarUpgradeSystem& car = coordinator();
    car.BoosterLevel.UpgradeBtn->Click();
    // A whole day, 86,400 s, is enough to finish the booster's last step from level 6 to 7.
    DeviceClock::Advance(60 * 60 * 24);
    StepSeconds(1.1f);
    EXPECT_EQ(car.BoosterLevel.maxAvalableLv, 7);
    EXPECT_TRUE(car.BoosterLevel.Maxed->activeSelf());
    EXPECT_EQ(car.BoosterLevel.upgradeTimeTxt->text, "Upgrade Complete!");
    // The balance is taken after the last purchase, so the click on the maxed track must leave it
    // as it is.
    const int balance = money();
    car.BoosterLevel.UpgradeBtn->Click();
    EXPECT_EQ(money(), balance);
    EXPECT_TRUE(Played(car.BtnSound));
}

// A stored end text and whether the job then counts as ended. PrintTo adds quotes so that the
// empty text is visible in a failure.
struct StoredInstant {
    const char* text;
    bool completes;
    friend void PrintTo(const StoredInstant& s, std::ostream* os) { *os << '"' << s.text << '"'; }
};

class CorruptInstantTest : public UpgradeTrackTest, public ::testing::WithParamInterface<StoredInstant> {};

// An unreadable end must not block the track forever: it completes, raising the level from 1 to 2,
// and logs a warning. A readable one does neither.
TEST_P(CorruptInstantTest, AStoredInstantThatIsNoNumberCountsAsEnded) {
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    Prefs::SetString(kEngineEndKey, GetParam().text);
    OpenAnswered(0);
    EXPECT_EQ(coordinator().EngineLevel.maxAvalableLv, GetParam().completes ? 2 : 1);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "is not a number"), GetParam().completes);
}

// "1900000600x" shows that a number with anything after it is refused whole, and the row of nines
// is too large for 64 bits. The plain 1900000600 is kNow + 600, ten minutes ahead, so its job
// keeps running.
INSTANTIATE_TEST_SUITE_P(Texts, CorruptInstantTest,
                         ::testing::Values(StoredInstant{"garbage", true}, StoredInstant{"", true},
                                           StoredInstant{"1900000600x", true},
                                           StoredInstant{"99999999999999999999999", true},
                                           StoredInstant{"1900000600", false}),
                         RowName());

// Subtracting the present time from INT64_MIN would leave the 64-bit range, and the minutes until
// INT64_MAX do not fit an int. The first must count as past, and the second is held at INT_MAX.
TEST_F(UpgradeTrackTest, EndInstantsAtTheLimitsOfTheirRangeCountDownWithoutOverflow) {
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    Prefs::SetString(kEngineEndKey, std::to_string(INT64_MIN));
    Prefs::SetInt("_was_upgrading_booster_car #1 t", 1);
    Prefs::SetString("UpgradeEndTime_is_upgrading_booster_car #1 t_car #1 t", std::to_string(INT64_MAX));
    OpenAnswered(0);
    Step();
    CarUpgradeSystem& car = coordinator();
    EXPECT_EQ(car.EngineLevel.maxAvalableLv, 2) << "the earliest instant has long passed";
    EXPECT_TRUE(car.BoosterLevel.upgrading) << "the latest is still to come";
    EXPECT_EQ(car.remainingMinutesBooster, INT_MAX);
    // INT_MAX is 2,147,483,647 minutes: 1,491,308 days take 2,147,483,520 of them, and the
    // remaining 127 are 2h 7m.
    EXPECT_EQ(car.BoosterLevel.upgradeTimeTxt->text, "Time left: 1491308d 2h 7m");
}
}  // namespace
