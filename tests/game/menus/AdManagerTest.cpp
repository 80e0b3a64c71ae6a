// The advert manager: the not-ready path, when true arrives for each advert kind, the loads
// that follow, and what a failed load or an advert left early leaves behind.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/ui/Text.h"
#include "game/menus/AdManager.h"
#include "support/WorldFixture.h"

namespace {
// Notes the frames in which the game's updates ran, to place the callbacks in the frame.
class FrameProbe : public Behaviour {
public:
    // Both counters hold the number of the last frame in which that update ran, so comparing them
    // with the current frame number tells whether it has already run in this frame.
    long long lastUpdate = 0;
    long long lastLateUpdate = 0;

protected:
    void Update() override { lastUpdate = Time::frameCount; }
    void LateUpdate() override { lastLateUpdate = Time::frameCount; }
};

// A snapshot taken inside the callback, because the notice, the frame position and the load count
// can all change before the test gets control back.
struct Outcome {
    bool value;
    bool noticeShown;    // NoAdLoadedUI was already active when the callback ran
    bool beforeUpdates;  // this frame's Update had not run yet
    bool afterUpdates;   // this frame's LateUpdate had run
    int loadsRequested;  // "Loading the rewarded ad." lines so far
};

class AdManagerTest : public WorldFixture {
protected:
    // The tests count these log lines to learn how many loads were requested, so the texts must
    // match what the manager logs.
    static constexpr const char* kLoadingRewarded = "Loading the rewarded ad.";
    static constexpr const char* kLoadingInterstitial = "Loading the rewarded interstitial ad.";

    void SetUp() override {
        AppSettings::Set("ad_rewarded_unit", "local-rewarded");
        AppSettings::Set("ad_interstitial_unit", "local-rewarded-interstitial");
        AppSettings::Set("ad_keyword", "racing");
        AdSettings settings;
        settings.cardSeconds = 1.0f;
        // The world owns the system; this pointer is kept so that a test can change its settings
        // or close the advert on screen.
        ads = &world.AddSystem(std::make_unique<AdSystem>(settings));
    }

    void Build(bool mainMenu) {
        Load([this, mainMenu](Scene& s) {
            notice = &s.Create("No ad loaded");
            // Hidden from the start, so a test that finds it active knows that the manager showed
            // it.
            notice->SetActive(false);
            status = &s.Create("Debug text").AddComponent<Text>();
            probe = &s.Create("probe").AddComponent<FrameProbe>();
            manager = &s.Create("Ads").AddComponent<AdManager>();
            manager->NoAdLoadedUI = notice;
            manager->DebugTxt = status;
            // With true the manager also keeps a rewarded interstitial; with false it loads the
            // rewarded advert alone.
            manager->mainMenu = mainMenu;
        });
    }
    // Past the start routine's second, the initialization and the first loads.
    void StartAds() {
        StepSeconds(1.0f);
        Step(4);
    }
    // The advert card lasts 1.0 second, so 1.1 seconds carry the test past its end with a small
    // margin.
    void WatchToTheEnd() { StepSeconds(1.1f); }

    AdManager::AdCallback Record() {
        // The fields are read when the callback runs, not when Record is called. One manager may
        // be given several recorders; their outcomes are listed in the order the answers arrive.
        return [this](bool value) {
            outcomes.push_back({value, notice->activeSelf(), probe->lastUpdate < Time::frameCount,
                                probe->lastLateUpdate == Time::frameCount, log.Count(kLoadingRewarded)});
        };
    }

