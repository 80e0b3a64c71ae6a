// The scene manager's level role and loads: which level a level scene activates (stored values
// out of range included), what a win records (one per visit, the next level, a block's end), Replay
// and Next across blocks and past the last one, LoadLevel's store and block choice, and the loading
// routine's half second of "100%" on real time.
#include <climits>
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
// The store key of the level to play. A level scene reads it on opening, a win moves it forward
// and Replay moves it back.
const std::string kLast = "LastLevel";

std::string Key(int i) {
    return "unlock " + std::to_string(i);
}
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back(Key(i));
    return keys;
}

// What the registered test scenes are made of: a level block, or the menu. As in the game's
// table, a block's levels take the slots from `firstSlot` on (the slots before repeat its first
// level), the slot after its last level holds a "last level won" key and the next one the next
// block's first unlock key, its special unlocker.
struct SceneDef {
    int levels = 3;
    // With three levels, keys 0 to 2 belong to the levels, key 3 is the "last level won" slot and
    // key 4 opens the next block.
    int keys = 5;
    int firstSlot = 0;
    bool end = false;
    bool menu = false;
    std::string special = Key(4);
};

// Builds small scenes around a real manager and loads them through the world. The manager, panel
// and levels pointers are set again by every build, so after a load they refer to the new scene
// and anything kept from before it is stale.
class ScenceManagerTest : public WorldFixture {
protected:
    // The store, time scale, volume and scene registry are global, so each test has to put them
    // back to known values before it starts.
    void SetUp() override {
        Prefs::UseMemory();
        Time::timeScale = 1.0f;
        AudioListener::volume = 1.0f;
        SceneManager::ClearRegistry();
    }
    void TearDown() override { SceneManager::ClearRegistry(); }

    // Build index 0 is the menu; the blocks follow in order. Block B's first level takes the slot
    // that Block A's special unlocker opens.
    void Register(const std::string& name, int buildIndex, SceneDef def) {
        // The definition is captured by value because the builder runs later, at each load of the
        // scene, when the caller's argument is gone.
        SceneManager::Register(name, buildIndex, [this, def](Scene& s) { Build(s, def); });
    }
    // Both blocks index the same list of seven keys. Block A has its levels at 0 to 2, its "last
    // level won" key at 3 and its unlocker at 4. Block B has its levels at 4 and 5 and its "last
    // level won" key at 6.
    void RegisterBlocks() {
        Register("Menu", 0, {.keys = 7, .menu = true});
        Register("Block A", 1, {.keys = 7});
        Register("Block B", 2, {.levels = 2, .keys = 7, .firstSlot = 4, .end = true, .special = "Complete"});
    }

    void Build(Scene& s, SceneDef def) {
        GameObject& g = s.Create("Scene Manager");
        manager = &g.AddComponent<ScenceManager>();
        manager->MainMenu = def.menu;
        manager->RunForLevel = !def.menu;
        manager->End = def.end;
        manager->SpacialLevelUnlocker = def.special;
        manager->_LevelsUnlockSaveKey = Keys(def.keys);
        manager->_sceneName = {"Block A", "Block B"};
        manager->maxLevel = 4;
        panel = &s.Create("Loading Panel");
        // Starts hidden, so that a visible panel later means a load has put it up.
        panel->SetActive(false);
        manager->loadingPanel = panel;
        manager->loadingSlider = &panel->AddComponent<Slider>();
        manager->PercentageTxt = &s.Create("Percentage").AddComponent<Text>();
        levels.clear();
        for (int i = 0; i < def.levels; ++i) {
            GameObject& level = s.Create("Level " + std::to_string(i + 1));
            levels.push_back(&level);
            // The first level fills every slot up to and including firstSlot, the others one each.
            // For Block B, with firstSlot 4, slots 0 to 4 hold its first level and slot 5 its
            // second, while `levels` lists each object once.
            for (int slot = 0; slot < (i == 0 ? def.firstSlot + 1 : 1); ++slot)
                manager->_Levels.emplace_back(level);
        }
    }

