// Every screen and panel a player meets, at three window sizes: no two visible controls of
// different panels overlap, no text runs into another or out of its box, and an open panel
// leaves nothing under it that the pointer can reach.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "content/autopilot/RewardPilot.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/TestDriveScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "support/LayoutCheck.h"
#include "support/Pointer.h"
#include "support/Screenshots.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"

namespace {
constexpr const char* kWelcome = "Tutorial Canvas/Tutorial Panel/Card";
constexpr const char* kStart = "Tutorial Canvas/Tutorial Panel/Card/Start";

class LayoutTest : public WorldFixture {
protected:
    LayoutTest() {
        Prefs::UseMemory();
        Prefs::DeleteAll();
        // The local promotional card stands in for the rewarded advert.
        AppSettings::Set("ad_rewarded_unit", "local-rewarded");
        SceneManager::ClearRegistry();
        RegisterContent();
        InstallSystems(world, {.net = false, .notifications = false});
        shots.Attach(world);
        // Frames here are stepped, not timed: a frame-rate reading would show no real rate.
        if (shots.enabled()) Prefs::SetInt("_show_fps_save", 1);
        UseWindow(kWindowSizes[0]);
    }
    ~LayoutTest() override { UseWindow(kWindowSizes[0]); }

    /// The layout of the screen as it stands, at every window size; a picture at the first.
    void ExpectClean(const std::string& state) {
        ExpectCleanAtEverySize(scene(), state);
        shots.Take(world, state);
    }

    /// An open panel is modal: every control the pointer reaches lies inside `panel`, and the
    /// screen is dimmed once, as under any other panel, not once more for each panel under it.
    void ExpectModal(const std::string& state, const char* panel) {
        GameObject* root = GameObject::Find(panel);
        ASSERT_NE(root, nullptr) << panel;
        const LayoutCheck check(scene());
        const std::vector<std::string> dims = check.Dims();
        EXPECT_LE(dims.size(), 1u) << state << ": dimmed " << dims.size() << " times, by "
                                   << ::testing::PrintToString(dims);
        for (const LayoutElement& control : check.controls()) {
            bool inside = false;
            for (GameObject* g = control.object; g && !inside; g = g->parentObject()) inside = g == root;
            EXPECT_TRUE(inside || !check.Reachable(control))
                << state << ": " << PathOf(*control.object) << " is reachable under " << panel;
        }
    }

    /// Nothing behind `card` shows cut in half by its edge, at every window size.
    void ExpectNothingCut(const std::string& state, const char* card) {
        GameObject* plate = GameObject::Find(card);
        ASSERT_NE(plate, nullptr) << card;
        ExpectNoLinesAtEverySize(state, [&] { return LayoutCheck(scene()).LabelsCutBy(*plate); });
    }

    /// How far across `element` stands from the middle of `card`, in canvas units.
    static float OffCentre(const char* element, const char* card) {
        GameObject* e = GameObject::Find(element);
        GameObject* c = GameObject::Find(card);
        if (!e || !c) {
            ADD_FAILURE() << (e ? card : element) << " is not up";
            return 0.0f;
        }
        return e->GetComponent<RectTransform>()->rect().center().x -
               c->GetComponent<RectTransform>()->rect().center().x;
    }

    /// The first level with the autopilot at the wheel.
    void DriveTheFirstLevel() {
        Prefs::SetInt("is_player_new_t2", 1);
        AppSettings::Set("autopilot", "1");
        FlowPilot::Reset();
        Random::InitState(7);
        ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    }
    /// The pilots let go: what follows is left to the test.
    static void TakeOverFromThePilots() {
        for (auto* pilot : FindObjectsOfType<FlowPilot>()) pilot->SetEnabled(false);
        for (auto* pilot : FindObjectsOfType<RewardPilot>()) pilot->SetEnabled(false);
        AppSettings::Set("autopilot", "0");
    }

    /// The first level driven by the autopilot to the finish; the result panels are then left to
    /// the test.
    void WinTheFirstLevel(float secondsIn = 0.0f, const std::function<void()>& midRun = {}) {
        DriveTheFirstLevel();
        if (midRun) {
            StepSeconds(secondsIn);
            midRun();
        }
        GameManager* run = FindObjectOfType<GameManager>();
        ASSERT_NE(run, nullptr);
        for (int i = 0; i < 60 * 90 && !run->isGameWon && !run->isGameOver; ++i) Step();
        ASSERT_TRUE(run->isGameWon);
        TakeOverFromThePilots();
    }

