#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/SteeringWheel.h"

namespace {
TEST_F(UiTest, SteeringWheelFeedsHorizontalAndSpringsBack) {
    SteeringWheel* wheel = nullptr;
    Load([&](Scene& s) {
        // Centre at (300, 300), radius 100.
        wheel = MakeElement<SteeringWheel>(s, MakeCanvas(s), "Wheel", {200, 200}, {200, 200})
                    .GetComponent<SteeringWheel>();
        wheel->maxAngle = 180.0f;
        wheel->returnSpeed = 90.0f;
    });
    Press({300, 390});  // the top of the wheel
    Drag({390, 300});   // a quarter turn clockwise
    EXPECT_NEAR(wheel->angle(), 90.0f, 1e-3f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    Drag({300, 210});  // on to the bottom
    Drag({210, 300});  // and on past the lock, which holds it at 180
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-4f);
    Drag({300, 210});  // back down to the bottom: turning back from the lock
    EXPECT_NEAR(wheel->angle(), 90.0f, 1e-3f);

    Release({300, 210});
    StepSeconds(0.5f);  // 90 degrees a second back to the centre
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.25f, 0.01f);
    StepSeconds(0.6f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(wheel->angle(), 0.0f);
}

TEST_F(UiTest, SnapArrowsSetTheAxisAtOnceAndHoldButtonsHoldVirtualButtons) {
    OnScreenButton *left = nullptr, *right = nullptr, *boost = nullptr;
    Load([&](Scene& s) {
        GameObject& c = MakeCanvas(s);
        left = MakeElement<OnScreenButton>(s, c, "Left", {0, 0}, {100, 100}).GetComponent<OnScreenButton>();
        right =
            MakeElement<OnScreenButton>(s, c, "Right", {200, 0}, {100, 100}).GetComponent<OnScreenButton>();
        boost =
            MakeElement<OnScreenButton>(s, c, "Boost", {400, 0}, {100, 100}).GetComponent<OnScreenButton>();
        left->axisName = right->axisName = "Horizontal";
        left->axisValue = -1.0f;
        boost->buttonName = "Boost";
    });
    std::vector<bool> boostHeld;
    boost->onHoldChanged.AddListener([&](bool h) { boostHeld.push_back(h); });

    Press({50, 50});
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    Release({50, 50});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    // Two fingers: the right arrow held while the boost button goes down and up.
    Input::state().FingerDown(1, {250, 50});
    Input::state().FingerDown(2, {450, 50});
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Boost"));
    Input::state().FingerUp(2, {450, 50});
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Boost"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    // Hiding a held control lets go of what it held.
    right->gameObject().SetActive(false);
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(boostHeld, (std::vector<bool>{true, false}));
}

TEST_F(UiTest, JoystickStaysInItsCircleAndCentresOnRelease) {
    Joystick* stick = nullptr;
    Load([&](Scene& s) {
        stick = MakeElement<Joystick>(s, MakeCanvas(s), "Stick", {0, 0}, {200, 200}).GetComponent<Joystick>();
    });
    Press({150, 100});
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.0f, 1e-5f);
    Drag({100, 500});  // far above: clamped to the rim
    EXPECT_NEAR(stick->value().y, 1.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-5f);
    Release({100, 500});
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(stick->value(), Vector2(0.0f));
}
}  // namespace