    AdSystem* ads = nullptr;
    GameObject* notice = nullptr;
    Text* status = nullptr;
    FrameProbe* probe = nullptr;
    AdManager* manager = nullptr;
    std::vector<Outcome> outcomes;
};

TEST_F(AdManagerTest, NoAdvertReadyGivesFalseAtOnceBeforeTheNotice) {
    Build(false);
    // A single frame falls well inside the start routine's one-second wait, so no advert can be
    // ready yet.
    Step();
    manager->ShowActionRewardedAd(Record());
    ASSERT_EQ(outcomes.size(), 1u) << "inside the show call";
    EXPECT_FALSE(outcomes[0].value);
    // The callback still saw the notice hidden while the next line finds it active, which fixes
    // the order: answer first, notice second.
    EXPECT_FALSE(outcomes[0].noticeShown);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_TRUE(log.Contains("Ad not available."));
    EXPECT_EQ(status->text, "Ad Not available.");
    EXPECT_EQ(log.Count(kLoadingRewarded), 0) << "the not-ready path requests nothing";

    // A null callback is accepted on the not-ready path of both kinds. Together with the first
    // call this makes three log lines.
    manager->ShowActionRewardedAd(nullptr);
    manager->ShowActionRewardedInterstitialAd(nullptr);
    EXPECT_EQ(log.Count("Ad not available."), 3);
    // Long enough for the start routine and the first load to finish. The refused callback must
    // not be kept and answered again once an advert is there.
    StepSeconds(3.0f);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AdManagerTest, AWatchedRewardedAdvertGivesTrueOnceAtTheEndOfItsFrameThenLoadsAnother) {
    Build(false);
    StartAds();
    ASSERT_EQ(status->text, "Ad Loaded!");
    EXPECT_TRUE(
        log.Contains("Rewarded ad loaded with response : local network, rewarded unit \"local-rewarded\""));
    EXPECT_FALSE(log.Contains(kLoadingInterstitial)) << "only the garage keeps an interstitial";
    EXPECT_TRUE(ads->appMuted());

    // The second round proves that the reloaded advert works like the first. In round 1 the
    // callback sees 1 load and the count then becomes 2; in round 2 it sees 2 and the count
    // becomes 3.
    for (int watched = 1; watched <= 2; ++watched) {
        manager->ShowActionRewardedAd(Record());
        WatchToTheEnd();
        ASSERT_EQ(outcomes.size(), static_cast<size_t>(watched));
        const Outcome& o = outcomes.back();
        EXPECT_TRUE(o.value);
        EXPECT_TRUE(o.afterUpdates) << "at the end of the frame";
        EXPECT_EQ(o.loadsRequested, watched) << "before the next advert is requested";
        EXPECT_EQ(log.Count("User Earned Reward!"), watched);
        EXPECT_EQ(log.Count(kLoadingRewarded), watched + 1);
        // The next advert arrives a moment after its request, so the status line needs these
        // frames to change back.
        Step(2);
        EXPECT_EQ(status->text, "Ad Loaded!");
    }
    StepSeconds(3.0f);
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(AdManagerTest, TheStatusLineReadsLoadingUntilTheNextAdvertArrives) {
    // Set before the first load, so each load takes half a second and the loading text can be
    // observed.
    ads->settings.latency = 0.5f;
    Build(false);
    StartAds();
    StepSeconds(0.6f);
    ASSERT_EQ(status->text, "Ad Loaded!");
    manager->ShowActionRewardedAd(Record());
    // The reward comes at about 1.0 second, so the next load is only about 0.1 second old here.
    // The 0.55 seconds below bring it to about 0.65, past the latency of 0.5.
    WatchToTheEnd();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(status->text, "Loading Ad...");
    StepSeconds(0.55f);
    EXPECT_EQ(status->text, "Ad Loaded!");
}

TEST_F(AdManagerTest, TheInterstitialRewardsInsideTheNotificationAndEveryRequestLoadsAgain) {
    Build(true);
    StartAds();
    ASSERT_TRUE(manager->_rewardedInterstitialAd);
    // The configured keyword goes with the interstitial request only; the rewarded advert's
    // response carries none.
    EXPECT_EQ(manager->_rewardedInterstitialAd->GetResponseInfo().keywords,
              std::vector<std::string>{"racing"});
    EXPECT_TRUE(manager->_rewardedAd->GetResponseInfo().keywords.empty());
    EXPECT_EQ(log.Count(kLoadingInterstitial), 1);

    manager->ShowActionRewardedInterstitialAd(Record());
    EXPECT_EQ(log.Count(kLoadingInterstitial), 2) << "right after the show call";
    EXPECT_FALSE(manager->_rewardedInterstitialAd) << "its handle was destroyed";
    manager->ShowActionRewardedInterstitialAd(Record());  // the next one is still loading
    EXPECT_EQ(log.Count(kLoadingInterstitial), 3);
    // This single outcome belongs to the second call, which was refused at once. The first call's
    // advert is still on screen, so its answer comes later, as outcomes[1].
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].value);

