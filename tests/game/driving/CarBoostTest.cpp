// The boost reserve and multiplier, air stunts, body roll and the skid marks and smoke.
#include <gtest/gtest.h>

#include "CarRig.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {
// Presses the boost and pedal through the front, advances the rig in fixed steps and reads the
// outcome from the car's own fields. Cases built without ground keep wheel forces out of the
// reserve, the spin and the roll, while the driving and drifting cases settle on the ground first.
// GiveBoost has to come before OnBoost, because a press on an empty reserve leaves the car
// unboosted.
class CarBoostTest : public CarRig {};

TEST_F(CarBoostTest, BoostWithAnEmptyReserveDoesNothing) {
    Build({.ground = false});
    front->OnBoost(true);
    EXPECT_FALSE(car->boosting);
}

TEST_F(CarBoostTest, AFullReserveLastsOneOverBoostUsageSeconds) {
    Build({.ground = false});
    Steps(1);
    car->GiveBoost();
    front->OnBoost(true);
    int steps = 0;
    // The cap of 1000 steps turns a reserve that does not drain into a failed check instead of an
    // endless loop.
    while (car->boostAmount > 0.0f && steps < 1000) {
        Steps(1);
        ++steps;
        if (steps == 90) {
            EXPECT_GT(car->boost, 1.34f) << "the multiplier rises towards 1.35";
        }
    }
    EXPECT_NEAR(steps, 100, 1) << "boostUsage 0.5: two seconds of 0.02 s steps";
    Steps(50);
    EXPECT_NEAR(car->boost, 1.0f, 1e-3f) << "and falls back once the reserve is gone";
}

TEST_F(CarBoostTest, HoldingThePedalFreezesTheBoost) {
    Build({.ground = false});
    Steps(1);
    car->GiveBoost();
    front->OnBoost(true);
    Steps(10);
    const float reserve = car->boostAmount, multiplier = car->boost;
    front->OnPadle(true);
    Steps(20);
    // Exact equality is meant: a frozen value must not move even by a rounding error.
    EXPECT_EQ(car->boostAmount, reserve);
    EXPECT_EQ(car->boost, multiplier);
    front->OnPadle(false);
    Steps(1);
    EXPECT_LT(car->boostAmount, reserve);
}

TEST_F(CarBoostTest, BoostDrivesTheCarWithoutThePedal) {
    Build();
    Settle();
    car->GiveBoost();
    front->OnBoost(true);
    Steps(40);
    EXPECT_GE(car->moveInput, 0.25f);
    EXPECT_GT(body->velocity().z, 5.0f);
}

TEST_F(CarBoostTest, AirborneSwipesSpinTheCarAndTheSpinDiesOutAfterTheFingerLifts) {
    Build({.ground = false});
    Settle();
    ASSERT_TRUE(car->stuntingMode);
    Input::state().FingerDown(1, {600.0f, 300.0f});
    Steps(1);
    Input::state().FingerMove(1, {640.0f, 300.0f});
    Steps(1);
    // A swipe of 40 pixels gives 40 * 590 * 0.02 = 472.
    EXPECT_NEAR(car->currentRotationSpeed.x, 40.0f * 590.0f * 0.02f, 1e-2f);
    Input::state().FingerUp(1, {640.0f, 300.0f});
    Steps(2);
    const float after = car->currentRotationSpeed.x;
    Steps(1);
    EXPECT_NEAR(car->currentRotationSpeed.x, after * 0.95f, 1e-3f);
    EXPECT_GT(body->angularVelocity().y, 1.0f);
}

TEST_F(CarBoostTest, TheBodyRollsAgainstASlide) {
    Build({.ground = false});
    body->useGravity = false;
    Steps(1);
    body->SetVelocity({12.0f, 0.0f, 0.0f});
    // Without throttle, coasting would take 2 % of the slide a step and leave about 3.6 of the 12
    // after 60 steps.
    car->moveInput = 1.0f;
    car->moving = true;
    Steps(60);
    // DeltaAngle makes the angle signed, so a roll stored as 350 reads as -10.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, car->transform().localEulerAngles().z), -10.0f, 0.5f);
}

TEST_F(CarBoostTest, DriftingLaysSkidMarksAndSmoke) {
    TrailRenderer* mark = nullptr;
    ParticleSystem* smoke = nullptr;
    Build({}, [&](Scene& s) {
        mark = &s.Create("Skid").AddComponent<TrailRenderer>();
        smoke = &s.Create("Smoke").AddComponent<ParticleSystem>();
        // Otherwise the smoke could be playing before any drift.
        smoke->playOnAwake = false;
        car->SkidMark.emplace_back(*mark);
        car->DriftingSmoke.emplace_back(*smoke);
    });
    Settle();
    Steps(1);
    EXPECT_FALSE(mark->emitting);
    EXPECT_FALSE(smoke->isPlaying());
    body->SetVelocity({14.0f, 0.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(car->drifting);
    EXPECT_TRUE(mark->emitting);
    EXPECT_TRUE(smoke->isPlaying());
}
}  // namespace
