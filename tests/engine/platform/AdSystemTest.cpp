// The local advert network: fill, latency, when its events run, and the countdown to a reward.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/platform/ads/Adverts.h"
#include "support/WorldFixture.h"

namespace {
// Notes the frames in which the game's updates ran, to place advert events in the frame.
class FrameProbe : public Behaviour {
public:
    long long lastUpdate = 0;
    long long lastLateUpdate = 0;

protected:
    void Update() override { lastUpdate = Time::frameCount; }
    void LateUpdate() override { lastLateUpdate = Time::frameCount; }
};

// Records the application pause events in order: 'P' paused, 'R' resumed.
class PauseProbe : public Behaviour {
public:
    std::string events;

protected:
    void OnApplicationPause(bool paused) override { events += paused ? 'P' : 'R'; }
};

// What one load reported. The callback and the test share it, so it stays alive whichever lets go
// first.
struct Loaded {
    int calls = 0;
    std::shared_ptr<RewardedAd> ad;
    std::optional<AdError> error;
    bool beforeUpdates = false;  // this frame's Update had not run yet
    bool afterUpdates = false;   // this frame's LateUpdate had run
};

class AdSystemTest : public WorldFixture {
protected:
    void SetUp() override {
        AdSettings settings;
        settings.cardSeconds = 2.0f;
        // The world owns the system; ads only points to it. It is added before the scene is loaded
        // and the first frame runs.
        ads = &world.AddSystem(std::make_unique<AdSystem>(
            settings, std::vector<PromoCard>{{"Alpha", Color::red}, {"Beta", Color::blue}}));
        Load([this](Scene& s) { probe = &s.Create("probe").AddComponent<FrameProbe>(); });
        // One frame runs here so that the probe has noted an update before a test compares frame
        // numbers.
        Step();
    }

    // Starts a load and returns at once with calls still 0; the fields are filled when the system
    // runs the callback in a later step.
    std::shared_ptr<Loaded> Request(const std::string& unit = "unit", const AdRequest& request = {}) {
        auto result = std::make_shared<Loaded>();
        RewardedAd::Load(unit, request,
                         [this, result](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                             ++result->calls;
                             result->ad = std::move(ad);
                             result->error = std::move(error);
                             // The probe's notes place the callback in its frame. If the frame is
                             // 7 and the last Update was in 6, the updates have yet to run; if the
                             // last LateUpdate was in 7, they are over.
                             result->beforeUpdates = probe->lastUpdate < Time::frameCount;
                             result->afterUpdates = probe->lastLateUpdate == Time::frameCount;
                         });
        return result;
    }
    // With the default latency of 0 one step is enough. If the load failed, this returns null.
    std::shared_ptr<RewardedAd> LoadedAd() {
        auto r = Request();
        Step();
        return r->ad;
    }

