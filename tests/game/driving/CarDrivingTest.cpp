// The driving model: settling, the button throttle and steering, the hand brake, the springs and
// the health scaling.
#include <gtest/gtest.h>

#include "CarRig.h"
#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingsManager.h"
#include "support/RowName.h"

namespace {
// Builds a car with or without ground, presses its buttons, keys or axes, or writes its fields
// directly, and compares its state after a counted number of 0.02 s steps. The car ignores the
// pedal and does not update grounded until 2.75 s have passed, so cases that drive on the ground
// call Settle first. Cases about a single rule leave the ground out, and some switch gravity off,
// so that the velocity changes by that rule alone. The parameterized suites reuse the same rig for
// the throttle table and for the scaling by health.
class CarDrivingTest : public CarRig {};

TEST_F(CarDrivingTest, SettlesForTwoAndThreeQuarterSecondsBeforeItCanBeDriven) {
    Build();
    car->OnPadel(true);
    Steps(135);  // 2.7 s
    EXPECT_FALSE(car->canCheckForGround);
    EXPECT_FALSE(car->grounded) << "grounded is not updated while settling";
    // The wheel rays already report hits while grounded still waits.
    EXPECT_EQ(car->wheelsIsGrouned, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_LT(std::abs(body->velocity().z), 0.05f) << "the pedal must not drive while settling";
    // 140 steps make 2.8 s, just past the limit of 2.75 s, which the 135 steps before stayed
    // under.
    Steps(5);
    EXPECT_TRUE(car->canCheckForGround);
    Steps(25);
    EXPECT_TRUE(car->grounded);
    EXPECT_GT(body->velocity().z, 1.0f);
}

// The buttons held, the throttle before the step and the throttle expected after it.
struct ThrottleCase {
    const char* name;
    bool pedal, brake, boosting, wait;
    float from, to;
};
// GoogleTest finds this overload by argument lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const ThrottleCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonThrottleTest : public CarRig, public ::testing::WithParamInterface<ThrottleCase> {};

// One step of 0.02 s: the pedal adds 0.35 * dt = 0.007, the brake takes 0.5 * 0.2 * dt = 0.002.
TEST_P(ButtonThrottleTest, OneStepMovesTheThrottleAsTheTableSays) {
    const ThrottleCase& c = GetParam();
    Build({.ground = false});
    // The fields are set directly, which allows combinations the buttons would refuse, such as
    // boosting on an empty reserve.
    car->moveInput = c.from;
    car->moving = c.pedal;
    car->braking = c.brake;
    car->boosting = c.boosting;
    car->wait = c.wait;
    Steps(1);
    EXPECT_NEAR(car->moveInput, c.to, 1e-6f);
}

// Pedal and brake add up: 0.5 + 0.007 - 0.002 = 0.505. Waiting drops the pedal's part and leaves
// 0.498. The ends are clamped: 0.998 + 0.007 stops at 1, and -0.249 - 0.002 stops at -0.25. With
// neither held the throttle falls to 0 within the step, even while boosting.
INSTANTIATE_TEST_SUITE_P(
    Rows, ButtonThrottleTest,
    ::testing::Values(ThrottleCase{"PedalRises", true, false, false, false, 0.5f, 0.507f},
                      ThrottleCase{"PedalStopsAtOne", true, false, false, false, 0.998f, 1.0f},
                      ThrottleCase{"PedalWhileBoostingHolds", true, false, true, false, 0.5f, 0.5f},
                      ThrottleCase{"PedalWhileWaitingHolds", true, false, false, true, 0.5f, 0.5f},
                      ThrottleCase{"PedalAndBrake", true, true, false, false, 0.5f, 0.505f},
                      ThrottleCase{"PedalAndBrakeWhileWaiting", true, true, false, true, 0.5f, 0.498f},
                      ThrottleCase{"BrakeReverses", false, true, false, false, 0.0f, -0.002f},
                      ThrottleCase{"BrakeStopsAtQuarterReverse", false, true, false, true, -0.249f, -0.25f},
                      ThrottleCase{"LettingGoIsExactlyZero", false, false, false, false, 0.6f, 0.0f},
                      ThrottleCase{"LettingGoFromReverse", false, false, true, false, -0.2f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarDrivingTest, BrakeAloneReachesQuarterReverseInTwoAndAHalfSeconds) {
    Build({.ground = false});
    car->OnBrake(true);
    // At 0.002 a step the way to -0.25 takes 125 steps, so 124 end near -0.248.
    Steps(124);
    EXPECT_GT(car->moveInput, -0.2499f);
    Steps(2);
    // Exact, because the clamp stores the limit itself; the spare step absorbs the rounding of the
    // sum.
    EXPECT_EQ(car->moveInput, -0.25f);
}

TEST_F(CarDrivingTest, WithNoThrottleEveryStepKeepsNinetyEightPercentOfTheVelocity) {
    Build({.ground = false});
    body->useGravity = false;
    Steps(1);
    body->SetVelocity({0.0f, 0.0f, 10.0f});
    // A leftover throttle with no button held. It is cleared before the velocity is damped, so
    // this very step already loses its 2 %: 10 becomes 9.8, then 9.604.
    car->moveInput = 0.4f;
    Steps(1);
    EXPECT_EQ(car->moveInput, 0.0f);
    EXPECT_NEAR(body->velocity().z, 9.8f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 9.604f, 1e-4f);
}

TEST_F(CarDrivingTest, SteeringButtonsExcludeEachOther) {
    Build();
    front->OnSteerRight(true);
    front->OnSteerLeft(true);
    EXPECT_FALSE(car->steerLeft) << "left is ignored while right is held";
    front->OnSteerLeft(false);
    EXPECT_TRUE(car->steerRight) << "and so is releasing it";
    front->OnSteerRight(false);
    front->OnSteerLeft(true);
    EXPECT_TRUE(car->steerLeft);
    // The mirror case: right is now the later press and is ignored while left is held.
    front->OnSteerRight(true);
    EXPECT_FALSE(car->steerRight);
}

TEST_F(CarDrivingTest, PcModeIgnoresTheOnScreenPedalsButNotBoostOrSteering) {
    Build();
    car->PcMode = true;
    car->OnPadel(true);
    car->OnBrake(true);
    car->OnHandBrake(true);
    car->SteerRight(true);
    EXPECT_FALSE(car->moving);
    EXPECT_FALSE(car->braking);
    EXPECT_FALSE(car->handBraking);
    EXPECT_TRUE(car->steerRight);
}

class ButtonSteeringTest : public CarRig {
protected:
    // Picks the steering scheme through the stored setting: 0 shows the smooth arrows panel, and
    // the buttons ramp steerInput; 1 hides it, and steerInput follows the Horizontal axis. The
    // setting is written inside the build callback, ahead of the first step.
    void BuildWithArrows(bool smoothArrowsShown) {
        Build({.ground = false}, [&](Scene& s) {
            GameObject& panel = s.Create("Smooth Arrows");
            SettingsManager& settings = s.Create("Settings").AddComponent<SettingsManager>();
            settings.ControlSettings.ArrowSmoothUI = &panel;
            // The car front hands the settings to the car; they show the stored scheme's panel.
            Prefs::SetInt("_control_save", smoothArrowsShown ? 0 : 1);
        });
    }
};

TEST_F(ButtonSteeringTest, SmoothArrowsRampTheSteeringAndReturnIt) {
    BuildWithArrows(true);
    car->steerInput = -0.5f;
    car->SteerRight(true);
    Steps(1);
    EXPECT_EQ(car->steerInput, 0.0f) << "a leftward value jumps to 0 at once";
    // Ten steps to 0.2 mean 0.02 a step, or full lock after one second.
    Steps(10);
    EXPECT_NEAR(car->steerInput, 0.2f, 1e-5f);
    car->SteerRight(false);
    // The return is slower, 0.85 * 0.02 = 0.017 a step, so 0.115 is left after five steps.
    Steps(5);
    EXPECT_NEAR(car->steerInput, 0.2f - 5 * 0.85f * 0.02f, 1e-5f);
    // Ten more steps could take off 0.17, more than the 0.115 left, so the value would cross to
    // the left if it were not stopped.
    Steps(10);
    EXPECT_EQ(car->steerInput, 0.0f) << "the return stops at the centre";
}

TEST_F(ButtonSteeringTest, OtherSchemesSteerFromTheOnScreenAxis) {
    BuildWithArrows(false);
    // The button contradicts the axis on purpose: the result shows which of the two is read.
    car->SteerRight(true);
    Input::SetVirtualAxis("Horizontal", -0.7f);
    Steps(1);
    EXPECT_EQ(car->steerInput, -0.7f);
    // The axis belongs to Input and not to this car, so it is centred before the case ends.
    Input::SetVirtualAxis("Horizontal", 0.0f);
}

TEST_F(CarDrivingTest, HandBrakeLowersTheSpeedScaleOnGroundedDrivingStepsOnly) {
    Build();
    Settle();
    car->OnHandBrake(true);
    Steps(1);
    // The top speed of 100 divided by 2.5.
    EXPECT_FLOAT_EQ(car->maxSpeed, 40.0f);
    car->OnHandBrake(false);
    // A wrong value that the release has to overwrite.
    car->acceleration = 3.0f;
    Steps(1);
    EXPECT_FLOAT_EQ(car->maxSpeed, 100.0f);
    EXPECT_FLOAT_EQ(car->acceleration, 25.0f) << "the release restores the start acceleration";
}

TEST_F(CarDrivingTest, HandBrakeDoesNothingInTheAir) {
    Build({.ground = false});
    Settle();
    // Rules out the settling time as the reason: from here the missing ground is what keeps the
    // hand brake out.
    ASSERT_TRUE(car->canCheckForGround);
    car->OnHandBrake(true);
    Steps(3);
    EXPECT_FLOAT_EQ(car->maxSpeed, 100.0f);
    EXPECT_FLOAT_EQ(car->handBrake, 1.0f);
}

TEST_F(CarDrivingTest, KeyboardHandBrakeEngagesOnThePressAndReleasesInPcMode) {
    Build();
    Settle();
    car->PcMode = true;
    Input::state().KeyDown(KeyCode::Space);
    Steps(2);
    EXPECT_TRUE(car->handBraking);
    EXPECT_FLOAT_EQ(car->maxSpeed, 40.0f);
    Input::state().KeyUp(KeyCode::Space);
    Steps(2);
    EXPECT_FALSE(car->handBraking);
    EXPECT_FLOAT_EQ(car->maxSpeed, 100.0f);
}

TEST_F(CarDrivingTest, AWheelWhoseRayMissesHangsAtRestLengthAndPushesNothing) {
    // Ground under the front wheels only.
    Build({.ground = false}, [](Scene& s) {
        GameObject& ledge = s.Create("Ledge");
        ledge.layer = kGroundLayer;
        auto& box = ledge.AddComponent<BoxCollider>();
        box.size = {10.0f, 1.0f, 2.0f};
        // The top lies at y = 0 and the box reaches from z = 0.25 to 2.25, so the rear rays,
        // behind the centre, find nothing.
        box.center = {0.0f, -0.5f, 1.25f};
    });
    // Without gravity the body does not drop in the step, so the ray points keep their height.
    body->useGravity = false;
    Steps(1);
    EXPECT_EQ(car->wheelsIsGrouned, (std::vector<int>{1, 1, 0, 0}));
    for (int i : {2, 3}) {
        const Vector3 expected = car->rayPoints[i]->position() - car->rayPoints[i]->up() * car->restLength;
        EXPECT_NEAR(glm::distance(car->wheels[i]->position(), expected), 0.0f, 1e-4f);
    }
    const Vector3 front = car->rayPoints[0]->position();
    // The front ray point stands 0.62 above the ledge, so front.y - 0.62 is the ground the wheel
    // rests on.
    EXPECT_NEAR(car->wheels[0]->position().y, front.y - 0.62f + car->wheelRadius, 1e-3f)
        << "a hit puts the wheel one radius above the ground";
}

TEST_F(CarDrivingTest, MissedRaysLeaveTheBodyAlone) {
    Build({.ground = false});
    body->useGravity = false;
    Steps(20);
    // Compared exactly with zero, so even a tiny stray push fails the case.
    EXPECT_EQ(body->velocity(), Vec3::zero);
    EXPECT_EQ(body->angularVelocity(), Vec3::zero);
}

// The stored health, and what it makes of a top speed of 100, an acceleration of 25 and a speed
// factor of 100.
struct StatCase {
    float health;
    float maxSpeed, acceleration, speedFactor;
};
class SetUpStatTest : public CarRig, public ::testing::WithParamInterface<StatCase> {};

TEST_P(SetUpStatTest, HealthScalesThePowerAtStart) {
    const StatCase& c = GetParam();
    Build({.ground = false, .health = c.health});
    // Has to be set before the first step, in which the start scales it; 100 lets the results read
    // as percentages.
    car->speedFactor = 100.0f;
    Steps(1);
    EXPECT_NEAR(car->maxSpeed, c.maxSpeed, 1e-3f);
    EXPECT_NEAR(car->acceleration, c.acceleration, 1e-3f);
    EXPECT_NEAR(car->speedFactor, c.speedFactor, 1e-3f);
    EXPECT_FLOAT_EQ(front->speedFactor, car->speedFactor);
}

// The top speed is 1.15 times the health share: 85 gives 97.75 and 50 gives 57.5, while 90 would
// give 103.5 and stays at 100. Health 5 yields the same 34.5 as 30, so the loss has a floor. The
// acceleration drops to 0.85 of 25 in the two lowest rows.
INSTANTIATE_TEST_SUITE_P(Rows, SetUpStatTest,
                         ::testing::Values(StatCase{90.0f, 100.0f, 25.0f, 100.0f},
                                           StatCase{85.0f, 97.75f, 25.0f, 85.0f},
                                           StatCase{50.0f, 57.5f, 25.0f, 55.0f},
                                           StatCase{30.0f, 34.5f, 21.25f, 55.0f},
                                           StatCase{5.0f, 34.5f, 21.25f, 55.0f}),
                         RowName());

TEST_F(CarDrivingTest, EveryHitAtHalfHealthLowersTheSpeedometerAgainButNotTheTopSpeed) {
    Build({.ground = false, .health = 50.0f});
    car->speedFactor = 100.0f;
    Steps(1);
    // A hit of 0 leaves the health alone but runs the scaling again. The speed factor is scaled
    // from its current value, 55 * 0.55 = 30.25, so it shrinks with each hit, while the top speed
    // stays at 57.5.
    car->CrashSystem.Damage(0.0f);
    EXPECT_NEAR(car->speedFactor, 30.25f, 1e-3f);
    EXPECT_NEAR(car->maxSpeed, 57.5f, 1e-3f);
    car->CrashSystem.Damage(0.0f);
    car->CrashSystem.Damage(0.0f);
    car->CrashSystem.Damage(0.0f);
    EXPECT_FLOAT_EQ(car->speedFactor, 10.0f) << "never below 10";
    EXPECT_NEAR(car->maxSpeed, 57.5f, 1e-3f);
}

TEST_F(CarDrivingTest, SteeringTurnsTheCarAndTurnsTheFrontWheels) {
    Build();
    Settle();
    car->OnPadel(true);
    Steps(100);
    // Button and axis both say right, so the case holds whichever of them the scheme reads.
    car->SteerRight(true);
    Input::SetVirtualAxis("Horizontal", 1.0f);
    const float heading = car->transform().eulerAngles().y;
    Steps(25);
    // DeltaAngle handles the wrap at 360: from 359 to 6 is a turn of 7, not -353.
    EXPECT_GT(Mathf::DeltaAngle(heading, car->transform().eulerAngles().y), 5.0f)
        << "right is clockwise from above";
    EXPECT_GT(Mathf::DeltaAngle(0.0f, car->frountWheels[0]->localEulerAngles().y), 10.0f);
    Input::SetVirtualAxis("Horizontal", 0.0f);
}
TEST_F(CarDrivingTest, TheSpeedometerReadsTheSameSpeedWithTheHandBrakeOnOrOff) {
    Text* kmh = nullptr;
    Build({}, [&](Scene& s) { kmh = &s.Create("Km/h").AddComponent<Text>(); });
    front->KmhTxt = kmh;
    Settle();
    car->OnPadel(true);
    Steps(150);
    // Dividing by the real speed makes readings taken at different speeds comparable. std::stof
    // reads the leading number and ignores text after it.
    const auto reading = [&] { return std::stof(kmh->text) / glm::length(body->velocity()); };
    const float free = reading();
    ASSERT_GT(free, 0.0f);
    car->OnHandBrake(true);
    Steps(1);
    ASSERT_FLOAT_EQ(car->maxSpeed, 40.0f);
    // Still divided by 100, although the hand brake has lowered maxSpeed to 40; this is what keeps
    // the display steady.
    EXPECT_NEAR(car->currentCarVelocity, car->carLocalVelocity.z / 100.0f, 1e-5f);
    EXPECT_NEAR(reading(), free, free * 0.03f) << "km/h per unit of speed, braked and free";
    car->OnHandBrake(false);
    Steps(1);
    EXPECT_NEAR(reading(), free, free * 0.03f);
}

}  // namespace
