// The double money in the level scene: when its countdown arms, the two advert stages through
// the result cards' buttons, the time-out and the collected marker.
#include <gtest/gtest.h>

#include "RewardSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"

namespace {
class Money2xRunTest : public RewardSceneFixture {
protected:
    // Looks the system up through gm at each call, so it stays right after a test loads the level
    // again.
    Money2xSystem& m() { return gm->Money2xSystem; }
    // The time-out marker is a direct child of the first-stage button, so its parent is the
    // button.
    Button& FirstStage(const Ref<GameObject>& outMarker) {
        return *outMarker->parentObject()->GetComponent<Button>();
    }
    // Two levels up from the marker is the card, and the second stage is found there by child
    // index. The index differs between the two cards, hence the separate constants.
    Button& SecondStage(const Ref<GameObject>& outMarker, int index) {
        return *outMarker->parentObject()->parentObject()->GetChild(index)->GetComponent<Button>();
    }
    Button& WinFirst() { return FirstStage(m().WOutUI); }
    Button& WinSecond() { return SecondStage(m().WOutUI, Money2xSystem::kWinSecondStage); }
    Button& OverFirst() { return FirstStage(m().GOutUI); }
    Button& OverSecond() { return SecondStage(m().GOutUI, Money2xSystem::kGameOverSecondStage); }
    // Opening a bag takes two adverts, the 2x button first and then the 1x one, and each needs an
    // advert ready beforehand.
    void OpenBag() {
        ASSERT_TRUE(AdvertReady());
        ASSERT_TRUE(Watch(*gm->MoneyBag2xBtn->GetComponent<Button>()));
        ASSERT_TRUE(AdvertReady());
        ASSERT_TRUE(Watch(*gm->MoneyBag1xBtn->GetComponent<Button>()));
    }
};

TEST_F(Money2xRunTest, WithoutBagsTheCountdownRunsFromTheFirstPhysicsStepAfterTheEnd) {
    LoadLevel();
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(m().WtimeSlider->value(), 1.0f) << "nothing runs before the end";
    gm->GameOver("Too late!");
    EXPECT_EQ(m().GmoneyAmountTxt2X->text, "Get $0") << "a run that earned nothing";
    EXPECT_EQ(m().WmoneyAmountTxt1X->text, "Get $0");
    // Taken right after the end, so the difference counts just the physics steps that could move
    // the countdown.
    const long long endStep = world.fixedStepCount();
    StepSeconds(1.0f);
    const float steps = static_cast<float>(world.fixedStepCount() - endStep);
    // The slider loses 0.25 a second in steps of 0.02 s: after 50 steps it stands at 1 - 0.25 =
    // 0.75.
    EXPECT_NEAR(m().GtimeSlider->value(), 1.0f - 0.25f * 0.02f * steps, 1e-4f);
    EXPECT_FLOAT_EQ(m().GtimeSlider->value(), m().WtimeSlider->value());
    EXPECT_TRUE(NoErrors());
}

TEST_F(Money2xRunTest, WithBagsItArmsTwoSecondsAfterTheLastBagWasOpenedOrDeclined) {
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "opened" : "declined");
        LoadLevel();
        // The bag is collected before the win, so the result starts with a bag waiting and the
        // countdown held back.
        gm->OnMoneyBagCollect();
        Win();
        StepSeconds(3.0f);
        EXPECT_FLOAT_EQ(m().WtimeSlider->value(), 1.0f) << "not while the bag waits";
        if (open)
            OpenBag();
        else
            gm->CollectMoneyBagUI->GetChild(0)
                ->transform()
                .Find("No Thanks")
                ->gameObject()
                .GetComponent<Button>()
                ->Click();
        ASSERT_FALSE(gm->hasBag);
        // At 1.9 s the slider is still full. At 2.1 s it has run for about 0.1 s and lost about
        // 0.025, which lies between the two bounds below.
        StepSeconds(1.9f);
        EXPECT_FLOAT_EQ(m().WtimeSlider->value(), 1.0f);
        StepSeconds(0.2f);
        EXPECT_LT(m().WtimeSlider->value(), 1.0f);
        EXPECT_GT(m().WtimeSlider->value(), 0.95f);
    }
}

