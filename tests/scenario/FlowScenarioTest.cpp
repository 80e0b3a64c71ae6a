// The scene flow over the real scenes. Three runs from a fresh profile: the autopilot presses the
// highest open level in the garage, drives, and presses next level on the win panel; afterwards
// the stored progress says level 4 is next and the level select opens levels 1 to 4 with their
// stars. The autopilot steers with the wheel, and gives the player's own steering choice back.
#include <algorithm>
#include <string>

#include "ScenarioFixture.h"
#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/GarageScene.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/util/Random.h"
#include "game/menus/ScenceManager.h"
#include "game/run/RunRecord.h"
#include "game/settings/SettingsManager.h"
#include "support/Pointer.h"

namespace {
constexpr int kRuns = 3;
/// Far more than three runs need, loads and result panels included.
constexpr float kGameSecondsCap = 600.0f;

class FlowScenarioTest : public ScenarioFixture {
protected:
    void SetUp() override {
        Random::InitState(7);
        AppSettings::Set("autopilot", "1");
        AppSettings::Set("runs", std::to_string(kRuns));
    }
};

TEST_F(FlowScenarioTest, FromAFreshProfileTheAutopilotWinsLevelsOneToThreeInARow) {
    ASSERT_TRUE(world.LoadSceneNow(DefaultSceneName()));
    ASSERT_EQ(scene().name(), kGarageScene);
    StepSeconds(kGameSecondsCap);
    ASSERT_TRUE(FlowPilot::finished()) << "runs finished: " << FlowPilot::runsFinished();
    EXPECT_TRUE(Application::quitRequested);

    const auto& runs = RunLog::Finished();
    ASSERT_EQ(runs.size(), static_cast<size_t>(kRuns));
    for (int i = 0; i < kRuns; ++i) {
        EXPECT_EQ(runs[i].outcome, "won") << "run " << i + 1 << ": " << runs[i].reason;
        EXPECT_EQ(runs[i].level, i + 1) << "levels count from 1 as the buttons do";
        EXPECT_EQ(runs[i].scene, "Levels 1");
    }

    const auto levels = LevelTable::AllLevels();
    EXPECT_EQ(Prefs::GetInt(LevelTable::kLevelOnKey, -1), 3) << "level 4 is next";
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(Prefs::GetInt(levels[i]->unlockKey, 0), i <= 3 ? 1 : 0) << levels[i]->name;

    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    ScenceManager* menu = FindObjectOfType<ScenceManager>();
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->LevelDisplay.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const LevelDisplay& d = menu->LevelDisplay[i];
        const bool open = i < 4;
        EXPECT_EQ(d.Btn->interactable, open) << levels[i]->name;
        EXPECT_EQ(d.LockedUI->activeSelf(), !open) << levels[i]->name;
        const float stars = Prefs::GetFloat(levels[i]->starKey, 0.0f);
        EXPECT_FLOAT_EQ(d.StarSlider->value(), stars) << levels[i]->name;
        if (i < 3) {
            EXPECT_GT(stars, 0.0f) << levels[i]->name << " was won with stars";
        }
    }
}

TEST_F(FlowScenarioTest, TheAutopilotLeavesThePlayersSteeringAsItFoundIt) {
    AppSettings::Set("runs", "1");
    Prefs::SetInt("is_player_new_t2", 1);
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Settings"));
    ASSERT_TRUE(pointer.Press(*FindObjectOfType<SettingsManager>()->ControlSettings.ArrowSmooth));
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Settings UI/Card/Close"));
    const int arrows = Prefs::GetInt("_control_save", -1);
    ASSERT_EQ(arrows, 0);
    StepSeconds(kGameSecondsCap);
    ASSERT_TRUE(FlowPilot::finished()) << "runs finished: " << FlowPilot::runsFinished();
    EXPECT_EQ(RunLog::Finished().at(0).outcome, "won");

    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    EXPECT_EQ(Prefs::GetInt("_control_save", -1), arrows);
}

TEST_F(FlowScenarioTest, TwentyRunsPlayEveryLevelOnceInOrderThenTheLastAgain) {
    const int total = static_cast<int>(LevelTable::AllLevels().size());
    AppSettings::Set("runs", "20");
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    for (int i = 0; i < 20 && !FlowPilot::finished(); ++i) StepSeconds(kGameSecondsCap);
    ASSERT_TRUE(FlowPilot::finished()) << "runs finished: " << FlowPilot::runsFinished();
    const auto& runs = RunLog::Finished();
    ASSERT_EQ(runs.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(runs[i].outcome, "won") << "run " << i + 1 << ": " << runs[i].reason;
        EXPECT_EQ(runs[i].level, std::min(i + 1, total)) << "run " << i + 1;
    }
}

TEST_F(FlowScenarioTest, WithAnUpgradeRunningThePilotStopsSayingWhy) {
    // A returning player also sees the play modes, but their cards are off while PLAY is.
    for (const bool returning : {true, false}) {
        const char* what = returning ? "returning player" : "new player";
        Prefs::DeleteAll();
        FlowPilot::Reset();
        RunLog::Clear();
        Application::quitRequested = false;
        log.Clear();
        // The first car's engine upgrade is stored as running, which locks PLAY.
        Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
        Prefs::SetString("UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t", "4102444800");
        if (returning) Prefs::SetInt("is_player_new_t2", 1);
        ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
        for (int i = 0; i < 40 && !FlowPilot::finished(); ++i) StepSeconds(15.0f);
        EXPECT_TRUE(FlowPilot::finished()) << what;
        EXPECT_TRUE(FlowPilot::gaveUp()) << what;
        EXPECT_TRUE(Application::quitRequested) << what;
        EXPECT_TRUE(RunLog::Finished().empty()) << what;
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, "Autopilot: nothing on the way to Level 1 can be pressed"))
            << what;
    }
}
}  // namespace
