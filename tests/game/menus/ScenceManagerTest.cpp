// The scene manager's level role and loads: which level a level scene activates, what a win
// records (the guard, the unlock rules at and past the end of a block, "Level 50"), moving on
// across blocks, LoadLevel's store and block choice, and the loading routine's half second of
// "100%" on real time.
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/ScenceManager.h"
#include "game/run/LevelGenerator.h"
#include "support/WorldFixture.h"

namespace {
const std::string kLast = "LastLevel";
const std::string kGuard = "Last On Level Value";

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("unlock " + std::to_string(i));
    return keys;
}

// What the registered test scenes are made of: a level block of `levels` levels, or the menu.
struct SceneSpec {
    int levels = 3;
    int keys = 4;
    bool end = false;
    bool menu = false;
};

class ScenceManagerTest : public WorldFixture {
protected:
    void SetUp() override {
        Prefs::UseMemory();
        Time::timeScale = 1.0f;
        AudioListener::volume = 1.0f;
        SceneManager::ClearRegistry();
    }
    void TearDown() override { SceneManager::ClearRegistry(); }

    // Build index 0 is the menu; the blocks follow in order.
    void Register(const std::string& name, int buildIndex, SceneSpec def) {
        SceneManager::Register(name, buildIndex, [this, def](Scene& s) { Build(s, def); });
    }
    void RegisterBlocks(bool secondIsEnd = true) {
        Register("Menu", 0, {.menu = true});
        Register("Block A", 1, {});
        Register("Block B", 2, {.end = secondIsEnd});
    }

    void Build(Scene& s, SceneSpec def) {
        GameObject& g = s.Create("Scene Manager");
        manager = &g.AddComponent<ScenceManager>();
        manager->MainMenu = def.menu;
        manager->RunForLevel = !def.menu;
        manager->End = def.end;
        manager->_LevelsUnlockSaveKey = Keys(def.keys);
        manager->_sceneName = {"Block A", "Block B"};
        manager->maxLevel = 2;
        panel = &s.Create("Loading Panel");
        panel->SetActive(false);
        manager->loadingPanel = panel;
        manager->loadingSlider = &panel->AddComponent<Slider>();
        manager->PercentageTxt = &s.Create("Percentage").AddComponent<Text>();
        levels.clear();
        for (int i = 0; i < def.levels; ++i) {
            GameObject& level = s.Create("Level " + std::to_string(i + 1));
            levels.push_back(&level);
            manager->_Levels.emplace_back(level);
        }
    }

    void Open(const std::string& scene) { ASSERT_TRUE(world.LoadSceneNow(scene)); }
    // Steps until the scene changes (or a few seconds pass); the new scene's name.
    std::string StepThroughLoad(float seconds = 3.0f) {
        const Scene* before = &scene();
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && &scene() == before; ++i) Step();
        return scene().name();
    }
    int ActiveLevel() const {
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    int Flag(int key) const { return Prefs::GetInt("unlock " + std::to_string(key), 0); }

    ScenceManager* manager = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> levels;
};

TEST_F(ScenceManagerTest, ALevelSceneActivatesTheStoredLevelAndThePastTheEndOneReplaysTheLast) {
    RegisterBlocks();
    struct Case {
        bool stored;
        int value;
        int active;
    };
    for (Case c : {Case{false, 0, 0}, Case{true, 1, 1}, Case{true, 2, 2}, Case{true, 3, 2}, Case{true, 7, 2},
                   Case{true, -1, 0}}) {
        if (c.stored)
            Prefs::SetInt(kLast, c.value);
        else
            Prefs::DeleteKey(kLast);
        Open("Block A");
        EXPECT_EQ(ActiveLevel(), c.active) << "stored " << c.value;
        EXPECT_EQ(manager->_levelOn, c.stored ? c.value : 0);
        int activeCount = 0;
        for (GameObject* l : levels) activeCount += l->activeSelf();
        EXPECT_EQ(activeCount, 1);
    }
}

