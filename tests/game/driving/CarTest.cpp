// The kinematic test car: what it reads from the controls, how it drives and turns, the swipe
// spin in the air, and the righting after a flip.
#include <gtest/gtest.h>

#include "TestCarsRig.h"
#include "content/cars/TestCars.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/Car.h"

namespace {
class CarTest : public TestCarsRig {
protected:
    // Stands the car at its ride height facing +z unless told otherwise, and keeps it in the
    // member the other helpers use.
    Car& Make(bool ground, Vector3 at = {0.0f, kTestCarRideHeight, 0.0f}, float yaw = 0.0f) {
        Build(ground, [&](Scene& s) { car = &BuildTestCar(s, at, yaw); });
        return *car;
    }
    // A roll of 180 degrees puts the car on its roof while the yaw keeps its heading, which the
    // righting has to preserve.
    void TurnOver(float yaw) {
        car->transform().SetPositionAndRotation({0.0f, 0.8f, 0.0f}, Quat::Euler(0.0f, yaw, 180.0f));
    }
    // 1 when upright, 0 on its side, -1 on its roof.
    float Up() const { return glm::dot(car->transform().up(), Vec3::up); }

    Car* car = nullptr;
};

TEST_F(CarTest, KeyboardModeReadsBothAxes) {
    Make(true).PcMode = true;
    Input::SetVirtualAxis("Vertical", 1.0f);
    Input::SetVirtualAxis("Horizontal", -0.5f);
    Steps(1);
    EXPECT_FLOAT_EQ(car->moveInput, 1.0f);
    EXPECT_FLOAT_EQ(car->steerInput, -0.5f);
}

TEST_F(CarTest, ButtonsRampTheThrottleAndOnlyTheOnScreenAxisSteers) {
    Make(true);
    car->OnPadel(true);
    EXPECT_TRUE(log.Contains("Movin"));
    Input::SetVirtualAxis("Horizontal", 0.4f);
    // Outside keyboard mode the D key must not steer, so the axis value of 0.4 has to come through
    // unchanged.
    Input::state().KeyDown(KeyCode::D);
    Steps(25);
    // 25 steps of 0.02 s are half a second of ramp.
    EXPECT_NEAR(car->moveInput, car->IncSpeed * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(car->steerInput, 0.4f);
    Steps(50);
    EXPECT_FLOAT_EQ(car->moveInput, 1.0f) << "clamped";

    car->OnPadel(false);
    EXPECT_TRUE(log.Contains("not Movin"));
    Steps(25);
    const float released = car->moveInput;
    EXPECT_NEAR(released, 1.0f - car->DecSpeed * 0.5f, 1e-3f);
    car->OnBrake(true);
    EXPECT_TRUE(log.Contains("brakin"));
    Steps(10);
    // Ten steps are 0.2 s, in which the brake takes the throttle down at three times the rate of
    // letting go.
    EXPECT_NEAR(car->moveInput, released - 3.0f * car->DecSpeed * 0.2f, 1e-3f);
    Steps(100);
    // Braking ends at zero; it does not go on into reverse.
    EXPECT_FLOAT_EQ(car->moveInput, 0.0f);
}

TEST_F(CarTest, DrivesForwardAndTurnsOnlyWhileMoving) {
    Make(true);
    Input::SetVirtualAxis("Horizontal", 1.0f);
    Steps(25);
    EXPECT_NEAR(Yaw(car->transform()), 0.0f, 0.5f) << "a standing car does not turn";

    Input::SetVirtualAxis("Horizontal", 0.0f);
    car->OnPadel(true);
    Steps(100);
    const Vector3 p = car->transform().position();
    EXPECT_GT(p.z, 5.0f);
    EXPECT_NEAR(p.x, 0.0f, 0.1f);
    EXPECT_LE(glm::length(car->MoveForce), car->MaxSpeed + 1e-3f);

    Input::SetVirtualAxis("Horizontal", 1.0f);
    Steps(20);
    EXPECT_GT(Yaw(car->transform()), 20.0f) << "positive steering turns right";
    EXPECT_GT(car->MoveForce.x, 0.0f) << "the motion follows the heading";
}

TEST_F(CarTest, NoThrustBeforeTheWheelsTouchGround) {
    Make(false, {0.0f, 20.0f, 0.0f});
    car->OnPadel(true);
    Steps(50);
    EXPECT_FALSE(car->grounded);
    EXPECT_EQ(car->MoveForce, Vec3::zero);
}

// The car reads its wheels every step: once off the ground it coasts, it does not push on
// through the air as a flag that is never cleared would let it.
TEST_F(CarTest, LeavingTheGroundEndsTheThrust) {
    Make(true);
    car->OnPadel(true);
    Steps(50);
    ASSERT_TRUE(car->grounded);
    // Lifted between steps, so the force read next is still the one from the ground. In the 0.2 s
    // that follow the car falls only about 0.2 m, well above the 15 m checked.
    car->transform().SetPosition(car->transform().position() + Vector3(0.0f, 20.0f, 0.0f));
    const float launched = glm::length(car->MoveForce);
    Steps(10);
    EXPECT_FALSE(car->grounded);
    EXPECT_LT(glm::length(car->MoveForce), launched) << "only the drag acts";
    EXPECT_GT(car->transform().position().y, 15.0f);
}

TEST_F(CarTest, SwipeSpinsFromTheTakeOffYawAndLandingKeepsIt) {
    GameObject* steer = nullptr;
    Build(true, [&](Scene& s) {
        car = &BuildTestCar(s, {0.0f, 4.0f, 0.0f}, 30.0f);
        steer = &s.Create("Steer Wheel");
        car->SteerWheel = steer;
    });
    Steps(1);
    EXPECT_TRUE(car->stuntMode);
    EXPECT_NEAR(car->targetYRotation, 30.0f, 0.1f);
    EXPECT_FALSE(steer->activeSelf()) << "the steering control hides in the air";

    // Half the screen's width is half of XrotationSpeed.
    Input::state().FingerDown(1, {100.0f, 300.0f});
    // A step between the finger events lets the press be seen in a frame of its own before the
    // move.
    Steps(1);
    Input::state().FingerMove(1, {740.0f, 300.0f});
    Steps(1);
    Input::state().FingerUp(1, {740.0f, 300.0f});
    // The finger went 740 - 100 = 640 pixels, worth 100 degrees, on top of the 30 at take-off.
    EXPECT_NEAR(car->targetYRotation, 130.0f, 0.1f);

    // Two seconds cover the fall from 4 m, which takes about 0.9 s, and the landing.
    Steps(100);
    EXPECT_FALSE(car->stuntMode);
    EXPECT_TRUE(steer->activeSelf());
    EXPECT_NEAR(Yaw(car->transform()), 130.0f, 3.0f);
}

TEST_F(CarTest, RightsItselfOnlyAfterStayingOnItsRoof) {
    Make(true);
    TurnOver(30.0f);
    // 0.54 s, just past a first check at about 0.5 s. The 3 s on the roof count from that check,
    // so the righting is due near 3.5 s: the car is still over at 171 steps (3.42 s) and upright
    // by 181 (3.62 s).
    Steps(27);
    EXPECT_TRUE(car->isFlipped) << "seen at the first check, after one interval";
    Steps(144);
    EXPECT_TRUE(car->isFlipped);
    EXPECT_LT(Up(), 0.0f);
    Steps(10);
    EXPECT_FALSE(car->isFlipped);
    EXPECT_GT(Up(), 0.99f);
    EXPECT_NEAR(Yaw(car->transform()), 30.0f, 1.0f) << "keeps its heading";
}

TEST_F(CarTest, AFlipThatEndedDoesNotRightALaterOneEarly) {
    Make(true);
    TurnOver(0.0f);
    Steps(30);
    ASSERT_TRUE(car->isFlipped);
    // Set upright by hand before the 3 s are over; the next check has to clear the flag and drop
    // the pending righting.
    car->transform().SetPositionAndRotation({0.0f, kTestCarRideHeight, 0.0f}, Quat::identity);
    Steps(25);
    EXPECT_FALSE(car->isFlipped);
    TurnOver(0.0f);
    Steps(25);
    ASSERT_TRUE(car->isFlipped);
    // The first flip's 3 s end here; the second one has more to go.
    Steps(100);
    EXPECT_LT(Up(), 0.0f);
    Steps(100);
    EXPECT_GT(Up(), 0.99f);
}
}  // namespace
