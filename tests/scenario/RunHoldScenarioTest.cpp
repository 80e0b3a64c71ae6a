// The start of a run and the panels over it, in the real level scene, pressed as a player does:
// the start count holds game time and the idle watch; pausing (Escape or the pause button) does
// nothing over a tutorial, the count, the result panels, an advert or the test drive's revive
// card, and the run never moves on behind one of them.
#include <gtest/gtest.h>

#include <functional>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/scenes/TestDriveScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "support/Pointer.h"
#include "support/WorldFixture.h"

namespace {
class RunHoldScenarioTest : public WorldFixture {
protected:
    RunHoldScenarioTest() {
        static const bool registered = (RegisterContent(), true);
        (void)registered;
        Prefs::UseMemory();
        Prefs::DeleteAll();
        AppSettings::Set("ad_rewarded_unit", "local-rewarded");
        ads = InstallSystems(world, {.advertPresenter = false, .net = false, .notifications = false}).ads;
    }

    void LoadLevel(int index) {
        Prefs::SetInt("LastLevel", index);
        Random::InitState(5);
        ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
        Step();
        run = FindObjectOfType<GameManager>();
        car = FindObjectOfType<ActiveCar>()->GetCar();
    }
    void Tap(KeyCode key) {
        Input::state().KeyDown(key);
        Step();
        Input::state().KeyUp(key);
        Step();
    }
    // Escape and the HUD's pause button, as a player tries both; a modal result panel covers the
    // button.
    void TryToPause(bool buttonCovered = false) {
        Tap(KeyCode::Escape);
        EXPECT_NE(static_cast<bool>(Pointer(world).Press("HUD/Pause Button")), buttonCovered);
    }
    // Two seconds in which neither game time nor the car may move, and no pause panel opens; a
    // modal panel (the tutorials) covers the pause button.
    void ExpectHeld(const char* what, bool pauseCovered = false) {
        SCOPED_TRACE(what);
        const double gameTime = Time::time;
        const Vector3 at = car->carRB->position();
        TryToPause(pauseCovered);
        StepSeconds(2.0f);
        EXPECT_FALSE(run->PauseUI->activeSelf());
        EXPECT_EQ(Time::time, gameTime);
        EXPECT_LT(glm::distance(car->carRB->position(), at), 1e-3f);
    }
    // Steps until `done` or 30 s of frames have passed; a stuck run fails instead of hanging.
    ::testing::AssertionResult StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1800; ++frame) {
            if (done()) return ::testing::AssertionSuccess();
            Step();
        }
        return ::testing::AssertionFailure() << "still waiting after 30 s";
    }
    GameObject* Count() const { return GameObject::Find("HUD/Start Count"); }

    AdSystem* ads = nullptr;
    GameManager* run = nullptr;
    CarSystem* car = nullptr;
};

TEST_F(RunHoldScenarioTest, TheStartCountHoldsGameTimeOnceTheCarHasSettledAndTheIdleWatchStartsAfterIt) {
    LoadLevel(1);
    ASSERT_TRUE(StepUntil([this] { return Count() != nullptr; }));
    EXPECT_TRUE(car->canCheckForGround) << "the car settles on the track before the count";
    EXPECT_EQ(Count()->GetComponent<Text>()->text, "3");
    ExpectHeld("the count");
    EXPECT_EQ(Count()->GetComponent<Text>()->text, "1");
    ASSERT_TRUE(StepUntil([this] { return run->startCounted; }));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Count()->GetComponent<Text>()->text, "GO!");

    const double go = Time::time;
    ASSERT_TRUE(StepUntil([this] { return run->isGameOver; }));
    EXPECT_EQ(run->GDiscriptionTxt->text, "Too late!");
    EXPECT_NEAR(Time::time - go, run->afkTime, 0.05) << "idling counts from the end of the count";
}

TEST_F(RunHoldScenarioTest, PausingOverEveryPanelDoesNothingAndTheRunNeverMovesBehindOne) {
    LoadLevel(0);
    Pointer pointer(world);
    // The first level's welcome, then the count.
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("Tutorial Canvas/Tutorial Panel") != nullptr; }));
    ExpectHeld("the welcome", true);
    ASSERT_TRUE(pointer.Press("Tutorial Canvas/Tutorial Panel/Card/Start"));
    ASSERT_TRUE(StepUntil([this] { return Count() != nullptr; }));
    ExpectHeld("the count");

    // Away on the keyboard, into the stunt tutorial's trigger.
    ASSERT_TRUE(StepUntil([this] { return run->startCounted; }));
    Input::state().KeyDown(KeyCode::UpArrow);
    for (int frame = 0; frame < 600 && !GameObject::Find("Tutorial Canvas/Stunt Tutorial Panel"); ++frame)
        Step();
    Input::state().KeyUp(KeyCode::UpArrow);
    ExpectHeld("the stunt tutorial", true);
    ASSERT_TRUE(pointer.Press("Tutorial Canvas/Stunt Tutorial Panel/Card/Got It"));
    EXPECT_EQ(Time::timeScale, 1.0f);

    // Standing still ends the run; the game-over panel keeps its buttons.
    ASSERT_TRUE(StepUntil([this] { return run->isGameOver; }));
    TryToPause(true);
    EXPECT_FALSE(run->PauseUI->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f) << "the result panel runs on game time";

    // The doubled money's advert holds the run until it is over.
    for (int frame = 0; frame < 600 && !ads->isShowing(); ++frame) {
        Step();
        Button& doubled = *run->Money2xSystem.GOutUI->parentObject()->GetComponent<Button>();
        if (doubled.isActiveAndEnabled() && doubled.interactable) {
            ASSERT_TRUE(pointer.Press(doubled));
        }
    }
    ASSERT_TRUE(ads->isShowing());
    TryToPause(true);
    EXPECT_FALSE(run->PauseUI->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
    ASSERT_TRUE(StepUntil([this] { return !ads->isShowing(); }));
    Step();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(run->PauseUI->activeSelf());
    EXPECT_TRUE(pointer.Press("Run Panels/Game Over UI/Card/Try Again"))
        << "nothing lies over the game-over panel's buttons";
}

TEST_F(RunHoldScenarioTest, PausingOverTheWinPanelDoesNothing) {
    LoadLevel(1);
    ASSERT_TRUE(StepUntil([this] { return run->startCounted; }));
    for (int frame = 0; frame < 120 && !run->isGameWon; ++frame) {
        car->carRB->transform().SetPosition(run->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
        Step();
    }
    ASSERT_TRUE(run->isGameWon);
    TryToPause(true);
    EXPECT_FALSE(run->PauseUI->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(Pointer(world).Press("Run Panels/Game Win UI/Card/Next"));
}
// A new player's car wrecked in the test drive: the revive card holds the run until "Go on".
TEST_F(RunHoldScenarioTest, PausingOverTheTestDrivesReviveCardDoesNothing) {
    ASSERT_TRUE(world.LoadSceneNow(kTestDriveScene));
    StepSeconds(3.0f);
    run = FindObjectOfType<GameManager>();
    car = FindObjectOfType<ActiveCar>()->GetCar();
    // What a hit that takes the last of the car's health calls.
    car->CrashSystem.Damage(1000.0f);
    Step();
    ASSERT_TRUE(car->CrashSystem.RevivePanel->activeSelf());
    ExpectHeld("revive card", true);
    ASSERT_TRUE(Pointer(world).Press("HUD/Revive Panel/Card/Go On"));
    EXPECT_EQ(Time::timeScale, 1.0f);
}
}  // namespace