    AdSystem* ads = nullptr;
    FrameProbe* probe = nullptr;
};

// The error is compared only for loads marked 'x', so a row that always fills can leave it empty.
struct FillCase {
    const char* fill;
    const char* pattern;  // per load: 'F' filled, 'x' failed
    const char* error;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << '"' << c.fill << '"';
}

class AdFillTest : public AdSystemTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdFillTest, LoadsFillAsTheSettingSays) {
    const FillCase& c = GetParam();
    // Changes the settings of the running system, which the loads that follow go by.
    ASSERT_TRUE(ads->settings.SetFill(c.fill));
    std::string pattern;
    // Six loads make two full rounds of "fail-every:3": two fill and the third fails, then the
    // same again.
    for (int i = 0; i < 6; ++i) {
        auto r = Request();
        Step();
        ASSERT_EQ(r->calls, 1);
        // The two sides differ only if one of advert and error is set. With neither it compares
        // true with true, with both false with false, and either way it fails.
        ASSERT_NE(r->ad == nullptr, r->error == std::nullopt) << "exactly one of advert and error";
        pattern += r->ad ? 'F' : 'x';
        if (r->error) {
            EXPECT_EQ(r->error->ToString(), c.error);
        }
    }
    EXPECT_EQ(pattern, c.pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, AdFillTest,
    ::testing::Values(FillCase{"always", "FFFFFF", ""},
                      FillCase{"never", "xxxxxx", "error 3: No fill: the local network never fills."},
                      FillCase{"fail-every:3", "FFxFFx", "error 3: No fill: one load in 3 fails."}));

TEST_F(AdSystemTest, AnEmptyUnitIdentifierIsAnInvalidRequest) {
    // The refusal comes through the same callback as other results, after a step, not from the
    // call itself.
    auto r = Request("");
    Step();
    ASSERT_TRUE(r->error);
    EXPECT_EQ(r->error->code, AdError::kInvalidRequest);
    EXPECT_EQ(r->ad, nullptr);
}

TEST_F(AdSystemTest, LatencyRunsOnRealTimeEvenWhilePaused) {
    ads->settings.latency = 0.5f;
    Time::timeScale = 0.0f;
    auto r = Request();
    // 0.45 seconds is short of the latency of 0.5, and the 0.1 that follows goes past it. The time
    // scale is 0, so a wait on game time would never end.
    StepSeconds(0.45f);
    EXPECT_EQ(r->calls, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(r->calls, 1);
    EXPECT_TRUE(r->ad);
}

TEST_F(AdSystemTest, EventsRunBetweenFramesOrOnTheMainThreadAtTheNextFrameStart) {
    int initialized = 0;
    Adverts::Initialize([&] { ++initialized; });
    auto between = Request();
    EXPECT_EQ(initialized, 0) << "never inside the call";
    EXPECT_EQ(between->calls, 0);
    Step();
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(ads->initialized());
    // By default the callback runs after the frame's LateUpdate and before the next frame begins.
    EXPECT_TRUE(between->afterUpdates);

    Adverts::SetRaiseEventsOnMainThread(true);
    auto queued = Request();
    // With events on the main thread, the load finishes in this step but its callback is only
    // queued. The next step runs it before that frame's Update.
    Step();
    EXPECT_EQ(queued->calls, 0);
    Step();
    ASSERT_EQ(queued->calls, 1);
    EXPECT_TRUE(queued->beforeUpdates);
    // Ten more frames show that neither callback is run a second time.
    Step(10);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(queued->calls, 1);
}

TEST_F(AdSystemTest, ResponsesHandOutTheCardsInTurnAndCarryTheKeywords) {
    // Both loads are started before the step, and the cards follow the order of the requests:
    // Alpha for the first, Beta for the second.
    auto first = Request("unit-a", AdRequest{}.AddKeyword("sport").AddKeyword("arcade"));
    auto second = Request("unit-b");
    Step();
    ASSERT_TRUE(first->ad && second->ad);
    EXPECT_EQ(first->ad->GetResponseInfo().card.title, "Alpha");
    EXPECT_EQ(second->ad->GetResponseInfo().card.title, "Beta");
    EXPECT_EQ(first->ad->GetResponseInfo().ToString(),
              "local network, rewarded unit \"unit-a\", card \"Alpha\", load 1, keywords [sport, arcade]");
}

TEST_F(AdSystemTest, TheRewardComesOnceWhenTheRealTimeCountdownEnds) {
    auto ad = LoadedAd();
    ASSERT_TRUE(ad && ad->CanShowAd());
    int rewards = 0;
    ad->Show([&] { ++rewards; });
    EXPECT_FALSE(ad->CanShowAd()) << "an advert shows once";
    ASSERT_TRUE(ads->isShowing());
    EXPECT_EQ(ads->presentation()->card.title, "Alpha");
    // The countdown starts from cardSeconds, which SetUp made 2.
    EXPECT_FLOAT_EQ(ads->presentation()->secondsLeft, 2.0f);

    Time::timeScale = 0.0f;  // a paused game still shows adverts
    StepSeconds(1.0f);
    EXPECT_NEAR(ads->presentation()->secondsLeft, 1.0f, 0.02f);
    EXPECT_EQ(rewards, 0);
    // 1.0 and 1.05 make 2.05 seconds, just past the card's 2. The presentation can still be read
    // afterwards and holds the final state.
    StepSeconds(1.05f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads->presentation()->state, AdPresentation::State::Rewarded);
    StepSeconds(3.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdSystemTest, ClosingEarlyEarnsNothingAndCallsNothing) {
    auto ad = LoadedAd();
    int rewards = 0;
    ad->Show([&] { ++rewards; });
    // 0.1 seconds before the reward. The three seconds after closing would carry a countdown that
    // was still running past its end.
    StepSeconds(1.9f);
    ads->CloseShowing();
    EXPECT_EQ(ads->presentation()->state, AdPresentation::State::Closed);
    StepSeconds(3.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(AdSystemTest, ADestroyedHandleCannotShowButOneOnScreenPlaysOn) {
    auto playing = LoadedAd();
    auto waiting = LoadedAd();
    auto destroyed = LoadedAd();
    // The three callbacks add 1, 100 and 1000, so the sum tells which ran: 1 at the end means only
    // the advert that was playing.
    int rewards = 0;
    playing->Show([&] { ++rewards; });
    // Destroying the handle after Show does not take the card off the screen or cancel its reward.
    playing->Destroy();

    waiting->Show([&] { rewards += 100; });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already showing"));
    EXPECT_TRUE(waiting->CanShowAd()) << "an advert that was refused stays showable";

    destroyed->Destroy();
    EXPECT_FALSE(destroyed->CanShowAd());
    // Showing a destroyed advert does nothing, and its callback is not kept for later.
    destroyed->Show([&] { rewards += 1000; });

    StepSeconds(2.1f);
    EXPECT_EQ(rewards, 1);
}
TEST_F(AdSystemTest, ACardPausesTheApplicationUntilItEndsWatchedOrClosed) {
    PauseProbe& pauses = probe->gameObject().AddComponent<PauseProbe>();
    auto watched = LoadedAd();
    watched->Show([] {});
    // The pause event arrives within Show itself, before any step.
    EXPECT_EQ(pauses.events, "P") << "paused as the card comes up";
    StepSeconds(2.1f);
    EXPECT_EQ(pauses.events, "PR");

    auto closed = LoadedAd();
    closed->Show([] {});
    // Loading works while a card is up; only the showing is refused. A second 'P' here would leave
    // the application with a pause too many.
    LoadedAd()->Show([] {});
    EXPECT_EQ(pauses.events, "PRP") << "a refused show pauses nothing";
    ads->CloseShowing();
    EXPECT_EQ(pauses.events, "PRPR");
}
}  // namespace