TEST_F(ScenceManagerTest, AWinUnlocksTheNextLevelAndStoresIt) {
    RegisterBlocks();
    struct Case {
        const char* what;
        int levels, keys, playing;
        int storedAfter;
        int unlocked;  // key index set to 1, or -1 for none
        bool special;
    };
    const Case cases[] = {
        {"first level", 3, 4, 0, 1, 1, false},
        {"middle level", 3, 4, 1, 2, 2, false},
        {"last level, one key more than levels", 3, 4, 2, 3, 3, false},
        {"last level, as many keys as levels", 3, 3, 2, 2, -1, false},
        {"past the end (replaying the last)", 3, 4, 3, 4, -1, true},
        {"past the end with fewer keys", 3, 3, 5, 6, -1, true},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt(kLast, c.playing);
        Register("Custom", 5, {.levels = c.levels, .keys = c.keys});
        Open("Custom");
        manager->FinishLevel();
        EXPECT_EQ(Prefs::GetInt(kLast, -99), c.storedAfter) << c.what;
        EXPECT_EQ(manager->_levelOn, c.storedAfter) << c.what;
        EXPECT_EQ(manager->last_OnLevel, c.playing) << c.what;
        for (int k = 0; k < c.keys; ++k)
            EXPECT_EQ(Flag(k), k == c.unlocked ? 1 : 0) << c.what << ", key " << k;
        EXPECT_EQ(Prefs::GetInt("Level 50", 0), c.special ? 1 : 0) << c.what;
    }
}

TEST_F(ScenceManagerTest, TheWinGuardStopsOnlyTheGuardedLevelAboveZero) {
    RegisterBlocks();
    struct Case {
        int guard, playing;
        bool records;
    };
    for (Case c :
         {Case{1, 1, false}, Case{2, 2, false}, Case{0, 0, true}, Case{1, 2, true}, Case{2, 1, true}}) {
        Prefs::DeleteAll();
        Prefs::SetInt(kGuard, c.guard);
        Prefs::SetInt(kLast, c.playing);
        Open("Block A");
        manager->FinishLevel();
        EXPECT_EQ(Prefs::GetInt(kLast, 0), c.records ? c.playing + 1 : c.playing)
            << c.guard << "/" << c.playing;
        EXPECT_EQ(Flag(c.playing + 1), c.records ? 1 : 0);
        EXPECT_EQ(manager->last_OnLevel, c.guard == c.playing && c.guard > 0 ? c.guard : c.playing);
    }
}

TEST_F(ScenceManagerTest, ReplayAfterAWinPlaysTheNextLevelWhoseWinThenRecordsNothing) {
    RegisterBlocks();
    Open("Block A");
    manager->FinishLevel();
    manager->ReloadAfterWin();
    EXPECT_EQ(Prefs::GetInt(kGuard, 0), 1);
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);

    manager->FinishLevel();
    EXPECT_EQ(Prefs::GetInt(kLast, 0), 1);
    EXPECT_EQ(Flag(2), 0);
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);
}

TEST_F(ScenceManagerTest, MovingOnPastABlockTakesTwoWinsOfItsLastLevelThenLoadsTheNextScene) {
    RegisterBlocks();
    Prefs::SetInt(kLast, 2);
    Open("Block A");
    manager->FinishLevel();
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Block A") << "the stored index is the list's length, not past it";
    EXPECT_EQ(ActiveLevel(), 2);

    manager->FinishLevel();
    EXPECT_EQ(Prefs::GetInt("Level 50", 0), 1);
    EXPECT_EQ(Prefs::GetInt(kLast, 0), 4);
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Block B");
}

TEST_F(ScenceManagerTest, NextLevelPastTheEndOfTheLastSceneDoesNothing) {
    RegisterBlocks();
    Prefs::SetInt(kLast, 4);
    Open("Block B");
    manager->NextLevel();
    EXPECT_FALSE(manager->isLoading());
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(1.5f);
    EXPECT_EQ(scene().name(), "Block B");
}

