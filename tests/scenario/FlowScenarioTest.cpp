// The scene flow over the real scenes. Three runs from a fresh profile: the autopilot presses the
// highest open level in the garage, drives, and presses next level on the win panel; afterwards
// the stored progress says level 4 is next and the level select opens levels 1 to 4 with their
// stars. And the end of the first block: its last level won twice moves on to the second block's
// first level, which the garage then opens.
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/GarageScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/util/Random.h"
#include "game/menus/ScenceManager.h"
#include "game/run/RunRecord.h"
#include "support/Pointer.h"
#include "support/WorldFixture.h"

namespace {
constexpr int kRuns = 3;
/// Far more than three runs need, loads and result panels included.
constexpr float kGameSecondsCap = 600.0f;

class FlowScenarioTest : public WorldFixture {
protected:
    void SetUp() override {
        Prefs::UseMemory();
        Random::InitState(7);
        AppSettings::Set("autopilot", "1");
        AppSettings::Set("runs", std::to_string(kRuns));
        FlowPilot::Reset();
        RunLog::Clear();
        Application::quitRequested = false;
        world.AddSystem(std::make_unique<InputSystem>());
        world.AddSystem(std::make_unique<UiInputSystem>());
        world.AddSystem(AudioSystem::CreateHeadless());
        world.AddSystem(std::make_unique<PhysicsWorld>());
        RegisterContent();
    }
    void TearDown() override {
        AppSettings::Set("autopilot", "");
        AppSettings::Set("runs", "");
        Application::quitRequested = false;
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
        EXPECT_EQ(runs[i].level, i);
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
// In the garage: PLAY opens the level select, then the level's button, both pressed as a pointer.
void PressLevelButton(World& world, const LevelBlock& block, const LevelSpec& level) {
    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Play"));
    ASSERT_TRUE(pointer.Press("Garage UI/Level Select/" + block.sceneName + "/" + level.name));
}

// The active level object of the scene's manager, by name.
std::string ActiveLevel() {
    for (ScenceManager* m : FindObjectsOfType<ScenceManager>())
        for (const Ref<GameObject>& level : m->_Levels)
            if (level && level->activeSelf()) return level->name;
    return "";
}

TEST_F(FlowScenarioTest, WinningTheLastLevelOfTheFirstBlockTwiceOpensTheSecondBlock) {
    AppSettings::Set("autopilot", "");
    const LevelBlock& first = LevelTable::Blocks()[0];
    const LevelBlock& second = LevelTable::Blocks()[1];
    const LevelSpec& last = first.levels.back();
    const LevelSpec& next = second.levels.front();
    Prefs::SetInt(LevelTable::kLevelOnKey, last.slot);
    Prefs::SetInt(last.unlockKey, 1);
    auto winAndGoOn = [this](const std::string& expectedScene) {
        ScenceManager* m = FindObjectOfType<ScenceManager>();
        m->FinishLevel();
        m->NextLevel();
        StepSeconds(1.0f);
        EXPECT_EQ(scene().name(), expectedScene);
    };

    ASSERT_TRUE(world.LoadSceneNow(first.sceneName));
    EXPECT_EQ(ActiveLevel(), last.name);
    winAndGoOn(first.sceneName);
    EXPECT_EQ(ActiveLevel(), last.name) << "the stored slot past the list replays the last level";
    winAndGoOn(second.sceneName);
    EXPECT_EQ(ActiveLevel(), next.name);
    EXPECT_EQ(Prefs::GetInt(next.unlockKey, 0), 1);

    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    ScenceManager* menu = FindObjectOfType<ScenceManager>();
    const auto levels = LevelTable::AllLevels();
    const size_t nextIndex = first.levels.size();
    ASSERT_EQ(levels[nextIndex]->name, next.name);
    EXPECT_TRUE(menu->LevelDisplay[nextIndex].Btn->interactable);
    EXPECT_FALSE(menu->LevelDisplay[nextIndex + 1].Btn->interactable);

    // Its button plays it from the garage; the button of a level won before stores that level.
    PressLevelButton(world, second, next);
    StepSeconds(1.0f);
    EXPECT_EQ(scene().name(), second.sceneName);
    EXPECT_EQ(ActiveLevel(), next.name);
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    PressLevelButton(world, first, last);
    StepSeconds(1.0f);
    EXPECT_EQ(scene().name(), first.sceneName);
    EXPECT_EQ(ActiveLevel(), last.name);
}
}  // namespace
