// Drift scoring, stunt money and the speedometer of the car front.
#include <gtest/gtest.h>

#include <cmath>

#include "CarRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "support/RowName.h"

namespace {
// The car's driving model is switched off: the tests set what it would report.
class ActiveCarTest : public CarRig {
protected:
    // Builds the rig with a supervisor and a front wired to five labels, then runs one frame. All
    // but the speedometer's label start inactive, so a test that finds one active knows the front
    // switched it on.
    void BuildFront() {
        Build({.supervisor = true}, [this](Scene& s) {
            car->SetEnabled(false);
            car->carRB = body;
            car->max = car->maxSpeed;  // as the car's start leaves it
            // Without gravity the body does not fall, so the velocity set by Drift stays the speed
            // under test.
            body->useGravity = false;
            for (Text** label : {&earningText, &comboText, &diamondText, &stuntText, &kmhText}) {
                *label = &s.Create("Label").AddComponent<Text>();
                (*label)->gameObject().SetActive(false);
            }
            // The stunt label carries its own animator, which flag() reads back in the stunt
            // tests.
            stuntText->gameObject().AddComponent<Animator>();
            kmhText->gameObject().SetActive(true);
            front->EarningText = earningText;
            front->ComboText = comboText;
            front->DiamondTxt = diamondText;
            front->StuntTxt = stuntText;
            front->KmhTxt = kmhText;
        });
        Step();
    }
    /// A drift at `speed` units per second.
    void Drift(float speed) {
        car->drifting = true;
        body->SetVelocity({speed, 0.0f, 0.0f});
    }
    /// Frames until the next tick lands, or -1.
    int FramesToNextTick(int limit = 200) {
        const int before = front->earning;
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (front->earning != before) return i;
        }
        return -1;
    }

    Text* earningText = nullptr;
    Text* comboText = nullptr;
    Text* diamondText = nullptr;
    Text* stuntText = nullptr;
    Text* kmhText = nullptr;
};