    void OpenGarage(bool returning) {
        if (returning) Prefs::SetInt("is_player_new_t2", 1);
        ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
        StepSeconds(0.5f);
    }

    Pointer pointer{world};
    Screenshots shots;
};

TEST_F(LayoutTest, GarageScreensAndPanels) {
    OpenGarage(true);
    ExpectClean("garage");

    struct Panel {
        const char* state;
        const char* open;
        const char* panel;
        const char* close;
    };
    const Panel panels[] = {
        {"settings-garage", "Garage UI/Main Screen/Settings", "Settings UI", "Card/Close"},
        {"level-select", "Garage UI/Main Screen/Play", "Level Select", "Back"},
        {"play-modes", "Garage UI/Main Screen/Unlock Game UI/Modes", "Play Modes", "Back"},
        {"customization", "Garage UI/Main Screen/Customize", "Customization", "Back"},
        {"upgrades", "Garage UI/Main Screen/Upgrades", "Car 1 Upgrades", "Back"},
        {"play-panel", "Garage UI/Main Screen/Cars", "Car Screen", "Back"},
    };
    for (const Panel& p : panels) {
        ASSERT_TRUE(pointer.Press(p.open)) << p.state;
        Step();
        ExpectClean(p.state);
        ExpectModal(p.state, p.panel);
        GameObject* panel = GameObject::Find(p.panel);
        ASSERT_NE(panel, nullptr) << p.panel;
        Transform* close = panel->transform().Find(p.close);
        ASSERT_NE(close, nullptr) << p.close;
        ASSERT_TRUE(pointer.Press(*close->gameObject().GetComponent<Button>())) << p.state;
        Step();
    }
}

// A run of the first level with the autopilot at the wheel: the HUD mid-run, the pause panel,
// then the finish with its panels one after another as the player meets them.
TEST_F(LayoutTest, RunHudPauseAndTheWinPanels) {
    WinTheFirstLevel(11.0f, [&] {
        ExpectClean("run-mid-drift");
        ASSERT_TRUE(pointer.Press("HUD/Pause Button"));
        ExpectClean("pause");
        ExpectModal("pause", "Pause UI");
        ExpectNothingCut("pause", "Run Panels/Pause UI/Card");
        ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Settings"));
        ExpectClean("settings-pause");
        ExpectModal("settings-pause", "Settings UI");
        ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Settings UI/Card/Display/Camera/Classic"));
        ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Settings UI/Card/Close"));
        ASSERT_TRUE(pointer.Press("Run Panels/Pause UI/Card/Resume"));
        StepSeconds(3.0f);
        ExpectClean("run-classic-camera");
    });
    // The last gate's pay is still up as the card comes.
    ExpectNothingCut("finish", "Run Panels/Game Win UI/Card");
    StepSeconds(1.5f);
    ExpectClean("win-panel");
    ExpectModal("win-panel", "Game Win UI");
    ExpectNothingCut("win-panel", "Run Panels/Game Win UI/Card");
    ASSERT_TRUE(pointer.Press("Run Panels/Game Win UI/Card/Double Money"));
    StepSeconds(0.5f);
    ExpectClean("advert-card");
    ExpectModal("advert-card", "Advert overlay");
    ExpectNothingCut("advert-card", "Advert overlay/Card");
    StepSeconds(6.0f);
    ExpectClean("win-double-money");
    ASSERT_TRUE(pointer.Press("Run Panels/Game Win UI/Card/Collect Double"));
    StepSeconds(6.5f);
    ExpectClean("win-received");
    ExpectModal("win-received", "Recived Panel");
    ExpectNothingCut("win-received", "Reward Panels/Recived Panel/Card");
    EXPECT_EQ(GameObject::Find("Run Panels/Game Win UI/Card"), nullptr) << "one card at a time";
    ASSERT_TRUE(pointer.Press("Reward Panels/Recived Panel/Card/Close"));
    EXPECT_NE(GameObject::Find("Run Panels/Game Win UI/Card"), nullptr);
}

// The double money left alone runs out: its marker over the first stage.
TEST_F(LayoutTest, WinPanelAfterTheTimeOut) {
    WinTheFirstLevel();
    StepSeconds(8.0f);
    ExpectClean("win-time-out");
}

// A run that picked up a money bag and then stood still: the bag offer first, in the game-over
// card's place, then the game-over card once the offer is declined.
TEST_F(LayoutTest, GameOverPanelAfterTheBagOffer) {
    Prefs::SetInt("is_player_new_t2", 1);
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    StepSeconds(0.5f);
    ASSERT_TRUE(pointer.Press(kStart));
    GameManager* run = FindObjectOfType<GameManager>();
    ASSERT_NE(run, nullptr);
    run->OnMoneyBagCollect();
    for (int i = 0; i < 60 * 60 && !run->isGameOver; ++i) Step();
    ASSERT_TRUE(run->isGameOver);
    StepSeconds(1.0f);
    ExpectClean("game-over-bags");
    ExpectModal("game-over-bags", "Collect Money Bag UI");
    ExpectNothingCut("game-over-bags", "Run Panels/Collect Money Bag UI/Card");
    EXPECT_EQ(GameObject::Find("Run Panels/Game Over UI/Card"), nullptr) << "one card at a time";
    ASSERT_TRUE(pointer.Press("Run Panels/Collect Money Bag UI/Card/No Thanks"));
    StepSeconds(3.0f);
    ExpectClean("game-over");
    ExpectModal("game-over", "Game Over UI");
    ExpectNothingCut("game-over", "Run Panels/Game Over UI/Card");
}

// A spike mid-drift: the retry window dims the run and takes the pointer like the pause card,
// and cuts no HUD label; left to run out, it gives way to the game-over card, whose buttons the
// pointer reaches.
TEST_F(LayoutTest, TheRetryWindowAfterASpikeAndTheGameOverWhenItRunsOut) {
    DriveTheFirstLevel();
    StepSeconds(11.0f);
    TakeOverFromThePilots();
    GameManager* run = FindObjectOfType<GameManager>();
    ASSERT_NE(run, nullptr);
    // What the car's spike contact calls.
    run->RetryGameOver();
    Step();
    ExpectClean("retry");
    ExpectModal("retry", "Retry UI");
    ExpectNothingCut("retry", "Run Panels/Retry UI/Card");
    StepSeconds(2.5f);
    ASSERT_TRUE(run->isGameOver);
    EXPECT_EQ(run->GDiscriptionTxt->text, "dead XP");
    ExpectModal("game-over-dead", "Game Over UI");
    EXPECT_TRUE(pointer.Press("Run Panels/Game Over UI/Card/Try Again"));
}

// The second car's page, not bought yet: its buy panel over the drive button.
TEST_F(LayoutTest, TheSecondCarsBuyPanel) {
    OpenGarage(true);
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Cars"));
    ASSERT_TRUE(pointer.Press("Garage UI/Car Screen/Car 1/Card/Next"));
    ExpectClean("play-panel-coupe");
    ExpectModal("play-panel-coupe", "Car Screen");
}

TEST_F(LayoutTest, ALockedLevelSaysWhatOpensIt) {
    OpenGarage(true);
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Play"));
    EXPECT_FALSE(pointer.Press("Garage UI/Level Select/Levels 1/Level 4"));
    ASSERT_TRUE(pointer.Press("Garage UI/Level Select/Levels 1/Level 4/Locked"));
    GameObject* hint = GameObject::Find("Garage UI/Level Select/Locked Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponent<Text>()->text, "Win level 3 to open level 4");
    ExpectClean("level-select-locked");
}

TEST_F(LayoutTest, TestDriveHud) {
    ASSERT_TRUE(world.LoadSceneNow(kTestDriveScene));
    StepSeconds(1.0f);
    ExpectClean("testdrive");
}

// The test drive's panels are modal like the level's: each dims the arena, takes the pointer from
// the controls and the pause button, and cuts no HUD label, with the keyboard's controls and with
// the touch ones.
TEST_F(LayoutTest, TheTestDrivesPauseCard) {
    for (const char* name : {kTestDriveScene, kTestDriveTouchScene}) {
        const std::string state = std::string(name) + "-pause";
        ASSERT_TRUE(world.LoadSceneNow(name));
        StepSeconds(3.0f);
        ASSERT_TRUE(pointer.Press("HUD/Pause Button")) << name;
        ExpectClean(state);
        ExpectModal(state, "Pause Panel");
        ExpectNothingCut(state, "HUD/Pause Panel/Card");
        ASSERT_TRUE(pointer.Press("HUD/Pause Panel/Card/Resume")) << name;
        EXPECT_TRUE(pointer.Press("HUD/Pause Button")) << name << ": the run goes on";
    }
}

// Driven into the spike strip: the retry window, then the game-over card once it runs out.
TEST_F(LayoutTest, TheTestDrivesRetryWindowAndGameOver) {
    ASSERT_TRUE(world.LoadSceneNow(kTestDriveScene));
    StepSeconds(3.0f);
    GameManager* run = FindObjectOfType<GameManager>();
    CarSystem* car = FindObjectOfType<ActiveCar>()->GetCar();
    ASSERT_TRUE(run && car);
    // Lined up with the strip, 15 m short of it.
    car->transform().SetPosition({32.0f, 0.8f, -40.0f});
    Input::state().KeyDown(KeyCode::W);
    for (int frame = 0; frame < 60 * 10 && !run->RetryUI->activeSelf(); ++frame) Step();
    Input::state().KeyUp(KeyCode::W);
    ASSERT_TRUE(run->RetryUI->activeSelf()) << "spiked";
    ExpectClean("testdrive-retry");
    ExpectModal("testdrive-retry", "Retry Window");
    ExpectNothingCut("testdrive-retry", "HUD/Retry Window/Card");
    StepSeconds(2.5f);
    ASSERT_TRUE(run->isGameOver);
    ExpectClean("testdrive-game-over");
    ExpectModal("testdrive-game-over", "Game Over Panel");
    ExpectNothingCut("testdrive-game-over", "HUD/Game Over Panel/Card");
    EXPECT_TRUE(pointer.Press("HUD/Game Over Panel/Card/Again"));
}

// A new player's car wrecked in the test drive is patched up on a modal card.
TEST_F(LayoutTest, TheTestDrivesRevivePanel) {
    ASSERT_TRUE(world.LoadSceneNow(kTestDriveScene));
    StepSeconds(3.0f);
    CarSystem* car = FindObjectOfType<ActiveCar>()->GetCar();
    ASSERT_NE(car, nullptr);
    // What a hit that takes the last of the car's health calls.
    car->CrashSystem.Damage(1000.0f);
    Step();
    ExpectClean("testdrive-revive");
    ExpectModal("testdrive-revive", "Revive Panel");
    ExpectNothingCut("testdrive-revive", "HUD/Revive Panel/Card");
    ASSERT_TRUE(pointer.Press("HUD/Revive Panel/Card/Go On"));
    EXPECT_TRUE(pointer.Press("HUD/Pause Button")) << "the run goes on";
}

// A new player's first level: the welcome with the gift over the frozen start, then the stunt
// panel at its trigger. Each dims the run behind it, takes the pointer and cuts no HUD label.
TEST_F(LayoutTest, TheFirstLevelsTutorialPanels) {
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    StepSeconds(0.5f);
    ExpectClean("tutorial-level");
    ExpectModal("tutorial-level", "Tutorial Panel");
    ExpectNothingCut("tutorial-level", kWelcome);
    EXPECT_GT(OffCentre(kStart, kWelcome), 100.0f) << "beside the gift";
    ASSERT_TRUE(pointer.Press("Tutorial Canvas/Tutorial Panel/Card/New Player/Gift/Collect"));
    ExpectClean("tutorial-level-gift-paid");
    EXPECT_NEAR(OffCentre(kStart, kWelcome), 0.0f, 1.0f) << "alone once the gift is paid";
    ASSERT_TRUE(pointer.Press(kStart));

    Input::state().KeyDown(KeyCode::UpArrow);
    for (int frame = 0; frame < 60 * 20 && !GameObject::Find("Tutorial Canvas/Stunt Tutorial Panel"); ++frame)
        Step();
    Input::state().KeyUp(KeyCode::UpArrow);
    ExpectClean("tutorial-stunt");
    ExpectModal("tutorial-stunt", "Stunt Tutorial Panel");
    ExpectNothingCut("tutorial-stunt", "Tutorial Canvas/Stunt Tutorial Panel/Card");
}

// A returning player's welcome has the one button, in the middle of its card.
TEST_F(LayoutTest, TheFirstLevelsWelcomeBack) {
    Prefs::SetInt("is_player_new_t2", 1);
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    StepSeconds(0.5f);
    ExpectClean("tutorial-level-returning");
    ExpectModal("tutorial-level-returning", "Tutorial Panel");
    ExpectNothingCut("tutorial-level-returning", kWelcome);
    EXPECT_NEAR(OffCentre(kStart, kWelcome), 0.0f, 1.0f);
}

TEST_F(LayoutTest, WelcomeForANewPlayer) {
    OpenGarage(false);
    ExpectClean("tutorial-garage");
    ExpectModal("tutorial-garage", "Menu Tutorial");
}
// PLAY and its longest label, while an upgrade of the shown car runs.
TEST_F(LayoutTest, TheGarageWhileAnUpgradeRuns) {
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    Prefs::SetString("UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t", "4000000000");
    OpenGarage(true);
    ExpectClean("garage-upgrading");
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Upgrades"));
    Step();
    ExpectClean("upgrades-upgrading");
}
}  // namespace