    // A failed assertion returns from this helper only; the calling test goes on.
    void Open(const std::string& scene) { ASSERT_TRUE(world.LoadSceneNow(scene)); }
    // Steps until the scene changes (or a few seconds pass); the new scene's name.
    std::string StepThroughLoad(float seconds = 3.0f) {
        const Scene* before = &scene();
        // Scenes are compared by address, since reloading Block A gives a new scene with the same
        // name. If the time runs out, the name returned is that of the scene still open.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && &scene() == before; ++i) Step();
        return scene().name();
    }
    // Gives the position in `levels`, not the slot, so Block B's first level is 0 although the
    // manager counts it as 4. The result is -1 when no level is active.
    int ActiveLevel() const {
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    static int Flag(int key) { return Prefs::GetInt(Key(key), 0); }
    // One digit for each key from 0 on: "00100" means that key 2 alone is set. A value other than
    // 1 reads as 0.
    static std::string Flags(int keys) {
        std::string out;
        for (int k = 0; k < keys; ++k) out += Flag(k) == 1 ? '1' : '0';
        return out;
    }

    ScenceManager* manager = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> levels;
};

TEST_F(ScenceManagerTest, ALevelSceneActivatesTheStoredLevelClampedToItsOwnSlots) {
    RegisterBlocks();
    struct Case {
        const char* scene;
        bool stored;
        int value;
        int active, levelOn;
        bool warns;
    };
    // Block A ends at slot 2, so 3 and INT_MAX become 2 with a warning, and negative values become
    // 0. In Block B a stored 0 lies in a slot that repeats the first level, so it is raised to 4
    // without a warning, while -2 also ends at 4 but warns.
    const Case cases[] = {
        {"Block A", false, 0, 0, 0, false},     {"Block A", true, 1, 1, 1, false},
        {"Block A", true, 2, 2, 2, false},      {"Block A", true, 3, 2, 2, true},
        {"Block A", true, -1, 0, 0, true},      {"Block A", true, INT_MIN, 0, 0, true},
        {"Block A", true, INT_MAX, 2, 2, true}, {"Block B", true, 0, 0, 4, false},
        {"Block B", true, 4, 0, 4, false},      {"Block B", true, 5, 1, 5, false},
        {"Block B", true, -2, 0, 4, true},
    };
    for (const Case& c : cases) {
        if (c.stored)
            Prefs::SetInt(kLast, c.value);
        else
            Prefs::DeleteKey(kLast);
        // Cleared for each case, or a warning from an earlier one would satisfy the check below.
        log.Clear();
        Open(c.scene);
        const std::string what = std::string(c.scene) + ", stored " + std::to_string(c.value);
        EXPECT_EQ(ActiveLevel(), c.active) << what;
        EXPECT_EQ(manager->_levelOn, c.levelOn) << what;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "is not a level of this scene"), c.warns) << what;
        // ActiveLevel stops at the first active level, so a second one left on shows only in this
        // count.
        int activeCount = 0;
        for (GameObject* l : levels) activeCount += l->activeSelf();
        EXPECT_EQ(activeCount, 1) << what;
    }
}

TEST_F(ScenceManagerTest, AWinOpensTheNextLevelAndABlocksLastLevelOpensTheNextBlock) {
    RegisterBlocks();
    struct Case {
        const char* what;
        SceneDef scene;
        int playing;
        int storedAfter;
        const char* flags;  // unlock keys 0.. after the win
    };
    // Winning level 0 sets key 1 and stores 1. Winning level 2 sets key 3 and the special key; as
    // that is key 4 of the list, 4 becomes the stored level. On the last block, or when the
    // special key is not in the list, the stored level stays 2. With three keys there is no slot
    // 3, so no listed flag changes.
    const Case cases[] = {
        {"first level", {}, 0, 1, "01000"},
        {"middle level", {}, 1, 2, "00100"},
        {"last level: the next block's first", {}, 2, 4, "00011"},
        {"last level of the last block stays", {.end = true}, 2, 2, "00011"},
        {"last level, a special key outside the list", {.special = "Level 50"}, 2, 2, "00010"},
        {"last level, as many keys as levels", {.keys = 3, .special = "Level 50"}, 2, 2, "000"},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt(kLast, c.playing);
        // Registered again under the same name and index for each case, so the load below builds
        // this case's definition.
        Register("Custom", 5, c.scene);
        Open("Custom");
        manager->FinishLevel();
        // The default of -99 tells a missing key from a stored level.
        EXPECT_EQ(Prefs::GetInt(kLast, -99), c.storedAfter) << c.what;
        EXPECT_EQ(manager->_levelOn, c.storedAfter) << c.what;
        // The level just won is kept apart from _levelOn, which has already moved on; Replay needs
        // it to find its way back.
        EXPECT_EQ(manager->last_OnLevel, c.playing) << c.what;
        EXPECT_EQ(Flags(c.scene.keys), c.flags) << c.what;
        // The special key is set for the last level alone, even where it is not part of the list.
        EXPECT_EQ(Prefs::GetInt(c.scene.special, 0), c.playing == 2 ? 1 : 0) << c.what;
    }
}

