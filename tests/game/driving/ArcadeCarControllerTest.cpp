// The always-forward test car: its constant speed, the one-finger swipe turn, and the trails.
#include <gtest/gtest.h>

#include "TestCarsRig.h"
#include "content/cars/TestCars.h"
#include "engine/input/Input.h"
#include "engine/render/TrailRenderer.h"
#include "game/driving/ArcadeCarController.h"

namespace {
class ArcadeCarControllerTest : public TestCarsRig {
protected:
    void SetUp() override {
        // Places the car at its ride height, then gives it five steps to settle before a test
        // takes its first reading.
        Build(true, [&](Scene& s) { car = &BuildArcadeCar(s, {0.0f, kTestCarRideHeight, 0.0f}, 0.0f); });
        Steps(5);
    }
    // A finger swiping right by `dx` pixels a frame for `frames` frames.
    void Swipe(long long finger, float x, float dx, int frames) {
        // The finger gets a step of its own where it lands, so the moves that follow count as a
        // swipe from a known point. It is still down on return; a test that wants it lifted does
        // so itself.
        Input::state().FingerDown(finger, {x, 200.0f});
        Steps(1);
        for (int i = 0; i < frames; ++i) {
            x += dx;
            Input::state().FingerMove(finger, {x, 200.0f});
            Steps(1);
        }
    }

    ArcadeCarController* car = nullptr;
};

TEST_F(ArcadeCarControllerTest, DrivesForwardAtItsSpeed) {
    const float z = car->transform().position().z;
    Steps(50);
    // Fifty steps make one second, so the distance covered equals the speed.
    EXPECT_NEAR(car->transform().position().z - z, car->forwardSpeed, 0.5f);
    EXPECT_NEAR(Yaw(car->transform()), 0.0f, 0.1f);
}

TEST_F(ArcadeCarControllerTest, OneFingerTurnsAndLaysTrailsWhileDown) {
    Swipe(1, 300.0f, 40.0f, 20);
    EXPECT_TRUE(car->isTouching);
    EXPECT_TRUE(car->trailRenderer->emitting);
    EXPECT_TRUE(car->trailRenderer2->emitting);
    const float turned = Yaw(car->transform());
    EXPECT_GT(turned, 0.0f) << "a swipe to the right turns right";

    // Lifted where the swipe ended: 300 + 20 * 40 = 1100, so the release adds no movement.
    Input::state().FingerUp(1, {1100.0f, 200.0f});
    Steps(2);
    EXPECT_FALSE(car->isTouching);
    EXPECT_FALSE(car->trailRenderer->emitting);
    Steps(100);
    // The heading goes on past its value at release because the turning speed decays instead of
    // stopping at once. After two seconds it is almost zero.
    EXPECT_GT(Yaw(car->transform()), turned) << "the turn dies away after release";
    EXPECT_LT(std::abs(car->currentRotationSpeed), 0.01f);
}

TEST_F(ArcadeCarControllerTest, TwoFingersAreIgnoredButTheCarDrivesOn) {
    // The second finger rests on the screen before the swipe begins, so no frame of the swipe has
    // one finger alone.
    Input::state().FingerDown(7, {900.0f, 500.0f});
    const float z = car->transform().position().z;
    Swipe(1, 300.0f, 40.0f, 20);
    EXPECT_FALSE(car->isTouching);
    EXPECT_NEAR(Yaw(car->transform()), 0.0f, 0.1f);
    EXPECT_GT(car->transform().position().z - z, 3.0f);
}
}  // namespace
