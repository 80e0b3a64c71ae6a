/*
 * Drives a whole run through its manager: the ways it ends (a fall, idling, an expired retry, the
 * finish gate), the stars and money gained on the way, and the panels, bags and pauses around it.
 * The fixture loads a scene and places the car, then the tests change the car or call the manager
 * and advance the frames with Step or StepSeconds. Timed rules are checked just before and just
 * after their limit, so the step lengths matter. Time scale, audio volume, Prefs and RunLog are
 * reached through static members and not through the scene, so a test that loads several runs must
 * undo what it leaves there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"
#include "game/run/TutorialManager.h"

using ::testing::AnyOf;
using ::testing::Eq;

namespace {
// Starts each test with the car at height 10 and one frame already run, so the manager has taken
// 10 as its reference height. Settings that must be in place before the first frame need another
// fixture or a second LoadRun.
class GameManagerTest : public RunSceneFixture {
protected:
    void SetUp() override {
        LoadRun();
        PlaceCar({0.0f, 10.0f, 0.0f});
        Step();
    }
};

TEST_F(GameManagerTest, FallingFarBelowTheLastGroundedHeightEndsTheRun) {
    // The reference height is 10, so this is a drop of 24.9; the limit lies between that and the
    // 25.1 tried last.
    PlaceCar({0.0f, -14.9f, 0.0f}, false);
    Step();
    EXPECT_FALSE(gm->isGameOver) << "a drop of 24.9 is not yet a fall";

    PlaceCar({0.0f, -40.0f, 0.0f}, true);
    Step();
    EXPECT_FALSE(gm->isGameOver) << "a grounded car never falls; its height becomes the new reference";

    // The grounded frame moved the reference to -40, so -65.1 is a drop of 25.1. Measured from the
    // old 10, the car would have fallen long before.
    PlaceCar({0.0f, -65.1f, 0.0f}, false);
    Step();
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_THAT(reason->text, AnyOf(Eq("You Got Fallen :("), Eq("Your Car Got Fallen!"),
                                    Eq("The Car Has Fallen! no worries...")));
    EXPECT_TRUE(gameOverUI->activeSelf());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(NoErrors());
}

TEST_F(GameManagerTest, StandingIdleWarnsAtThreeAndAHalfSecondsAndEndsTheRunAtSixAndAHalf) {
    // Seven seconds is longer than the 6.5 s limit, so a watch that had started too early would
    // end the run here.
    StepSeconds(7.0f);
    EXPECT_FALSE(gm->isGameOver) << "idling is not watched before the car's ground checks begin";

    car->canCheckForGround = true;
    // The checks fall at 3.45 and 3.55 s, on either side of the 3.5 s warning.
    StepSeconds(3.45f);
    EXPECT_FALSE(idleWarning->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(idleWarning->activeSelf());

    // One frame covering more than minMoveDistance in x counts as moving.
    PlaceCar({1.0f, 10.0f, 0.0f});
    Step();
    EXPECT_FALSE(idleWarning->activeSelf());
    EXPECT_FLOAT_EQ(gm->timer, 0.0f);

    // The move set the timer back to 0, so the full 6.5 s starts again: still running at 6.4 s,
    // over at 6.55 s.
    StepSeconds(6.4f);
    EXPECT_FALSE(gm->isGameOver);
    StepSeconds(0.15f);
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_EQ(reason->text, "Too late!");
    EXPECT_FALSE(idleWarning->activeSelf());
}

TEST_F(GameManagerTest, IdleTestCountsOnlySidewaysAndHeightMovement) {
    car->canCheckForGround = true;
    struct Case {
        Vector3 velocity;
        bool idle;
    };
    // 40 m/s covers 0.67 per frame: enough across or up, but the depth axis is not counted.
    for (const Case& c : {Case{{40.0f, 0.0f, 0.0f}, false}, Case{{0.0f, 0.0f, 40.0f}, true}}) {
        // Each case starts from a zero timer. After one second an idle car has counted nearly the
        // whole second, while a moving one has kept being reset.
        gm->timer = 0.0f;
        body->SetVelocity(c.velocity);
        StepSeconds(1.0f);
        EXPECT_EQ(gm->timer > 0.9f, c.idle) << "velocity " << c.velocity.x << ", " << c.velocity.z;
    }
}

// The spin has a speed of 4, below the threshold of 8, with a turn rate of 3 above 2 and a
// sideways speed of 4 above 3. Changing one threshold without the matching velocity would make the
// test check something else.
TEST_F(GameManagerTest, SpinningOnTheSpotForOneAndAHalfSecondsIsADonut) {
    gm->speedThreshold = 8.0f;
    gm->angularVelocityThreshold = 2.0f;
    gm->lateralVelocityThreshold = 3.0f;
    auto spin = [&](float seconds, float sideways) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            // Velocity is set before each step because the car turns: right() changes from frame
            // to frame, and a velocity set once would soon stop being sideways.
            body->SetVelocity(body->transform().right() * sideways);
            body->SetAngularVelocity({0.0f, 3.0f, 0.0f});
            Step();
        }
    };
    spin(1.4f, 4.0f);
    EXPECT_FALSE(gm->isDonuting);
    // 1.4 s and 0.15 s make 1.55 s, just past the 1.5 s a donut needs.
    spin(0.15f, 4.0f);
    EXPECT_TRUE(gm->isDonuting);
    // One frame at 2.5, under the sideways threshold of 3, is enough to end the donut and clear
    // its timer.
    spin(1.0f / 60.0f, 2.5f);
    EXPECT_FALSE(gm->isDonuting) << "too little sideways speed";
    EXPECT_FLOAT_EQ(gm->timer2, 0.0f);
}

TEST_F(GameManagerTest, ADonutStopsTheEarningTicksAndTheDriftEndsASecondLater) {
    gm->speedThreshold = 8.0f;
    gm->angularVelocityThreshold = 2.0f;
    gm->lateralVelocityThreshold = 3.0f;
    front->SetEnabled(true);
    car->drifting = true;
    const int before = money->money_amount();
    // Takes a moment on the game clock, not a duration, so the calls below continue one unbroken
    // spin up to each given time.
    auto spinUntil = [&](float seconds) {
        while (Time::time < seconds) {
            body->SetVelocity(body->transform().right() * 4.0f);
            body->SetAngularVelocity({0.0f, 3.0f, 0.0f});
            Step();
        }
    };
    spinUntil(1.4f);
    EXPECT_FALSE(gm->isDonuting);
    EXPECT_GT(front->earning, 0) << "a slide that is not yet a donut earns";
    spinUntil(2.0f);
    ASSERT_TRUE(gm->isDonuting);
    const int earned = front->earning;
    // The donut begins at about 1.5 s and stops the drift from being counted, so the drift ends at
    // about 2.5 s. At 2.4 s the earnings are frozen but not yet paid; by 2.7 s they have moved to
    // the balance and front->earning is back at 0.
    spinUntil(2.4f);
    EXPECT_EQ(front->earning, earned) << "no tick starts during a donut";
    EXPECT_EQ(money->money_amount(), before);
    spinUntil(2.7f);
    EXPECT_EQ(front->earning, 0);
    EXPECT_EQ(money->money_amount(), before + earned)
        << "the drift ends a second after its last counted frame";
    EXPECT_TRUE(NoErrors());
}

TEST_F(GameManagerTest, StarsAreCappedForTheRunButNotForTheInfiniteTotal) {
    gm->countInfiniteStars = true;
    Prefs::SetFloat(gm->infiniteStarSave, 1.0f);
    // The run's stars stop at 3 although 2 + 2 were given, while the stored total takes all of it:
    // 1 + 4 = 5. The recovery point follows the latest gain, 0.3 beyond its z.
    gm->IncStar(2.0f, {5.0f, 1.0f, 50.0f});
    gm->IncStar(2.0f, {5.0f, 1.0f, 80.0f});
    EXPECT_FLOAT_EQ(gm->starCount, 3.0f);
    EXPECT_FLOAT_EQ(runStars->value(), 3.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(gm->infiniteStarSave), 5.0f);
    EXPECT_EQ(gm->RecoveryPos, Vector3(5.0f, 1.0f, 80.3f));

    // Taking 4 from the run's 3 stops at 0, but the stored total loses the full 4 and goes from 5
    // to 1.
    gm->DecStar(4.0f);
    EXPECT_FLOAT_EQ(gm->starCount, 0.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(gm->infiniteStarSave), 1.0f);
    gm->DecStar(2.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(gm->infiniteStarSave), -1.0f) << "the infinite total may go below 0";
}

TEST_F(GameManagerTest, CheckpointMoneyFlashesForOneAndAHalfSeconds) {
    const int before = money->money_amount();
    gm->GiveMoney(1600);
    EXPECT_EQ(money->money_amount(), before + 1600);
    EXPECT_TRUE(incMoney->gameObject().activeSelf());
    EXPECT_EQ(incMoney->text, "+$1,600");
    // The checks at 1.45 and 1.55 s enclose the 1.5 s for which the text stays up.
    StepSeconds(1.45f);
    EXPECT_TRUE(incMoney->gameObject().activeSelf());
    StepSeconds(0.1f);
    EXPECT_FALSE(incMoney->gameObject().activeSelf());

    gm->GiveMoney(160);
    // The loss hides the gain's text at once instead of letting it run out its time, so the two
    // are not shown together.
    gm->UngiveMoney(160);
    EXPECT_EQ(money->money_amount(), before + 1600);
    EXPECT_FALSE(incMoney->gameObject().activeSelf());
    EXPECT_TRUE(decMoney->gameObject().activeSelf());
    EXPECT_EQ(decMoney->text, "-$160");
    StepSeconds(1.55f);
    EXPECT_FALSE(decMoney->gameObject().activeSelf());
}

TEST_F(GameManagerTest, TheRetryWindowClosesInAGameOverAfterTwoSeconds) {
    gm->RetryGameOver();
    EXPECT_TRUE(retryUI->activeSelf());
    StepSeconds(1.95f);
    EXPECT_FALSE(gm->isGameOver);
    // After 1.95 of 2 s the slider shows the share that is left, 0.05 / 2 = 0.025.
    EXPECT_NEAR(retrySlider->value(), 0.025f, 0.01f);
    StepSeconds(0.1f);
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_EQ(reason->text, "dead XP");
    EXPECT_EQ(retryUI->GetComponent<Animator>()->TriggerCount("Close"), 1);
    // The window is closed once; a later frame that triggered Close again would raise the count to
    // 2.
    StepSeconds(1.0f);
    EXPECT_EQ(retryUI->GetComponent<Animator>()->TriggerCount("Close"), 1);
}

TEST_F(GameManagerTest, ARetryPutsTheCarAtTheLastCheckpointAndASecondWindowIsShorter) {
    gm->IncStar(1.0f, {5.0f, 1.0f, 50.0f});
    gm->RetryGameOver();
    car->wait = true;
    // Uses up 0.5 s of the 2 s window and leaves 1.5 s for the next one, which is why the checks
    // further down fall at 1.45 and 1.55 s.
    StepSeconds(0.5f);
    gm->OnRetrySucsess();
    EXPECT_EQ(body->transform().position(), Vector3(5.0f, 1.0f, 50.3f));
    // The car is put back facing the finish gate, at z = 200 in this scene, whatever way it
    // pointed before. A dot product above 0.999 means the two directions agree to within about 2.6
    // degrees.
    const Vector3 toGate = glm::normalize(Vector3(0.0f, 0.0f, 200.0f) - Vector3(5.0f, 1.0f, 50.3f));
    EXPECT_GT(glm::dot(body->transform().forward(), toGate), 0.999f);
    EXPECT_FALSE(car->wait);
    EXPECT_FALSE(gm->retrying);
    EXPECT_FALSE(retryUI->activeSelf());

    PlaceCar({5.0f, 1.0f, 50.3f});
    gm->RetryGameOver();
    StepSeconds(1.45f);
    EXPECT_FALSE(gm->isGameOver);
    StepSeconds(0.1f);
    EXPECT_TRUE(gm->isGameOver) << "the second window starts from what the first left";
}

TEST_F(GameManagerTest, TheFinishGateWinsTheRunForThePlayerOnly) {
    gm->GiveMoney(160);
    diamond->IncDiamond(3);

    // An open retry window blocks the win, so the car must be able to reach the gate here and
    // leave the run undecided. OnRetrySucsess then closes the window for the drives that follow.
    gm->RetryGameOver();
    DriveIntoGate();
    EXPECT_FALSE(gm->isGameWon) << "no win while the retry window is open";
    gm->OnRetrySucsess();

    body->gameObject().tag = "Untagged";
    DriveIntoGate();
    EXPECT_FALSE(gm->isGameWon);

    body->gameObject().tag = "Player";
    DriveIntoGate();
    ASSERT_TRUE(gm->isGameWon);
    EXPECT_TRUE(winUI->activeSelf());
    EXPECT_FALSE(body->isKinematic) << "a won car coasts to a stop";
    EXPECT_TRUE(gm->startSlowingDownCar);
    EXPECT_LT(glm::length(body->velocity()), 30.0f);
    // The panel shows what this run gained, not the balance: 160 and 3 were given above, and the
    // doubled offer is 2 * 160 = 320.
    EXPECT_EQ(gm->MoneyTxt->text, "+$160");
    EXPECT_EQ(gm->GemTxt->text, "+3");
    EXPECT_EQ(gm->Money2xSystem.dubledMoney, 320);

    // Drift money paid at the end refreshes the panel.
    money->IncMoney(1000);
    gm->UpdateTxts();
    EXPECT_EQ(gm->MoneyTxt->text, "+$1,160");
    EXPECT_TRUE(NoErrors());
}

// Winning does not switch off the height check, so the coasting car can still leave the road.
TEST_F(GameManagerTest, AWonRunCanStillFall) {
    DriveIntoGate();
    ASSERT_TRUE(gm->isGameWon);
    PlaceCar({0.0f, -30.0f, 200.0f}, false);
    Step();
    EXPECT_TRUE(gm->isGameOver);
}

// One row of the star reveal: shown holds the slider value after each of the three reveals, and
// soundsPlaying the number of star sounds running by then, counted together.
struct RevealCase {
    float stars;
    float storedBefore;
    float shown[3];
    int soundsPlaying[3];
    float storedAfter;
};

// GoogleTest finds this overload by the argument's type and prints it for the parameter, instead
// of the raw bytes of the struct.
void PrintTo(const RevealCase& c, std::ostream* os) {
    *os << c.stars << " stars";
}

class StarRevealTest : public RunSceneFixture, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(StarRevealTest, RevealsWholeStarsOneByOneAndStoresTheBest) {
    const RevealCase& c = GetParam();
    LoadRun();
    PlaceCar({0.0f, 0.0f, 0.0f});
    // The earlier best has to be stored before the run ends, because the end keeps the larger of
    // the two: 2.5 stars against a stored 3 leave 3, and 1.5 against 1 store 1.5.
    Prefs::SetFloat("_star_count_Lv.1", c.storedBefore);
    Step();
    gm->IncStar(c.stars, Vec3::zero);
    gm->GameOver("Too late!");
    auto playing = [&] {
        int n = 0;
        for (AudioSource* s : starSounds) n += s->isPlaying() ? 1 : 0;
        return n;
    };
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_star_count_Lv.1"), c.storedAfter) << "stored as the run ends";
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(overStars->value(), 0.0f);
    // The reveals come StarShowTime + 0.9 s after the end, then every StarShowTime.
    for (int i = 0; i < 3; ++i) {
        // The checks fall 1.3, 1.65 and 2 s after the end, each shortly after a reveal. A part
        // star appears after the whole ones, so 2.5 goes 1, 2, 2.5, while 0.75 has no whole star
        // and shows nothing.
        StepSeconds(i == 0 ? 0.1f : 0.35f);
        EXPECT_FLOAT_EQ(overStars->value(), c.shown[i]) << "reveal " << i + 1;
        EXPECT_FLOAT_EQ(winStars->value(), c.shown[i]) << "reveal " << i + 1;
        EXPECT_EQ(playing(), c.soundsPlaying[i]) << "reveal " << i + 1;
    }
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_star_count_Lv.1"), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarRevealTest,
                         ::testing::Values(RevealCase{0.75f, 0.0f, {0.0f, 0.0f, 0.0f}, {0, 0, 0}, 0.75f},
                                           RevealCase{2.5f, 3.0f, {1.0f, 2.0f, 2.5f}, {1, 2, 3}, 3.0f},
                                           RevealCase{1.5f, 1.0f, {1.0f, 1.5f, 1.5f}, {1, 2, 2}, 1.5f},
                                           RevealCase{3.0f, 0.0f, {1.0f, 2.0f, 3.0f}, {1, 2, 3}, 3.0f}));

TEST_F(GameManagerTest, MoneyBagsAreCountedShownAtTheEndAndCanBeDeclined) {
    gm->OnMoneyBagCollect();
    gm->OnMoneyBagCollect();
    EXPECT_TRUE(bagBadge->activeSelf());
    EXPECT_EQ(bagCount->text, "2x");
    EXPECT_TRUE(gm->hasBag);

    gm->GameOver("Too late!");
    EXPECT_TRUE(bagPanel->activeSelf());
    StepSeconds(1.0f);
    EXPECT_FALSE(gm->hasStarted2xMoneyTimeOut) << "the doubled-money countdown waits for the bags";

    // Declining empties the count and closes the panel but leaves the bags in the run's record,
    // which still says 2 collected at the end.
    gm->BagCancled();
    EXPECT_EQ(gm->money_count, 0);
    EXPECT_FALSE(bagPanel->activeSelf());
    EXPECT_TRUE(gm->hadBag);
    Step(2);
    EXPECT_TRUE(gm->hasStarted2xMoneyTimeOut);
    // With the bags settled the countdown starts and runs for about two seconds: not finished
    // after 1.9, finished after 2.1.
    StepSeconds(1.9f);
    EXPECT_FALSE(gm->callfor2XMoneybag);
    StepSeconds(0.2f);
    EXPECT_TRUE(gm->callfor2XMoneybag);
    EXPECT_EQ(RunLog::Current().bags_collected, 2);
}

TEST_F(GameManagerTest, OpeningBagsPaysEachOnceFromTheRangeAndClosesThePanelAfterTheLast) {
    // Fixes the draws, so a payout outside the range would come back on the next run.
    Random::InitState(7);
    gm->OnMoneyBagCollect();
    gm->OnMoneyBagCollect();
    gm->GameOver("Too late!");
    int balance = money->money_amount();
    for (int bag = 0; bag < 2; ++bag) {
        // Both calls belong to one bag and the payment is measured over the pair. Four calls in
        // two rounds leave bags_opened at 2, so a pair counts as one opening.
        gm->GetBag2xAd();
        gm->GetBag1xAd();
        const int paid = money->money_amount() - balance;
        balance = money->money_amount();
        EXPECT_GE(paid, 1000);
        EXPECT_LE(paid, 8000);
    }
    EXPECT_EQ(gm->money_count, 0);
    EXPECT_FALSE(bagPanel->activeSelf());
    EXPECT_FALSE(gm->hasBag);
    EXPECT_EQ(RunLog::Current().bags_opened, 2);
}

TEST_F(GameManagerTest, PauseStopsGameTimeAndMutesAndComingBackNeverRestartsItBehindThePanel) {
    gm->IncStar(2.0f, Vec3::zero);
    gm->Pause();
    EXPECT_TRUE(pauseUI->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);

    // Focus and the application's pause each come back here, and either could set the time scale
    // to 1 again while the panel is still open.
    world.SendApplicationFocus(false);
    world.SendApplicationFocus(true);
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << "the pause panel still holds the run";
    EXPECT_TRUE(pauseUI->activeSelf());
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);

    gm->Resume();
    EXPECT_FALSE(pauseUI->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);

    // Without a panel, focus and the application's pause move the time scale alone; an advert
    // (the application paused) holds it even when focus comes back meanwhile.
    world.SendApplicationFocus(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    world.SendApplicationFocus(true);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    // Focus returns while the application is still paused, so the time scale must wait for the end
    // of that pause.
    world.SendApplicationPause(true);
    world.SendApplicationFocus(true);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    world.SendApplicationPause(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(pauseUI->activeSelf());
}

TEST_F(GameManagerTest, PausingDoesNothingWhileAPanelOrTheStartCountHoldsTheRun) {
    // extra adds objects while the scene is being loaded, and hold then brings the run into the
    // state that must refuse a pause. Cases without extra pass an empty function, which must not
    // be called, since that would throw.
    struct Case {
        const char* name;
        std::function<void(Scene&)> extra;
        std::function<void()> hold;
    };
    const Case cases[] = {
        {"game over", {}, [this] { gm->GameOver("Too late!"); }},
        {"win", {}, [this] { DriveIntoGate(); }},
        {"retry window", {}, [this] { gm->RetryGameOver(); }},
        {"advert", {}, [this] { world.SendApplicationPause(true); }},
        {"tutorial panel",
         [](Scene& s) {
             s.Create("Tutorial").AddComponent<TutorialManager>().TutorialPanel = &s.Create("Panel");
         },
         [] {}},
        {"start count", [this](Scene&) { gm->StartCountTxt = incMoney; },
         [this] {
             car->canCheckForGround = true;
             Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadRun(c.extra);
        PlaceCar({0.0f, 10.0f, 0.0f});
        Step();
        c.hold();
        // The holds leave different time scales, 0 for the advert for instance, so Pause is
        // checked against the value found here and not against 1.
        const float scale = Time::timeScale;
        gm->Pause();
        EXPECT_FALSE(pauseUI->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale, scale);
        EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
        // Ends the pause sent by the advert case, which would otherwise reach into the next one.
        world.SendApplicationPause(false);
    }
}

TEST_F(GameManagerTest, TheStartCountHoldsGameTimeAfterTheCarSettlesAndOnlyThenTheIdleWatchBegins) {
    Text* count = nullptr;
    LoadRun([&](Scene& s) {
        count = &s.Create("Start Count").AddComponent<Text>();
        // The text begins hidden, so seeing it active later shows that the count itself switched
        // it on.
        count->gameObject().SetActive(false);
        gm->StartCountTxt = count;
    });
    PlaceCar({0.0f, 10.0f, 0.0f});
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f) << "the car settles first";
    EXPECT_FALSE(count->gameObject().activeSelf());

    car->canCheckForGround = true;
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(count->gameObject().activeSelf());
    EXPECT_EQ(count->text, "3");
    // StepSeconds still moves the count on with the time scale at 0, so the count cannot depend on
    // scaled game time.
    StepSeconds(0.75f);
    EXPECT_EQ(count->text, "2");
    StepSeconds(1.4f);
    EXPECT_EQ(count->text, "1");
    EXPECT_FLOAT_EQ(gm->timer, 0.0f) << "no idling is counted during the count";
    EXPECT_FALSE(gm->startCounted);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(count->text, "GO!");
    EXPECT_TRUE(gm->startCounted);
    StepSeconds(0.8f);
    EXPECT_FALSE(count->gameObject().activeSelf());

    // The count ended between 2.15 and 2.25 s, so with the 0.8 s above the car has now been idle
    // for at most 6.4 s. The next 0.3 s takes it past 6.5.
    StepSeconds(5.5f);
    EXPECT_FALSE(gm->isGameOver) << "6.5 s of idling from the end of the count";
    StepSeconds(0.3f);
    ASSERT_TRUE(gm->isGameOver);
    EXPECT_EQ(reason->text, "Too late!");
}

TEST_F(GameManagerTest, TheRunIsFiledOnceWithItsOutcomeAndLaterPayouts) {
    gm->GiveMoney(320);
    gm->IncStar(1.5f, Vec3::zero);
    gm->OnMoneyBagCollect();
    StepSeconds(2.0f);
    gm->GameOver("Car Health Low");
    // The second call must neither file another record nor change the first.
    gm->GameOver("Car Health Low");
    ASSERT_EQ(RunLog::Finished().size(), 1u);
    const RunRecord& r = RunLog::Finished().back();
    EXPECT_EQ(r.scene, "Test");
    EXPECT_EQ(r.outcome, "game_over");
    EXPECT_EQ(r.reason, "Car Health Low");
    EXPECT_FLOAT_EQ(r.stars, 1.5f);
    EXPECT_EQ(r.money, 320);
    EXPECT_EQ(r.bags_collected, 1);
    EXPECT_NEAR(r.game_seconds, 2.0, 0.05);

    // Money paid after the end still reaches the filed record once the texts are refreshed: 320 +
    // 100 = 420.
    money->IncMoney(100);
    gm->UpdateGTxts();
    EXPECT_EQ(RunLog::Finished().back().money, 420);
}

// Has no SetUp of its own, because AvoidAll must be set before the first frame and GameManagerTest
// has already run one by then.
class InertGameManagerTest : public RunSceneFixture {};

TEST_F(InertGameManagerTest, OnlyShowsTheInfiniteStarTotal) {
    Text* total = nullptr;
    LoadRun([&](Scene& scene) { total = &scene.Create("Infinite Stars").AddComponent<Text>(); });
    Prefs::SetFloat("_last_infinite_satar_count", 12.6f);
    gm->AvoidAll = true;
    gm->InfiniteStarCountTxt = total;
    car->canCheckForGround = true;
    PlaceCar({0.0f, 10.0f, 0.0f});
    Step();
    EXPECT_EQ(total->text, "13");

    // A drop of 40 and eight idle seconds would each end a normal run; the lost focus and the
    // drive into the gate below test the remaining reactions.
    PlaceCar({0.0f, -30.0f, 0.0f}, false);
    StepSeconds(8.0f);
    world.SendApplicationFocus(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    DriveIntoGate();
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_FALSE(gm->isGameWon);
    EXPECT_FLOAT_EQ(runStars->value(), 0.0f);
    EXPECT_TRUE(RunLog::Finished().empty());
    EXPECT_TRUE(NoErrors());
}
}  // namespace
