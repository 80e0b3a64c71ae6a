/*
 * Feeds keyboard and gamepad input to a RunKeys component and checks the flags it sets on the car
 * and the pause it triggers. Input changes take effect on the next frame, so each one is followed
 * by a Step before anything is checked. The car component itself is disabled by the fixture, which
 * leaves the flags as RunKeys set them.
 */
#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/run/RunKeys.h"

namespace {
class RunKeysTest : public RunSceneFixture {
protected:
    // Only the car front is wired to the keys; tests that pause also set front->gameManager
    // themselves.
    void SetUp() override {
        LoadRun([this](Scene& scene) {
            RunKeys& keys = scene.Create("Keys").AddComponent<RunKeys>();
            keys.activeCar = front;
        });
        PlaceCar(Vec3::zero);
        Step();
    }
    void Press(KeyCode key, bool down) {
        down ? Input::state().KeyDown(key) : Input::state().KeyUp(key);
        Step();
    }
};

TEST_F(RunKeysTest, EscapePausesTheCarFrontsRunAndResumesItFromThePausePanel) {
    front->gameManager = gm;
    Press(KeyCode::Escape, true);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(pauseUI->activeSelf());
    // The key is released in between, so the second press counts as a new one.
    Press(KeyCode::Escape, false);
    Press(KeyCode::Escape, true);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(pauseUI->activeSelf());
}

TEST_F(RunKeysTest, TheGamepadsStartButtonPausesAndItsBoostButtonBoosts) {
    front->gameManager = gm;
    car->boostAmount = 1.0f;
    Input::state().GamepadConnected(true);
    Input::state().GamepadButtonChanged(GamepadButton::West, true);
    Step();
    EXPECT_TRUE(car->boosting);
    // West is still held when Start goes down, so the pause has to work during a boost.
    Input::state().GamepadButtonChanged(GamepadButton::Start, true);
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(pauseUI->activeSelf());
}

TEST_F(RunKeysTest, TheGamepadsTriggersHoldThePedalsItsAHoldsTheHandBrakeAndItsStickSteers) {
    InputState& pad = Input::state();
    pad.GamepadConnected(true);
    pad.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.8f);
    pad.GamepadButtonChanged(GamepadButton::South, true);
    pad.GamepadAxisMoved(GamepadAxis::LeftX, -0.6f);
    Step();
    EXPECT_TRUE(car->moving);
    EXPECT_TRUE(car->handBraking);
    // The stick's -0.6 loses the dead zone and is rescaled with its sign kept: (0.6 - 0.2) / (1 -
    // 0.2) = 0.5.
    EXPECT_NEAR(car->padSteer, -0.5f, 1e-5f) << "past the dead zone of 0.2, stretched to 0..1";
    // At 0.1 the right trigger counts as released, while the left one at 0.9 holds the brake.
    pad.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.1f);
    pad.GamepadAxisMoved(GamepadAxis::LeftTrigger, 0.9f);
    pad.GamepadButtonChanged(GamepadButton::South, false);
    pad.GamepadAxisMoved(GamepadAxis::LeftX, 0.1f);
    Step();
    EXPECT_FALSE(car->moving);
    EXPECT_TRUE(car->braking);
    EXPECT_FALSE(car->handBraking);
    EXPECT_EQ(car->padSteer, 0.0f) << "inside the dead zone the stick is centred";
    // Unplugged with the left trigger still at 0.9, so the brake can only be let go because of the
    // disconnection.
    pad.GamepadConnected(false);
    Step();
    EXPECT_FALSE(car->braking) << "a pad pulled out lets go of the brake";
}

// The keys use flags separate from the on-screen arrows, so releasing one can't cancel the other.
TEST_F(RunKeysTest, KeysHoldThePedalAndSteerThroughTheKeyPathWhileDown) {
    Press(KeyCode::UpArrow, true);
    Press(KeyCode::A, true);
    EXPECT_TRUE(car->moving);
    EXPECT_TRUE(car->keyLeft);
    EXPECT_FALSE(car->steerLeft) << "the on-screen arrow stays free";
    Press(KeyCode::UpArrow, false);
    Press(KeyCode::A, false);
    EXPECT_FALSE(car->moving);
    EXPECT_FALSE(car->keyLeft);
}
}  // namespace