    WatchToTheEnd();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[1].value);
    EXPECT_TRUE(outcomes[1].beforeUpdates) << "not deferred to the end of the frame";
    EXPECT_EQ(log.Count("Rewarded interstitial ad loaded successfully."), 3);
}

TEST_F(AdManagerTest, AFailedLoadShowsItsErrorAndLaterRequestsGetFalse) {
    // Has to come before the start routine requests anything, so that the very first loads fail.
    ads->settings.SetFill("never");
    Build(true);
    StartAds();
    EXPECT_EQ(status->text, "Failed To Load Ad: error 3: No fill: the local network never fills.");
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Rewarded ad failed to load an ad with error : error 3: No fill: the local network never fills."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Rewarded interstitial ad failed to load: error 3: No fill"));

    // With nothing loaded, the request is refused inside the call, and it does not start a new
    // load either.
    manager->ShowActionRewardedAd(Record());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].value);
    StepSeconds(2.0f);
    EXPECT_EQ(log.Count(kLoadingRewarded), 1) << "a failed load is not retried";
}

TEST_F(AdManagerTest, AnAdvertLeftEarlyCallsNothingAndItsUsedHandleStays) {
    Build(false);
    StartAds();
    manager->ShowActionRewardedAd(Record());
    // Half of the one-second card, so the advert is closed before the reward is earned.
    StepSeconds(0.5f);
    ads->CloseShowing();
    StepSeconds(2.0f);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(log.Contains("User Earned Reward!"));
    // The next load follows the reward, so without a reward the count stays at the first load.
    EXPECT_EQ(log.Count(kLoadingRewarded), 1);
    ASSERT_TRUE(manager->_rewardedAd);

    // The handle is still set but its advert has been used, so a set handle alone does not mean
    // ready: the request gets false at once.
    manager->ShowActionRewardedAd(Record());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].value);
}

TEST_F(AdManagerTest, ThePlainShowLoadsAnotherAfterItsRewardAndCallsNoOne) {
    Build(false);
    Step();
    manager->ShowRewardedAd();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(log.Contains("Ad not available.")) << "the plain show only shows the notice";
    EXPECT_EQ(status->text, "");

    StartAds();
    // Leaves a callback that has already been answered, to show that the plain show below does not
    // call it a second time.
    manager->ShowActionRewardedAd(Record());
    WatchToTheEnd();
    Step(2);
    manager->ShowRewardedAd();
    WatchToTheEnd();
    EXPECT_EQ(outcomes.size(), 1u) << "the earlier callback is not called again";
    // The first load, the one after the callback advert and the one after the plain advert.
    EXPECT_EQ(log.Count(kLoadingRewarded), 3);
    Step(2);
    manager->ShowActionRewardedAd(Record());
    WatchToTheEnd();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[1].value);
}

TEST_F(AdManagerTest, AnAdvertThatOutlivesItsSceneCallsNoOne) {
    Build(true);
    StartAds();
    manager->ShowActionRewardedAd(Record());
    // The empty scene replaces the manager's scene while the card is still up. The advert system
    // belongs to the world and runs on, but the reward must no longer reach the manager or its
    // callback.
    Load([](Scene&) {});
    WatchToTheEnd();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(log.Contains("User Earned Reward!"));
}
}  // namespace
