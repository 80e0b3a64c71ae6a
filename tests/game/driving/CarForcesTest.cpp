// The driving model's forces on a settled car: drive and brake, the boost's double push, the
// sideways grip, steering forwards, backwards and with the hand brake, and the stop at the end
// of a run.
#include <gtest/gtest.h>

#include "CarRig.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace {
const auto kByName = [](const auto& info) { return std::string(info.param.name); };

class CarForcesTest : public CarRig {
protected:
    // Settled on the ground and driven by the keyboard axes, which set the throttle exactly.
    void SettleWithAxes(RigOptions options = {}) {
        Build(options);
        Settle();
        car->PcMode = true;
    }
    void Axes(float vertical, float horizontal) {
        Input::SetVirtualAxis("Vertical", vertical);
        Input::SetVirtualAxis("Horizontal", horizontal);
    }
    void TearDown() override { Axes(0.0f, 0.0f); }
    Vector3 LocalVelocity() const { return car->transform().InverseTransformDirection(body->velocity()); }
    float Heading() const { return car->transform().eulerAngles().y; }
};

struct DriveCase {
    const char* name;
    float throttle, boost;
    /// Forward speed gained in one 0.02 s step.
    float gain;
};
class DriveForceTest : public CarForcesTest, public ::testing::WithParamInterface<DriveCase> {};

// Drive 25 * boost * m against a brake of 8.5 * |m|; a boost above 1.05 raises m to 0.25 and
// pushes twice.
TEST_P(DriveForceTest, OneStepGainsDriveLessBrake) {
    const DriveCase& c = GetParam();
    SettleWithAxes();
    Axes(c.throttle, 0.0f);
    car->boost = c.boost;
    const float before = LocalVelocity().z;
    Steps(1);
    EXPECT_NEAR(LocalVelocity().z - before, c.gain, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DriveForceTest,
    ::testing::Values(DriveCase{"FullThrottle", 1.0f, 1.0f, (25.0f - 8.5f) * 0.02f},
                      DriveCase{"HalfThrottle", 0.5f, 1.0f, (12.5f - 4.25f) * 0.02f},
                      DriveCase{"ReverseAddsTheBrake", -0.25f, 1.0f, (-6.25f - 2.125f) * 0.02f},
                      DriveCase{"BoostPushesTwiceFromAQuarter", 0.1f, 1.35f,
                                (2.0f * 1.35f * 25.0f - 8.5f) * 0.25f * 0.02f},
                      DriveCase{"SmallBoostPushesOnce", 1.0f, 1.05f, (1.05f * 25.0f - 8.5f) * 0.02f}),
    kByName);

struct GripCase {
    const char* name;
    float sideways, forward, drag;
    float sidewaysAfter;
};
class GripTest : public CarForcesTest, public ::testing::WithParamInterface<GripCase> {};

// Coasting keeps 98 % a step first. Nearly stopped along its length, the car loses 6 % of its
// slide a step (3 * dt); rolling, the grip decelerates the slide by drag * its speed.
TEST_P(GripTest, OneStepBleedsOffTheSlide) {
    const GripCase& c = GetParam();
    SettleWithAxes();
    car->drag = c.drag;
    body->SetVelocity(car->transform().TransformDirection({c.sideways, 0.0f, c.forward}));
    Steps(1);
    EXPECT_NEAR(LocalVelocity().x, c.sidewaysAfter, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GripTest,
    ::testing::Values(GripCase{"NearlyStopped", 3.0f, 0.1f, 1.0f, 3.0f * 0.98f * 0.94f},
                      GripCase{"NearlyStoppedIgnoresDrag", 3.0f, -0.2f, 4.0f, 3.0f * 0.98f * 0.94f},
                      GripCase{"Rolling", 3.0f, 10.0f, 1.0f, 3.0f * 0.98f - 3.0f * 0.02f},
                      GripCase{"RollingWithMoreDrag", -3.0f, 10.0f, 2.0f, -3.0f * 0.98f + 6.0f * 0.02f}),
    kByName);

TEST_F(CarForcesTest, ReversingTurnsTheOtherWay) {
    for (float forward : {8.0f, -8.0f}) {
        SettleWithAxes();
        body->SetVelocity(car->transform().TransformDirection({0.0f, 0.0f, forward}));
        const float heading = Heading();
        Axes(0.0f, 1.0f);
        Steps(10);
        const float turned = Mathf::DeltaAngle(heading, Heading());
        if (forward > 0.0f)
            EXPECT_GT(turned, 1.0f) << "right, forwards, is clockwise from above";
        else
            EXPECT_LT(turned, -1.0f) << "and anticlockwise backwards";
    }
}

TEST_F(CarForcesTest, TheHandBrakeSteersByItsSpeedAndThrottle) {
    SettleWithAxes();
    Axes(1.0f, 1.0f);
    car->handBraking = true;
    Steps(1);
    EXPECT_NEAR(car->steerPower, 0.0f, 0.01f) << "a standing car has no hand-brake steering";
    body->SetVelocity(car->transform().forward() * 10.0f);
    Steps(1);
    const float slow = car->steerPower;
    body->SetVelocity(car->transform().forward() * 20.0f);
    Steps(1);
    EXPECT_GT(slow, 0.0f);
    EXPECT_NEAR(car->steerPower / slow, 2.0f, 0.1f) << "it grows with the forward speed";
    EXPECT_LT(car->steerPower, car->SteerStrength);
    Axes(0.5f, 1.0f);
    Steps(1);
    EXPECT_NEAR(car->steerPower / slow, 1.0f, 0.1f) << "and with the throttle";
    car->handBraking = false;
    Steps(1);
    EXPECT_FLOAT_EQ(car->steerPower, car->SteerStrength);
}

struct EndCase {
    const char* name;
    bool over;
};
class RunEndTest : public CarForcesTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RunEndTest, TheCarNoLongerDrivesOrSteers) {
    SettleWithAxes({.supervisor = true});
    body->SetVelocity(car->transform().forward() * 10.0f);
    (GetParam().over ? supervisor->isGameOver : supervisor->isGameWon) = true;
    Axes(1.0f, 1.0f);
    const float heading = Heading();
    Steps(20);
    EXPECT_LE(LocalVelocity().z, 10.0f) << "no drive";
    EXPECT_NEAR(Mathf::DeltaAngle(heading, Heading()), 0.0f, 0.5f) << "no steering";
    EXPECT_EQ(car->moveInput, 1.0f) << "the input is still read";
}

INSTANTIATE_TEST_SUITE_P(Ends, RunEndTest, ::testing::Values(EndCase{"Over", true}, EndCase{"Won", false}),
                         kByName);
}  // namespace