TEST_F(Money2xRunTest, TheFirstStageClaimedAtTheLastMomentFreezesItAndTheSecondPaysTwiceTheRunsMoney) {
    LoadLevel();
    gm->GiveMoney(320);
    Win();
    StepSeconds(0.5f);
    // Read from the balance instead of assumed to be 320, because the run may have earned more
    // than the amount given here.
    const int earned = money->money_amount() - gm->lastMoney;
    ASSERT_GE(earned, 320);
    EXPECT_EQ(m().dubledMoney, 2 * earned);
    while (m().WtimeSlider->value() > 0.02f) Step();

    WinFirst().Click();
    ASSERT_TRUE(ads->isShowing());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << "the advert pauses the game";
    // Read while the advert is up. At most 0.02 is left, which is 0.08 s of countdown, so any
    // running on would soon show.
    const float left = m().WtimeSlider->value();
    while (ads->isShowing()) Step();
    Step(2);
    EXPECT_TRUE(m().Stop);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(WinFirst().gameObject().activeSelf());
    EXPECT_FALSE(OverFirst().gameObject().activeSelf());
    EXPECT_TRUE(WinSecond().gameObject().activeInHierarchy());
    EXPECT_TRUE(OverSecond().gameObject().activeSelf());

    // Ten seconds would empty the slider many times over; an unchanged value shows that the claim
    // stopped it for good.
    StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(m().WtimeSlider->value(), left);
    EXPECT_TRUE(m().timeOuting);
    const int before = money->money_amount();
    ASSERT_TRUE(AdvertReady());
    ASSERT_TRUE(Watch(WinSecond()));
    // The payout comes on top of the money already in the balance: a run that earned 320 is paid
    // another 640.
    EXPECT_EQ(money->money_amount(), before + 2 * earned);
    EXPECT_EQ(RunLog::Current().money_doubled, 2 * earned);
    ASSERT_TRUE(gm->RecivedSystem.RecivedPanel->activeSelf());
    EXPECT_EQ(gm->RecivedSystem.MoneyRecivedTxt->text, "$" + Format::N0(2 * earned));
    EXPECT_TRUE(NoErrors());
}

TEST_F(Money2xRunTest, CollectedDisablesTheSecondStageOnBothCards) {
    LoadLevel();
    gm->GiveMoney(100);
    gm->GameOver("Too late!");
    ASSERT_TRUE(Watch(OverFirst()));
    ASSERT_TRUE(AdvertReady());
    ASSERT_TRUE(Watch(OverSecond()));
    // The run ended on the game-over card, but the win card has to be marked as well.
    for (Button* second : {&WinSecond(), &OverSecond()}) {
        EXPECT_FALSE(second->interactable);
        GameObject& marker = *second->gameObject().GetChild(2);
        EXPECT_TRUE(marker.activeSelf());
        EXPECT_EQ(marker.GetChild(0)->GetComponent<Text>()->text, "Collected!");
    }
    const int after = money->money_amount();
    ASSERT_TRUE(AdvertReady());
    EXPECT_FALSE(Watch(OverSecond())) << "no advert for a disabled button";
    // Leaves time for a late payout to arrive before the balance is compared.
    StepSeconds(2.0f);
    EXPECT_EQ(money->money_amount(), after);
}

TEST_F(Money2xRunTest, AfterTheTimeOutTheFirstStageShowsTimeOutAndNoLongerReacts) {
    LoadLevel();
    gm->GiveMoney(100);
    gm->GameOver("Too late!");
    // The countdown lasts 1 / 0.25 = 4 s. At 3.9 s about 0.025 is left, and the next 0.2 s carry
    // it past the end.
    StepSeconds(3.9f);
    EXPECT_TRUE(m().timeOuting);
    StepSeconds(0.2f);
    ASSERT_FALSE(m().timeOuting);
    for (const Ref<GameObject>& marker : {m().WOutUI, m().GOutUI}) {
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_EQ(marker->GetChild(0)->GetComponent<Text>()->text, "Time Out");
        EXPECT_FALSE(marker->parentObject()->GetComponent<Button>()->interactable);
    }
    const int before = money->money_amount();
    EXPECT_FALSE(Watch(OverFirst()));
    // The refused press must leave no trace: no claim recorded, no second stage shown and no money
    // paid.
    EXPECT_FALSE(m().Stop);
    EXPECT_FALSE(OverSecond().gameObject().activeSelf());
    EXPECT_EQ(money->money_amount(), before);
}
}  // namespace