TEST_F(ScenceManagerTest, ReloadsKeepTheLevelAndANewTrackClearsTheGeneratorsFlag) {
    RegisterBlocks();
    Prefs::SetInt(kLast, 1);
    Open("Block A");
    manager->ReloadGameOverPause();
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);

    GameObject& holder = scene().Create("Generator");
    holder.SetActive(false);
    LevelGenerator& generator = holder.AddComponent<LevelGenerator>();
    generator.GenerateNewLevelKey = "Generate_New_Level_2";
    Prefs::SetInt("Generate_New_Level_2", 1);
    manager->levelGenerator = &generator;
    manager->RestartLevelgenerator();
    EXPECT_EQ(Prefs::GetInt("Generate_New_Level_2", -1), 0);
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);
}

TEST_F(ScenceManagerTest, LoadLevelStoresAnUnlockedLevelAndPicksTheSceneOfItsBlock) {
    RegisterBlocks();
    struct Case {
        int index;
        bool unlocked;
        int storedAfter;
        const char* scene;
    };
    // maxLevel 2: indices 0 and 1 pick the first name, 2 and 3 the second, beyond that the last.
    const Case cases[] = {
        {1, true, 0, "Block A"},  {1, false, 5, "Block A"}, {2, true, 1, "Block B"},
        {3, false, 5, "Block B"}, {3, true, 2, "Block B"},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt(kLast, 5);
        if (c.unlocked) Prefs::SetInt("unlock " + std::to_string(c.index), 1);
        Open("Menu");
        log.Clear();
        manager->LoadLevel(c.index);
        EXPECT_EQ(Prefs::GetInt(kLast, -99), c.storedAfter) << c.index;
        EXPECT_EQ(log.Contains("Set to: " + std::to_string(c.storedAfter)), c.unlocked) << c.index;
        EXPECT_EQ(StepThroughLoad(), c.scene) << c.index;
    }
}

TEST_F(ScenceManagerTest, LoadLevelZeroNeverStoresMinusOne) {
    RegisterBlocks();
    Prefs::SetInt(kLast, 1);
    Prefs::SetInt("unlock 0", 1);
    Open("Menu");
    manager->LoadLevel(0);
    EXPECT_EQ(Prefs::GetInt(kLast, -99), 1);
    EXPECT_FALSE(log.Contains("Set to:"));
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);
}

TEST_F(ScenceManagerTest, TheLastHalfSecondOfRealTimeShowsOneHundredPercentWhateverTheTimeScale) {
    RegisterBlocks();
    for (float scale : {0.0f, 1.0f, 3.0f}) {
        Open("Block A");
        Time::timeScale = scale;
        AudioListener::volume = 0.0f;
        Text* percentage = manager->PercentageTxt.get();
        Slider* slider = manager->loadingSlider.get();
        const Scene* before = &scene();
        manager->ReloadGameOverPause();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(percentage->text, "0%");

        // Real time (the frames' own time) at which "100%" first showed, and at the swap.
        double fullSince = -1.0;
        for (int i = 0; i < 120 && &scene() == before; ++i) {
            if (fullSince < 0.0 && percentage->text == "100%") {
                fullSince = Time::realtimeSinceStartup;
                EXPECT_EQ(slider->value(), 1.0f);
            }
            if (fullSince >= 0.0) {
                EXPECT_EQ(percentage->text, "100%");
            }
            Step();
        }
        ASSERT_NE(&scene(), before) << "scale " << scale;
        ASSERT_GE(fullSince, 0.0);
        EXPECT_NEAR(Time::realtimeSinceStartup - fullSince, 0.5, kFrame + 1e-4) << "scale " << scale;
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_EQ(AudioListener::volume, 1.0f);
    }
}

TEST_F(ScenceManagerTest, ALoadOfAMissingSceneTakesThePanelDownAndStays) {
    RegisterBlocks();
    Open("Menu");
    manager->LoadScene(42);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "42"));
    Step(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(manager->isLoading());
    EXPECT_EQ(scene().name(), "Menu");
}
}  // namespace
