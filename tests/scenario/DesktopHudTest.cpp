// The run's HUD on a desktop, in the real level scene: the touch controls go at the first driving
// key and come back at a click on them (not at one that a modal panel's dim takes), the HUD names
// the level and fills its progress bar as the car goes down the track.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/autopilot/DrivingLine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "support/Pointer.h"
#include "support/WorldFixture.h"

namespace {
class DesktopHudTest : public WorldFixture {
protected:
    DesktopHudTest() {
        static const bool registered = (RegisterContent(), true);
        (void)registered;
        Prefs::UseMemory();
        Prefs::DeleteAll();
        Prefs::SetInt("LastLevel", 1);
        InstallSystems(world, {.advertPresenter = false, .net = false, .notifications = false});
        Random::InitState(3);
    }

    // A left click at a point of the canvas (1280 x 720 units), as the mouse gives it.
    void ClickAt(Vector2 canvasPoint) {
        const Vector2 pixels = canvasPoint * (static_cast<float>(Screen::height) / Canvas::screenSize.y);
        Input::state().MouseButton(0, true, pixels);
        Step();
        Input::state().MouseButton(0, false, pixels);
        Step();
    }
    static Vector2 CentreOf(const char* path) {
        const Rect r = GameObject::Find(path)->GetComponent<RectTransform>()->rect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
};

TEST_F(DesktopHudTest, TouchControlsGoAtADrivingKeyAndComeBackAtAClickOnThem) {
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    Step();
    GameObject* controls = GameObject::Find("HUD/Touch Controls");
    ASSERT_NE(controls, nullptr);
    const Vector2 pedal = CentreOf("HUD/Touch Controls/Pedals/Pedal");
    const Vector2 left = CentreOf("HUD/Touch Controls/Arrow Smooth Controls/Steer Left");

    Input::state().KeyDown(KeyCode::UpArrow);
    Step();
    EXPECT_FALSE(controls->activeSelf()) << "the keyboard drives";
    Input::state().KeyUp(KeyCode::UpArrow);
    ClickAt({640.0f, 400.0f});
    EXPECT_FALSE(controls->activeSelf()) << "a click away from the controls leaves them hidden";
    ClickAt(pedal);
    EXPECT_TRUE(controls->activeSelf()) << "a click on the pedal brings them back";

    Input::state().KeyDown(KeyCode::Space);
    Step();
    Input::state().KeyUp(KeyCode::Space);
    EXPECT_FALSE(controls->activeSelf());
    ClickAt(left);
    EXPECT_TRUE(controls->activeSelf()) << "and so does one on the steering arrows";

    Input::state().GamepadConnected(true);
    Input::state().GamepadAxisMoved(GamepadAxis::LeftX, -0.9f);
    Step();
    EXPECT_FALSE(controls->activeSelf()) << "a gamepad drives too";
    Input::state().GamepadConnected(false);
}

// The pause card's dim lies over the controls' corners: a click there is the dim's, and the
// controls, which could not be pressed under it, stay hidden until one after the card is gone.
TEST_F(DesktopHudTest, AClickThatTheDimTakesLeavesTheTouchControlsHidden) {
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    Step();
    GameObject* controls = GameObject::Find("HUD/Touch Controls");
    ASSERT_NE(controls, nullptr);
    const Vector2 pedal = CentreOf("HUD/Touch Controls/Pedals/Pedal");
    Input::state().KeyDown(KeyCode::UpArrow);
    Step();
    Input::state().KeyUp(KeyCode::UpArrow);
    ASSERT_FALSE(controls->activeSelf());

    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press("HUD/Pause Button"));
    ClickAt(pedal);
    EXPECT_FALSE(controls->activeSelf()) << "under the pause card";
    ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Card/Resume"));
    ClickAt(pedal);
    EXPECT_TRUE(controls->activeSelf()) << "once the card is gone";
}

TEST_F(DesktopHudTest, TheHudNamesTheLevelAndShowsHowFarAlongTheTrackTheCarIs) {
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    StepSeconds(0.5f);
    EXPECT_EQ(GameObject::Find("HUD/Level Name")->GetComponent<Text>()->text, "Level 2");
    const Image& fill = *GameObject::Find("HUD/Track Progress/Fill")->GetComponent<Image>();
    EXPECT_LT(fill.fillAmount, 0.05f);

    // The car carried down the centre line, two metres a frame, to the finish gate.
    GameManager& run = *FindObjectOfType<GameManager>();
    Rigidbody& car = *FindObjectOfType<ActiveCar>()->GetCar()->carRB;
    const DrivingLine line = DrivingLine::FromScene();
    const float finish = line.Locate(run.transform().position(), line.length());
    float last = fill.fillAmount;
    for (float d = line.Locate(car.position(), 0.0f); d <= finish; d += 2.0f) {
        car.transform().SetPosition(line.PointAt(d) + Vector3(0.0f, 1.0f, 0.0f));
        Step();
        EXPECT_GE(fill.fillAmount, last) << d;
        last = fill.fillAmount;
        if (std::abs(d - finish * 0.5f) < 1.0f) {
            EXPECT_NEAR(fill.fillAmount, 0.5f, 0.05f);
        }
    }
    EXPECT_GT(fill.fillAmount, 0.95f) << "at the finish gate";
}
}  // namespace
