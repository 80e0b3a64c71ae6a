// The garage gift: its delay into the visit, the two advert stages (false changes nothing), the
// payout shown on the received panel, and the interval between gifts on the device clock.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/util/DeviceClock.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"
#include "game/menus/AdManager.h"
#include "game/menus/PlayPanelFixture.h"

namespace {
// A fixed device time in seconds, so that stored instants can be compared exactly. The interval is
// 10,800 seconds.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kInterval = 3 * 3600;

class PlayPanelGiftTest : public PlayPanelFixture {
protected:
    void SetUp() override {
        // Has to run first, so that preferences are in memory before the garage reads or stores a
        // gift instant.
        PlayPanelFixture::SetUp();
        DeviceClock::Set(kNow);
        AppSettings::Set("ad_rewarded_unit", "local-rewarded");
        AppSettings::Set("ad_interstitial_unit", "local-rewarded-interstitial");
        AdSettings settings;
        settings.cardSeconds = 1.0f;
        world.AddSystem(std::make_unique<AdSystem>(settings));
    }
    // The fixed clock is global state, so it is handed back for the tests that follow.
    void TearDown() override { DeviceClock::UseSystem(); }

    void BuildWithAdverts(std::int64_t interval = kInterval) {
        BuildGarage([interval](Scene& s, PlayPanelManager& p) {
            p.AdManager = &s.Create("Ads").AddComponent<AdManager>();
            p.GiftManager.interval = interval;
        });
        StepSeconds(1.0f);  // the advert layer initializes and loads its first advert
        Step(4);
    }
    // Takes one of the panel's stage methods, calls it and plays its advert to the end, since the
    // stage changes only once the reward has arrived.
    void Watch(void (PlayPanelManager::*stage)()) {
        (panel->*stage)();
        StepSeconds(1.1f);
    }
    bool PopUpShown() const { return panel->GiftManager.GiftUI->activeSelf(); }
    // The 1x button is hidden until the first advert has been watched, so its state marks the
    // stage.
    bool SecondStage() const { return panel->GiftManager.CollectGift1xBtn->activeSelf(); }
};

TEST_F(PlayPanelGiftTest, TheGiftShowsBetweenTwentyFiveAndOneHundredNineteenSecondsIn) {
    for (int seed : {1, 2, 3, 4, 5}) {
        // Seeded before the garage is built, so each run draws a repeatable delay.
        Random::InitState(seed);
        BuildGarage();
        StepSeconds(24.9f);
        EXPECT_FALSE(PopUpShown());
        // 24.9 and 95.0 make 119.9 seconds, just past the longest delay of 119.
        StepSeconds(95.0f);
        EXPECT_TRUE(PopUpShown()) << "seed " << seed;
    }
}

TEST_F(PlayPanelGiftTest, NoAdvertReadyLeavesTheGiftInItsStage) {
    BuildGarage();
    Step();
    // Offers the gift directly, without waiting for the random delay.
    panel->OnGiftOffered();
    panel->OnGift2xAd();
    panel->OnGift1xAd();
    // This garage has no advert manager, so both stages log the failure, one line each.
    EXPECT_EQ(log.Count("Failed To Show Ad"), 2);
    EXPECT_TRUE(PopUpShown());
    EXPECT_FALSE(SecondStage());
    EXPECT_EQ(money->money_amount(), 0);

    BuildGarage(
        [](Scene& s, PlayPanelManager& p) { p.AdManager = &s.Create("Ads").AddComponent<AdManager>(); });
    // One frame only, so the advert manager exists but has not loaded anything yet; the refusal
    // now comes from it and not from the panel.
    Step();
    panel->OnGiftOffered();
    panel->OnGift2xAd();
    StepSeconds(2.0f);
    EXPECT_TRUE(log.Contains("Ad not available."));
    EXPECT_FALSE(SecondStage()) << "the advert layer answered false";
}

TEST_F(PlayPanelGiftTest, TheFirstAdvertSwitchesStagesAndTheSecondPaysOut) {
    BuildWithAdverts();
    panel->OnGiftOffered();
    Watch(&PlayPanelManager::OnGift2xAd);
    EXPECT_TRUE(SecondStage());
    EXPECT_FALSE(panel->GiftManager.CollectGift2xBtn->activeSelf());
    EXPECT_EQ(money->money_amount() + diamond->diamond_Amount(), 0) << "no payout yet";
    Watch(&PlayPanelManager::OnGift1xAd);
    EXPECT_FALSE(PopUpShown());
    EXPECT_FALSE(panel->GiftManager.mainGiftUI->activeSelf());
    // The payout may be money, diamonds or both, so only the sum is sure to grow.
    EXPECT_GT(money->money_amount() + diamond->diamond_Amount(), 0);
    EXPECT_TRUE(received->activeSelf());
    EXPECT_EQ(Prefs::GetString("gift_next_time"), std::to_string(kNow + kInterval));
    // Gives the timer label time to refresh. The device clock stands still, so the full 10,800
    // seconds are still left and read as 3:00:00.
    Step(10);
    EXPECT_EQ(panel->GiftManager.timerTxt->text, "Next gift in 3:00:00");
}

TEST_F(PlayPanelGiftTest, PayoutsStayInTheirRangesAndMatchTheReceivedPanel) {
    BuildGarage();
    Step();
    GiftManager& gift = panel->GiftManager;
    const RecivedSystem& shown = supervisor->RecivedSystem;
    int outcomes[3] = {0, 0, 0};
    // Calls the payout directly, without adverts or stages, often enough to meet all three kinds:
    // 0 pays money, 1 diamonds and 2 both.
    for (int i = 0; i < 60; ++i) {
        // Balances add up over the rounds, so each payout is measured as a difference.
        const int m0 = money->money_amount(), d0 = diamond->diamond_Amount();
        gift.GetGift1xAd();
        const int m = money->money_amount() - m0, d = diamond->diamond_Amount() - d0;
        ++outcomes[gift.giveCashOrDiamondOrBoth];
        EXPECT_EQ(m > 0, gift.giveCashOrDiamondOrBoth != 1);
        EXPECT_EQ(d > 0, gift.giveCashOrDiamondOrBoth != 0);
        EXPECT_TRUE(m == 0 || (m >= 3000 && m <= 9999)) << m;
        EXPECT_TRUE(d == 0 || (d >= 15 && d <= 99)) << d;
        const std::string expected[3] = {"$" + Format::N0(m), Format::N0(d), Format::N0(d)};
        // Indexed by the kind of payout; for both, the diamond label of the combined panel is the
        // one compared.
        const Ref<Text> label[3] = {shown.MoneyRecivedTxt, shown.DiamondRecivedTxt, shown.DiamondRecivedTxt2};
        EXPECT_EQ(label[gift.giveCashOrDiamondOrBoth]->text, expected[gift.giveCashOrDiamondOrBoth]);
    }
    for (int count : outcomes) EXPECT_GT(count, 0);
}

TEST_F(PlayPanelGiftTest, AGiftWaitsForItsIntervalAndADamagedInstantMakesItDue) {
    // 200 seconds ahead, which the timer shows as 0:03:20.
    Prefs::SetString("gift_next_time", std::to_string(kNow + 200));
    BuildWithAdverts();
    EXPECT_EQ(panel->GiftManager.timerTxt->text, "Next gift in 0:03:20");
    panel->OnGiftOffered();
    EXPECT_FALSE(PopUpShown()) << "not before the stored instant";
    // Device time and game time are separate: the first makes the gift due, the second lets the
    // garage run long enough to offer it again.
    DeviceClock::Advance(200);
    StepSeconds(200.0f);
    EXPECT_TRUE(PopUpShown()) << "offered again once the interval is over";

    // 100 intervals ahead would mean 1,080,000 seconds of waiting; the result is capped at 10,800.
    Prefs::SetString("gift_next_time", std::to_string(kNow + 100 * kInterval));
    EXPECT_EQ(panel->GiftManager.SecondsToNextGift(), kInterval)
        << "a clock set back holds one interval at most";
    // Subtracting the current time from this value would not fit in 64 bits, so the wait has to be
    // worked out without that overflow.
    Prefs::SetString("gift_next_time", std::to_string(INT64_MIN));
    EXPECT_EQ(panel->GiftManager.SecondsToNextGift(), 0) << "the earliest instant has long passed";
    // Text that is not a number counts as due and is removed from the preferences, so the message
    // is logged once.
    Prefs::SetString("gift_next_time", "soon");
    EXPECT_EQ(panel->GiftManager.SecondsToNextGift(), 0);
    EXPECT_FALSE(Prefs::HasKey("gift_next_time"));
    EXPECT_EQ(log.Count("Stored gift_next_time is not an instant; the gift is due."), 1);
}
}  // namespace