TEST_F(ScenceManagerTest, AVisitRecordsOneWinAndAStoredGuardBlocksNothing) {
    RegisterBlocks();
    // A guard stored by an older version for the level played must not stop its win.
    Prefs::SetInt("Last On Level Value", 1);
    Prefs::SetInt(kLast, 1);
    Open("Block A");
    manager->FinishLevel();
    // The first report has moved the level from 1 to 2. If this one counted as a win of level 2,
    // it would open further keys and move the stored level on again.
    manager->FinishLevel();
    EXPECT_EQ(Flags(5), "00100") << "the second report opens nothing more";
    EXPECT_EQ(Prefs::GetInt(kLast, 0), 2);
}

TEST_F(ScenceManagerTest, ReplayPlaysTheLevelJustWonAndNextThenGoesOn) {
    RegisterBlocks();
    Open("Block A");
    manager->FinishLevel();
    // The win stored 1; Replay puts 0 back at once, before the load, because the new scene picks
    // its level from the store.
    manager->ReloadAfterWin();
    EXPECT_EQ(Prefs::GetInt(kLast, -1), 0);
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 0) << "Replay plays the level just won";

    // The reload made a new manager, so this visit may record a win of its own. It stores 1 again,
    // and Next then keeps that value.
    manager->FinishLevel();
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);
    manager->FinishLevel();
    EXPECT_EQ(Flag(2), 1) << "a win after a replay still opens the level after it";
    EXPECT_EQ(Prefs::GetInt(kLast, 0), 2);
}

TEST_F(ScenceManagerTest, OneWinOfABlocksLastLevelMovesOnAndTheLastBlockEndsInTheMenu) {
    RegisterBlocks();
    Prefs::SetInt(kLast, 2);
    Open("Block A");
    // The win of level 2 stores 4, the index of Block A's unlocker among the keys. With four
    // indices to a block, 4 belongs to the second scene name, so Next leaves Block A.
    manager->FinishLevel();
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Block B");
    EXPECT_EQ(ActiveLevel(), 0);
    EXPECT_EQ(manager->_levelOn, 4);

    manager->FinishLevel();
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Block B");
    EXPECT_EQ(ActiveLevel(), 1);
    manager->FinishLevel();
    EXPECT_EQ(Prefs::GetInt(kLast, 0), 5) << "the stored level stays on the last level";
    EXPECT_EQ(Prefs::GetInt("Complete", 0), 1);
    // At the very end the stored level did not move, so Replay has to work when the level won and
    // the stored level are both 5.
    manager->ReloadAfterWin();
    EXPECT_EQ(StepThroughLoad(), "Block B");
    EXPECT_EQ(ActiveLevel(), 1) << "Replay of the very last level";
    manager->FinishLevel();
    // After a win of the last level in a scene marked as the end, Next leads to the menu and
    // leaves 5 in the store.
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Menu");
    EXPECT_EQ(Prefs::GetInt(kLast, 0), 5);
}

