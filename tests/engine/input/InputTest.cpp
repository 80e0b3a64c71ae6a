/*
 * Feeds raw key, mouse, finger and gamepad events into the shared input state and checks what the
 * static Input queries answer. Device events take effect when the world steps a frame, so the
 * tests send events, call Step and then read. On-screen axes and buttons are different: they are
 * set through Input itself and can be read at once. Default frames last 1/60 s, and the expected
 * glide values follow from that.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/WorldFixture.h"

namespace {
class InputTest : public WorldFixture {
protected:
    // The system joins the world before any test steps, so that each Step also carries the input
    // state through one frame.
    InputTest() { world.AddSystem(std::make_unique<InputSystem>()); }
    InputState& in = Input::state();
};

TEST_F(InputTest, KeyboardAxisGlidesAndSnapsBackOnReversal) {
    in.KeyDown(KeyCode::D);
    Step(10);  // 3 per second for 1/6 s
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Thirty frames at 3 per second would reach 1.5; the axis stops at 1.
    Step(20);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    in.KeyUp(KeyCode::D);
    Step(10);
    // Release glides back at the same rate: 1 - 3 x 1/6 = 0.5. The raw axis has no such glide.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);

    // The other way jumps through zero at once instead of gliding back first.
    in.KeyDown(KeyCode::LeftArrow);
    Step();
    // One frame from zero: 3 x 1/60 = 0.05, to the left. Gliding down from 0.5 would still give a
    // positive 0.45.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputTest, ArrowsAndWasdFeedTheSameAxes) {
    struct Case {
        KeyCode key;
        const char* axis;
        float raw;
    };
    for (Case c : {Case{KeyCode::W, "Vertical", 1}, Case{KeyCode::UpArrow, "Vertical", 1},
                   Case{KeyCode::S, "Vertical", -1}, Case{KeyCode::DownArrow, "Vertical", -1},
                   Case{KeyCode::A, "Horizontal", -1}, Case{KeyCode::RightArrow, "Horizontal", 1}}) {
        in.KeyDown(c.key);
        Step();
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw) << c.axis;
        in.KeyUp(c.key);
        // Long enough for the axis to settle at zero, so that the next key on the same axis starts
        // from rest.
        Step(30);
        EXPECT_EQ(Input::GetAxis(c.axis), 0.0f) << c.axis;
    }
}

TEST_F(InputTest, KeyAndButtonEdgesLastOneFrame) {
    in.KeyDown(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // Space is bound to both Jump and Handbrake, so a single key answers under two names.
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Handbrake"));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetButton("Jump"));
    in.KeyUp(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // A tap shorter than a frame still shows as pressed and released in that frame.
    in.KeyDown(KeyCode::Space);
    in.KeyUp(KeyCode::Space);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The key is already up again, but it still counts as held for this one frame, so code that
    // polls GetKey does not miss the tap.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, MouseActsAsTouchZeroThroughItsPhases) {
    in.MouseButton(0, true, {100, 200});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    in.MouseMove({130, 190});
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The movement since the previous frame: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(t.deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 190));

    in.MouseButton(0, false, {130, 190});
    Step();
    // The touch stays in the list for one more frame to show its Ended phase, and is gone in the
    // next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    // Moving without the button pressed is no touch; other buttons are no touch either.
    in.MouseMove({10, 10});
    in.MouseButton(1, true, {10, 10});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, FingersGetTheLowestFreeIdAndTheMouseStandsBackForThem) {
    in.FingerDown(501, {10, 10});
    in.FingerDown(502, {20, 20});
    in.MouseButton(0, true, {30, 30});
    Step();
    // The mouse button is down as well, but makes no third touch while fingers are on the screen.
    ASSERT_EQ(Input::touchCount(), 2);
    // The device's own numbers, 501 and 502, are mapped to small ids starting at zero.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    in.FingerUp(501, {10, 10});
    // The first frame shows the finger as Ended; the second drops it, which frees id 0.
    Step(2);
    in.FingerDown(503, {40, 40});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list keeps the order of landing, not of ids: finger 502 has moved up to index 0 and
    // keeps id 1, while the new finger at index 1 takes the free id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    // A finger that lands and lifts between two frames is still seen beginning, then ending.
    in.FingerDown(504, {50, 50});
    in.FingerUp(504, {55, 50});
    Step();
    // Index 2, because fingers 502 and 503 are still down. Its lift is held back for a frame, so
    // no phase is lost.
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Ended);
}

TEST_F(InputTest, LosingFocusReleasesKeysAndCancelsTouches) {
    in.KeyDown(KeyCode::W);
    in.FingerDown(7, {5, 5});
    Step();
    in.FocusLost();
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    // Canceled and not Ended, so game code can tell an interrupted touch from a real lift.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, VirtualAxesAndButtonsJoinTheNamedOnes) {
    Input::SetVirtualAxis("Horizontal", 0.4f);
    Step();
    // An on-screen value counts in full at once; a key would have glided only to 0.05 in this
    // frame.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0.4f);

    // Whichever source is further from zero wins; the on-screen value alone is still there.
    in.KeyDown(KeyCode::A);
    Step(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetVirtualAxis("Horizontal"), 0.4f);

    Input::SetVirtualAxis("Steer", -0.7f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Steer"), -0.7f);

    // On-screen controls run inside the frame: their edges show in the frame they happen.
    Input::SetVirtualButton("Boost", true);
    EXPECT_TRUE(Input::GetButtonDown("Boost"));
    Step();
    EXPECT_FALSE(Input::GetButtonDown("Boost"));
    EXPECT_TRUE(Input::GetButton("Boost"));
    Input::SetVirtualButton("Boost", false);
    EXPECT_TRUE(Input::GetButtonUp("Boost"));
    EXPECT_FALSE(Input::GetButton("Boost"));
}

TEST_F(InputTest, UnknownNamesReadZeroAndAreLoggedOnce) {
    // Asked twice on purpose: both reads give zero, but the log count below must stay at 1.
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_EQ(log.Count("Input axis Throttle is not set up"), 1);
    EXPECT_EQ(log.Count("Input button Fire is not set up"), 1);
}

TEST_F(InputTest, GamepadSticksAndTriggersFeedTheAxes) {
    struct Case {
        GamepadAxis axis;
        float value;
        const char* name;
        float expected;
    };
    // Beyond the dead zone the range is stretched so that full tilt still gives 1. An input of 0.6
    // giving 0.5 fits a zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    for (Case c : {Case{GamepadAxis::LeftX, 0.1f, "Horizontal", 0.0f},  // inside the dead zone
                   Case{GamepadAxis::LeftX, -1.0f, "Horizontal", -1.0f},
                   Case{GamepadAxis::LeftX, 0.6f, "Horizontal", 0.5f},
                   Case{GamepadAxis::RightTrigger, 1.0f, "Vertical", 1.0f},
                   Case{GamepadAxis::RightTrigger, 1.0f, "Pedal", 1.0f},
                   Case{GamepadAxis::LeftTrigger, 1.0f, "Vertical", -1.0f},
                   Case{GamepadAxis::LeftTrigger, 1.0f, "Brake", 1.0f}}) {
        in.GamepadAxisMoved(c.axis, c.value);
        Step();
        EXPECT_NEAR(Input::GetAxis(c.name), c.expected, 1e-5f) << c.name << " " << c.value;
        // Back to rest before the next case; the two triggers pull Vertical in opposite
        // directions, so one left pressed would disturb the other.
        in.GamepadAxisMoved(c.axis, 0.0f);
    }
    in.GamepadButtonChanged(GamepadButton::West, true);
    in.GamepadButtonChanged(GamepadButton::South, true);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Boost"));
    EXPECT_TRUE(Input::GetButton("Handbrake"));
    // No release event comes from a pad that is gone, so disconnecting has to let go of the
    // buttons it held.
    in.GamepadConnected(false);
    Step();
    EXPECT_FALSE(Input::GetButton("Boost"));
}

TEST_F(InputTest, MouseXIsTheFramesMotion) {
    // The first move only sets a known starting point; the Step after it uses up its motion.
    in.MouseMove({100, 100});
    Step();
    in.MouseMove({120, 100});
    in.MouseMove({150, 90});
    Step();
    // Both moves of the frame add up: 20 + 30 = 50 pixels across and -10 in y, each scaled by 0.1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    Step();
    // Without new motion the axis is zero at once; it does not glide back as the key axes do.
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}
}  // namespace