// One row of the tick table; interval is the expected time between ticks in seconds. With speed 10
// and maximum 6, doubling the factor from 1 to 2 doubles the cut from 0.2 to 0.4, so 0.8 becomes
// 0.6. At 7.1 and 40 units per second the interval is the same 0.15, its floor.
struct TickCase {
    float speed, maxSpeed, factor;
    float interval;
};
class TickIntervalTest : public ActiveCarTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickIntervalTest, TicksComeFasterWithSpeedDownToFifteenHundredths) {
    const TickCase& c = GetParam();
    BuildFront();
    // The expected interval follows max. Giving maxSpeed a different value makes a mix-up of the
    // two show in the measured time.
    car->max = c.maxSpeed;
    car->maxSpeed = c.maxSpeed / 2.5f;  // a hand brake on changes nothing
    front->driftingTimeFactor = c.factor;
    Drift(c.speed);
    // The tick lands in the first frame at least one interval after the frame that started it.
    const float measured = static_cast<float>(FramesToNextTick()) * kFrame;
    EXPECT_GE(measured, c.interval - 1e-4f);
    // Two frames of slack: one for the frame in which the drift is first noticed, one for rounding
    // up to a whole frame.
    EXPECT_LE(measured, c.interval + 2.0f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, TickIntervalTest,
    ::testing::Values(TickCase{0.0f, 100.0f, 1.0f, 1.0f}, TickCase{3.55f, 100.0f, 1.0f, 0.574f},
                      TickCase{7.1f, 100.0f, 1.0f, 0.15f}, TickCase{40.0f, 100.0f, 1.0f, 0.15f},
                      TickCase{10.0f, 6.0f, 1.0f, 0.8f}, TickCase{10.0f, 6.0f, 2.0f, 0.6f},
                      TickCase{10.0f, 1.0f, 1.0f, 0.9f}),
    RowName());

// Each tick pays the current combo. Fifty ticks of 1 reach 50, twenty-five of 2 reach 100, and
// thirty-four of 3 reach 202, which passes the third threshold. Each of the three crossings raises
// the combo by one and adds a diamond, hence combo 4 and three diamonds.
TEST_F(ActiveCarTest, TheWorkedExamplePaysTwoHundredAndTwoDollarsAndThreeDiamonds) {
    BuildFront();
    const int money0 = money->money_amount(), diamonds0 = diamond->diamond_Amount();
    Drift(20.0f);
    int ticks = 0;
    // The cap on ticks keeps the loop finite when the earning never gets to 202; the assertion
    // after it then reports the failure.
    while (front->earning < 202 && ticks < 200) {
        FramesToNextTick();
        ++ticks;
        if (front->earning == 50) {
            EXPECT_EQ(front->combo, 2) << "reaching 50 raises the combo in the same tick";
            EXPECT_EQ(front->diamondToGive, 1);
        }
    }
    ASSERT_EQ(front->earning, 202);
    EXPECT_EQ(ticks, 50 + 25 + 34);
    EXPECT_EQ(front->combo, 4);
    EXPECT_EQ(comboText->text, "x4");
    EXPECT_EQ(earningText->text, "+$202");
    EXPECT_EQ(diamondText->text, "+3");
    car->drifting = false;
    // The drift is paid only after the car has been out of it for about a second, so the wait is
    // slightly longer. Earning, combo and threshold then return to their starting values.
    StepSeconds(1.1f);
    EXPECT_EQ(money->money_amount() - money0, 202);
    EXPECT_EQ(diamond->diamond_Amount() - diamonds0, 3);
    EXPECT_EQ(front->earning, 0);
    EXPECT_EQ(front->combo, 1);
    EXPECT_FLOAT_EQ(front->threshold, 50.0f);
    EXPECT_FALSE(comboText->gameObject().activeSelf());
    EXPECT_FALSE(earningText->gameObject().activeSelf());
}

// A standing drift ticks after a whole second; with a short cancel time the drift ends first.
TEST_F(ActiveCarTest, ADriftShorterThanATickPaysNothingAndItsTickCarriesIntoTheNext) {
    BuildFront();
    AudioSource& finish = scene().Create("Finish").AddComponent<AudioSource>();
    // 22,050 samples at 44,100 per second last half a second. The last check comes about 0.1 s
    // after the sound should start, so it is still playing then. With playOnAwake off, nothing but
    // the front can have started it.
    finish.clip = AudioClip::Create("finish", std::vector<float>(22050, 0.1f), 44100);
    finish.playOnAwake = false;
    front->DriftFinishSound = &finish;
    front->driftCancelTime = 0.2f;
    const int money0 = money->money_amount();
    // At zero speed the tick needs a whole second. The drift lasts two frames and ends after the
    // 0.2 s cancel time, so its tick is still pending when it closes.
    Drift(0.0f);
    Step(2);
    car->drifting = false;
    StepSeconds(0.4f);
    EXPECT_EQ(money->money_amount(), money0);
    EXPECT_FALSE(finish.isPlaying()) << "an empty drift ends silently";
    EXPECT_EQ(front->earning, 0);

    Drift(20.0f);
    // About 0.73 s have passed since the first tick was started, so it has not landed yet. The
    // next wait brings this to about 1.08 s: the tick is in, but the following one, 0.15 s later,
    // is not.
    StepSeconds(0.3f);
    EXPECT_EQ(front->earning, 0) << "the pending tick holds back the fast ones";
    StepSeconds(0.35f);
    EXPECT_EQ(front->earning, 1) << "the first drift's tick lands in this one";
    StepSeconds(0.5f);
    const int earned = front->earning;
    EXPECT_GT(earned, 1);
    car->drifting = false;
    StepSeconds(0.3f);
    EXPECT_GE(money->money_amount() - money0, earned) << "the carried dollar is paid with the rest";
    EXPECT_LE(money->money_amount() - money0, earned + 1) << "only a tick already pending may still land";
    EXPECT_TRUE(finish.isPlaying());
}

TEST_F(ActiveCarTest, TheComboStopsAtSixtyFourButEveryCrossingStillPaysADiamond) {
    BuildFront();
    front->combo = 64;
    front->lastCombo = 64;
    // A single tick at combo 64 passes a threshold of 1, so one tick is enough to test a crossing
    // at the cap.
    front->threshold = 1.0f;
    Drift(20.0f);
    FramesToNextTick();
    EXPECT_EQ(front->combo, 64);
    EXPECT_EQ(front->diamondToGive, 1);
}

TEST_F(ActiveCarTest, TheDriftEndsOnRealTimeWhileThePauseHoldsGameTime) {
    BuildFront();
    const int money0 = money->money_amount();
    Drift(20.0f);
    StepSeconds(1.0f);
    const int earned = front->earning;
    ASSERT_GT(earned, 0);
    car->drifting = false;
    // Stops game time just after the drift ends. The payout within the next 1.1 s shows that the
    // cancel delay does not wait for scaled time.
    Time::timeScale = 0.0f;
    StepSeconds(1.1f);
    EXPECT_EQ(money->money_amount() - money0, earned);
    EXPECT_EQ(front->earning, 0);
}

TEST_F(ActiveCarTest, ADonutStopsTheTicksAndTheDriftEndsASecondLater) {
    BuildFront();
    // Thresholds that any motion meets, so the supervisor sees a donut once 1.5 s have passed.
    supervisor->speedThreshold = 1e9f;
    supervisor->angularVelocityThreshold = -1.0f;
    supervisor->lateralVelocityThreshold = -1.0f;
    const int money0 = money->money_amount();
    Drift(20.0f);
    // The donut is recognised at 1.5 s, so it is at most about 0.1 s old here. After another 0.8 s
    // it is still under a second old and nothing is paid; a further 0.5 s takes it past the
    // second. The car's drifting flag stays set throughout.
    StepSeconds(1.6f);
    ASSERT_TRUE(supervisor->isDonuting);
    const int earned = front->earning;
    StepSeconds(0.8f);
    EXPECT_LE(front->earning, earned + 1) << "only a tick already pending may still land";
    EXPECT_EQ(money->money_amount(), money0);
    StepSeconds(0.5f);
    EXPECT_GT(money->money_amount(), money0);
}

TEST_F(ActiveCarTest, TheEndOfTheRunPaysTheDriftOnce) {
    BuildFront();
    const int money0 = money->money_amount();
    Drift(20.0f);
    StepSeconds(1.0f);
    const int earned = front->earning;
    supervisor->GameOver("Too late!");
    // One frame is enough: the end of the run does not wait for the cancel delay that a normal
    // drift end has.
    Step();
    EXPECT_EQ(money->money_amount() - money0, earned);
    EXPECT_TRUE(front->forceCancle);
    EXPECT_EQ(front->earning, 0);
}

class StuntTest : public ActiveCarTest {
protected:
    // Puts the car on the ground for one frame before it leaves, which separates this jump from
    // the one before. The frame-rate test takes off twice with no Land between and expects the
    // second total to start again from zero.
    void TakeOff(float frame = kFrame) {
        car->grounded = true;
        Step(1, frame);
        car->grounded = false;
        car->stuntingMode = true;
    }
    // Both flags change before the frame runs, so the front sees the landing as a single step.
    void Land() {
        car->grounded = true;
        car->stuntingMode = false;
        Step();
    }
    // Sets an absolute heading rather than adding a turn, so calling it again with the same angle
    // holds the car still.
    void Yaw(float degrees) { car->transform().SetEulerAngles({0.0f, degrees, 0.0f}); }
    /// A jump that holds the car `degrees` off its take-off heading for `seconds`.
    void Jump(float degrees, float seconds) {
        TakeOff();
        Yaw(degrees);
        StepSeconds(seconds);
    }
    Animator& flag() { return *stuntText->GetComponent<Animator>(); }
};

struct StuntRateCase {
    const char* name;
    float fps;
};
class StuntRateTest : public StuntTest, public ::testing::WithParamInterface<StuntRateCase> {};

// The amounts of the 30 fps phones: a second held 30 degrees off pays 2 * 30 * 30 = 1,800 (less
// the half frame in which the car swings out), and a half turn spread evenly over the second
// averages 90 degrees and pays 5,400.
TEST_P(StuntRateTest, TheSameJumpPaysTheSameAtAnyFrameRate) {
    const float frame = 1.0f / GetParam().fps;
    const int frames = static_cast<int>(std::lround(GetParam().fps));
    BuildFront();
    TakeOff(frame);
    for (int i = 1; i <= frames; ++i) {
        Yaw(30.0f);
        Step(1, frame);
    }
    // At 30 fps the swing-out costs half of one frame in thirty, about 1.7 per cent: 1,770 instead
    // of 1,800. The 2 per cent margin is just wide enough for that.
    EXPECT_NEAR(front->stuntEarnedMoney, 1800, 1800 * 0.02);
    EXPECT_EQ(stuntText->text, "+$" + Format::N0(front->stuntEarnedMoney));

    Yaw(0.0f);
    TakeOff(frame);
    for (int i = 1; i <= frames; ++i) {
        // Frame i ends at its share of 180 degrees, so the last one completes the half turn
        // whatever the frame rate.
        Yaw(180.0f * static_cast<float>(i) / static_cast<float>(frames));
        Step(1, frame);
    }
    // Narrow enough to tell how a frame is measured. Counting each frame at its final angle would
    // average 93 degrees at 30 fps and pay 5,580, outside the 54 allowed here.
    EXPECT_NEAR(front->stuntEarnedMoney, 5400, 5400 * 0.01);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, StuntRateTest,
                         ::testing::Values(StuntRateCase{"Thirty", 30.0f}, StuntRateCase{"Sixty", 60.0f},
                                           StuntRateCase{"HundredTwenty", 120.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StuntTest, TurnsCountBothWaysAndRaiseTheLabelFlag) {
    BuildFront();
    TakeOff();
    Yaw(-30.0f);
    Step();
    // With a frame of 1/60 s, the mean of 0 and 30 degrees is 15, and 15 * 30 / 60 = 7.5. The
    // money is twice that, 15.
    EXPECT_FLOAT_EQ(front->totalRotation, 7.5f) << "330 degrees counts as 30 the other way";
    EXPECT_EQ(front->stuntEarnedMoney, 15);
    EXPECT_TRUE(stuntText->gameObject().activeSelf());
    EXPECT_EQ(stuntText->text, "+$15");
    EXPECT_TRUE(flag().GetBool("Stunt"));
}

TEST_F(StuntTest, APausedJumpEarnsNothingMore) {
    BuildFront();
    Jump(40.0f, 0.5f);
    const int earned = front->stuntEarnedMoney;
    ASSERT_GT(earned, 0);
    // With the time scale at zero a frame lasts no game time, so sixty frames at 40 degrees must
    // add nothing.
    Time::timeScale = 0.0f;
    Step(60);
    EXPECT_EQ(front->stuntEarnedMoney, earned);
}

TEST_F(StuntTest, LandingPaysTheStuntAndHidesTheLabelASecondLater) {
    BuildFront();
    const int money0 = money->money_amount();
    Jump(45.0f, 0.5f);
    const int shown = front->stuntEarnedMoney;
    ASSERT_GT(shown, 0);
    Land();
    EXPECT_EQ(money->money_amount() - money0, shown);
    EXPECT_FALSE(flag().GetBool("Stunt"));
    // calledForOff stays true while the label waits to be hidden, and clears when that second is
    // over.
    EXPECT_TRUE(front->calledForOff);
    EXPECT_EQ(front->totalRotation, 0.0f);
    StepSeconds(1.05f);
    EXPECT_FALSE(stuntText->gameObject().activeSelf());
    EXPECT_FALSE(front->calledForOff);
    EXPECT_EQ(money->money_amount() - money0, shown) << "paid once";
}

TEST_F(StuntTest, ASecondLandingWithinASecondPaysNothing) {
    BuildFront();
    const int money0 = money->money_amount();
    Jump(45.0f, 0.3f);
    const int first = front->stuntEarnedMoney;
    Land();
    Jump(90.0f, 0.2f);
    // Confirms that the hide from the first landing is still pending. This is the state in which a
    // landing goes unpaid; without it the next check would prove nothing.
    ASSERT_TRUE(front->calledForOff);
    Land();
    EXPECT_EQ(money->money_amount() - money0, first);
    StepSeconds(1.05f);
    Jump(20.0f, 0.2f);
    const int third = front->stuntEarnedMoney;
    Land();
    EXPECT_EQ(money->money_amount() - money0, first + third) << "a landing after the second pays again";
}

TEST_F(StuntTest, ARunThatEndsInTheAirStillPaysTheStunt) {
    BuildFront();
    const int money0 = money->money_amount();
    Jump(20.0f, 0.2f);
    supervisor->GameOver("You Got Fallen :(");
    // Read after GameOver but before the next frame, because the payout happens in that frame and
    // sets the amount to zero. The car never lands here, and the five later frames show that
    // staying in the air does not pay again.
    const int shown = front->stuntEarnedMoney;
    Step();
    EXPECT_EQ(money->money_amount() - money0, shown);
    EXPECT_EQ(front->stuntEarnedMoney, 0);
    EXPECT_FALSE(stuntText->gameObject().activeSelf());
    Step(5);
    EXPECT_EQ(money->money_amount() - money0, shown);
}

TEST_F(StuntTest, NoStuntEarnsNothingInTheAir) {
    BuildFront();
    // Without this switch 90 degrees would earn at 5,400 dollars a second, so ten frames are
    // plenty to show a difference.
    front->noStunt = true;
    TakeOff();
    Yaw(90.0f);
    Step(10);
    EXPECT_EQ(front->stuntEarnedMoney, 0);
    EXPECT_FALSE(stuntText->gameObject().activeSelf());
}

TEST_F(ActiveCarTest, TheSpeedometerShowsWholeKilometresPerHour) {
    BuildFront();
    Step();
    EXPECT_EQ(kmhText->text, "0 km/h");
    front->speedFactor = 144.0f;
    // 0.5012 * 144 = 72.17, shown as 72. The velocity is negative, so the sign has to be dropped
    // too.
    car->currentCarVelocity = -0.5012f;
    Step();
    EXPECT_EQ(kmhText->text, "72 km/h");
}

TEST_F(ActiveCarTest, TheStoredCarIsTheOneDriven) {
    Prefs::SetString("last_car_selected", "Car 2");
    CarSystem* second = nullptr;
    Load([&](Scene& s) {
        GameObject& f = s.Create("Front");
        front = &f.AddComponent<ActiveCar>();
        for (const char* name : {"Car 1", "Car 2", "Car 3"}) {
            CarSystem& c = s.Create(name, &f.transform()).AddComponent<CarSystem>();
            c.SetEnabled(false);
            front->AllCar.emplace_back(c);
            // Compares as a string, since comparing two char pointers would compare addresses and
            // not the names.
            if (std::string(name) == "Car 2") second = &c;
        }
    });
    EXPECT_EQ(front->GetCar(), second);
    // Cars before the stored one are switched off during the search, which ends at the match and
    // so never touches the third.
    EXPECT_FALSE(front->AllCar[0]->gameObject().activeSelf());
    EXPECT_TRUE(front->AllCar[2]->gameObject().activeSelf()) << "cars after the chosen one keep their state";
}

TEST_F(ActiveCarTest, AStoredNameNoCarHasDrivesTheFirstCar) {
    Prefs::SetString("last_car_selected", "Car 9");
    Load([&](Scene& s) {
        GameObject& f = s.Create("Front");
        front = &f.AddComponent<ActiveCar>();
        for (const char* name : {"Car 1", "Car 2"})
            front->AllCar.emplace_back(s.Create(name, &f.transform()).AddComponent<CarSystem>());
    });
    EXPECT_EQ(front->GetCar(), front->AllCar[0].get());
    // With no match the choice falls back to the first car, and the other one must still be off.
    EXPECT_FALSE(front->AllCar[1]->gameObject().activeSelf());
    EXPECT_EQ(log.Count("Stored car \"Car 9\" is none of the cars; driving Car 1"), 1);
    front->OnPadle(true);  // the controls reach a car
    EXPECT_TRUE(front->AllCar[0]->moving);
}
}  // namespace