TEST_F(ScenceManagerTest, NextWithoutAWinAndTheReloadsKeepTheLevelAndANewTrackClearsTheFlag) {
    RegisterBlocks();
    Prefs::SetInt(kLast, 1);
    Open("Block A");
    // Nothing was won in this visit, so the stored level is still 1 and Next simply loads it
    // again.
    manager->NextLevel();
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);
    manager->ReloadGameOverPause();
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);

    GameObject& holder = scene().Create("Generator");
    // The holder is turned off before the component is added, since the test needs the generator
    // for its key alone.
    holder.SetActive(false);
    LevelGenerator& generator = holder.AddComponent<LevelGenerator>();
    generator.GenerateNewLevelKey = "Generate_New_Level_2";
    Prefs::SetInt("Generate_New_Level_2", 1);
    manager->levelGenerator = &generator;
    manager->RestartLevelgenerator();
    // The default of -1 shows that the flag was written as 0 and not just deleted.
    EXPECT_EQ(Prefs::GetInt("Generate_New_Level_2", -1), 0);
    EXPECT_EQ(StepThroughLoad(), "Block A");
    EXPECT_EQ(ActiveLevel(), 1);
}

TEST_F(ScenceManagerTest, LoadLevelStoresTheOpenLevelItNamesAndPicksTheSceneOfItsBlock) {
    RegisterBlocks();
    struct Case {
        int index;
        bool unlocked;
        int storedAfter;
        const char* scene;
        bool warns;
    };
    // maxLevel 4: indices 0 to 3 pick the first name, 4 to 7 the second, beyond that the last.
    const Case cases[] = {
        {0, false, 0, "Block A", false}, {1, true, 1, "Block A", false},  {1, false, 6, "Block A", false},
        {4, true, 4, "Block B", false},  {5, false, 6, "Block B", false}, {5, true, 5, "Block B", false},
        {-1, true, 6, "Block A", true},  {99, true, 6, "Block B", true},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // No case here names level 6, so this value can survive only if LoadLevel writes nothing.
        Prefs::SetInt(kLast, 6);
        // Also written for -1 and 99, so those two are refused for lying outside the list, not for
        // lacking an unlock flag.
        if (c.unlocked) Prefs::SetInt(Key(c.index), 1);
        Open("Menu");
        log.Clear();
        manager->LoadLevel(c.index);
        EXPECT_EQ(Prefs::GetInt(kLast, -99), c.storedAfter) << c.index;
        EXPECT_EQ(log.Contains("Set to: " + std::to_string(c.index)), c.storedAfter == c.index) << c.index;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "is not a level"), c.warns) << c.index;
        EXPECT_EQ(StepThroughLoad(), c.scene) << c.index;
    }
}

TEST_F(ScenceManagerTest, TheLastHalfSecondOfRealTimeShowsOneHundredPercentWhateverTheTimeScale) {
    RegisterBlocks();
    for (float scale : {0.0f, 1.0f, 3.0f}) {
        Open("Block A");
        // Set after the scene is open, together with the volume, so the load is what must bring
        // both back to 1. At scale 0 scaled time stands still, and a wait counted on it would
        // never end.
        Time::timeScale = scale;
        AudioListener::volume = 0.0f;
        // Both pointers belong to the scene being left, so the loop reads them only after checking
        // that this scene is still the current one.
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
            // Once full, the text has to stay at "100%" on every frame until the swap.
            if (fullSince >= 0.0) {
                EXPECT_EQ(percentage->text, "100%");
            }
            Step();
        }
        ASSERT_NE(&scene(), before) << "scale " << scale;
        ASSERT_GE(fullSince, 0.0);
        // The swap can happen only on a frame, so the wait may miss half a second by up to one
        // frame; the small extra allows for rounding.
        EXPECT_NEAR(Time::realtimeSinceStartup - fullSince, 0.5, kFrame + 1e-4) << "scale " << scale;
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_EQ(AudioListener::volume, 1.0f);
    }
}

TEST_F(ScenceManagerTest, ALoadOfAMissingSceneTakesThePanelDownAndStays) {
    RegisterBlocks();
    Open("Menu");
    // No scene is registered under index 42, and the error has to name it.
    manager->LoadScene(42);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "42"));
    // The routine gets a few frames to give up. The menu must then be usable again, with the panel
    // hidden and no load counted as running.
    Step(3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(manager->isLoading());
    EXPECT_EQ(scene().name(), "Menu");
}
}  // namespace
