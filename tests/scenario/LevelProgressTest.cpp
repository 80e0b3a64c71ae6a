// Level progress over the real garage and level scenes, pressed as a pointer presses: sequences of
// wins, replays and Next presses (an early level again, both block ends, the infinite mode), after
// each of which every open level button plays its own level and the first closed one is locked.
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/GarageScene.h"
#include "content/tuning/MenuTuning.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/util/Random.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/menus/ScenceManager.h"
#include "game/run/GameManager.h"
#include "support/Pointer.h"

namespace {
enum class Do { Play, PlayInfinite, Win, Next, Replay, Garage };
struct Move {
    Do what;
    /// The level number played after the move; 0 for the garage, -1 for the infinite mode.
    int expect;
};
struct Sequence {
    const char* what;
    /// Levels 1 to this were won before, as by an earlier visit.
    int wonBefore;
    std::vector<Move> moves;
    /// Levels 1 to this are open afterwards.
    int openAfter;
};

const LevelDef& Level(int number) {
    return *LevelTable::AllLevels().at(number - 1);
}
const LevelBlock& BlockOf(int number) {
    return LevelTable::Blocks()[static_cast<size_t>(number) > LevelTable::Blocks()[0].levels.size() ? 1 : 0];
}

class LevelProgressTest : public ScenarioFixture {
protected:
    void SetUp() override { Random::InitState(5); }

    // A returning player (no welcome panels) who won levels 1 to `won` and owns the infinite mode.
    static void WonBefore(int won) {
        Prefs::SetInt("is_player_new_t2", 1);
        Prefs::SetInt("_Inifinite_Mode_Unlocked?", 1);
        for (int n = 1; n <= won; ++n) {
            Prefs::SetFloat(Level(n).starKey, 1.0f);
            if (n < static_cast<int>(LevelTable::AllLevels().size()))
                Prefs::SetInt(Level(n + 1).unlockKey, 1);
        }
        if (won > 0) Prefs::SetInt(LevelTable::kLevelOnKey, Level(won).slot + 1);
    }

    static std::string ActiveLevel() {
        for (ScenceManager* m : FindObjectsOfType<ScenceManager>())
            for (const Ref<GameObject>& level : m->_Levels)
                if (level && level->activeSelf()) return level->name;
        return "";
    }
    static std::string NameOf(int expect) {
        if (expect == 0) return kGarageScene;
        return expect < 0 ? LevelTable::InfiniteMode().levels[0].name : Level(expect).name;
    }
    std::string Where() { return scene().name() == kGarageScene ? kGarageScene : ActiveLevel(); }

    ::testing::AssertionResult PressAndLoad(const std::vector<std::string>& buttons) {
        for (const std::string& b : buttons)
            if (auto pressed = pointer.Press(b); !pressed) return pressed;
        if (!StepThroughLoad()) return ::testing::AssertionFailure() << "no scene loaded";
        Step();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult PlayFromGarage(int number) {
        return PressAndLoad(
            {"Garage UI/Main Screen/Play",
             "Garage UI/Level Select/" + BlockOf(number).sceneName + "/" + Level(number).name});
    }
    // The car drives into the finish gate (the first level's welcome panel closed first).
    ::testing::AssertionResult Win() {
        StepSeconds(0.3f);
        if (GameObject* start = GameObject::Find("Tutorial Canvas/Tutorial Panel/Card/Start"))
            if (auto pressed = pointer.Press(*start->GetComponent<Button>()); !pressed) return pressed;
        GameManager* gm = Supervisor();
        if (!gm) return ::testing::AssertionFailure() << "no run supervisor";
        Rigidbody& body = *FindObjectOfType<ActiveCar>()->GetCar()->GetComponent<Rigidbody>();
        body.transform().SetPosition(gm->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
        body.SetVelocity(Vec3::zero);
        StepSeconds(0.2f);
        if (!gm->isGameWon) return ::testing::AssertionFailure() << "the gate did not win the run";
        StepSeconds(2.0f);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Apply(const Move& m) {
        const std::string win = "Run Panels/Game Win UI/Card/";
        switch (m.what) {
            case Do::Play:
                return PlayFromGarage(m.expect);
            case Do::PlayInfinite:
                return PressAndLoad({"Garage UI/Main Screen/Unlock Game UI/Modes",
                                     "Garage UI/Play Modes/" + MenuTuning::kInfiniteModeName + " Mode/Play"});
            case Do::Win:
                return Win();
            case Do::Next:
                return PressAndLoad({win + "Next"});
            case Do::Replay:
                return PressAndLoad({win + "Replay"});
            case Do::Garage:
                return PressAndLoad({win + "Garage"});
        }
        return ::testing::AssertionFailure();
    }

    // Every open button plays its own level, which builds and stores its own track.
    void PressEveryOpenButton(int openAfter) {
        const int levels = static_cast<int>(LevelTable::AllLevels().size());
        for (int n = 1; n <= std::min(openAfter + 1, levels); ++n) {
            ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
            const auto pressed = PlayFromGarage(n);
            if (n > openAfter) {
                EXPECT_FALSE(pressed) << "level " << n << " is still closed";
                break;
            }
            ASSERT_TRUE(pressed) << "level " << n;
            EXPECT_EQ(ActiveLevel(), Level(n).name);
            EXPECT_TRUE(Prefs::HasKey(Level(n).firstTrackKey)) << Level(n).name << " stored its track";
        }
    }

    Pointer pointer{world};
};

const std::vector<Sequence> kSequences{
    {"three in a row, then an early level again",
     0,
     {{Do::Play, 1},
      {Do::Win, 1},
      {Do::Next, 2},
      {Do::Win, 2},
      {Do::Next, 3},
      {Do::Win, 3},
      {Do::Garage, 0},
      {Do::Play, 1},
      {Do::Win, 1},
      {Do::Garage, 0}},
     4},
    {"Replay plays the level won and a win after it still opens the next",
     0,
     {{Do::Play, 1},
      {Do::Win, 1},
      {Do::Replay, 1},
      {Do::Win, 1},
      {Do::Next, 2},
      {Do::Win, 2},
      {Do::Garage, 0}},
     3},
    {"the first block's end to the garage", 11, {{Do::Play, 12}, {Do::Win, 12}, {Do::Garage, 0}}, 13},
    {"the first block's end with Next, then Replay in the second block",
     11,
     {{Do::Play, 12},
      {Do::Win, 12},
      {Do::Next, 13},
      {Do::Win, 13},
      {Do::Replay, 13},
      {Do::Win, 13},
      {Do::Next, 14}},
     14},
    {"the last level: Next goes to the garage, also after a Replay",
     17,
     {{Do::Play, 18},
      {Do::Win, 18},
      {Do::Next, 0},
      {Do::Play, 18},
      {Do::Win, 18},
      {Do::Replay, 18},
      {Do::Win, 18},
      {Do::Next, 0}},
     18},
    {"the infinite mode keeps out of the levels' progress",
     2,
     {{Do::PlayInfinite, -1},
      {Do::Win, -1},
      {Do::Replay, -1},
      {Do::Win, -1},
      {Do::Next, 0},
      {Do::Play, 3},
      {Do::Win, 3},
      {Do::Next, 4}},
     4},
};

TEST_F(LevelProgressTest, AfterEverySequenceEveryOpenLevelButtonPlaysItsOwnLevel) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.what);
        Prefs::DeleteAll();
        WonBefore(s.wonBefore);
        ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
        for (size_t i = 0; i < s.moves.size(); ++i) {
            const Move& m = s.moves[i];
            ASSERT_TRUE(Apply(m)) << "move " << i;
            if (m.what != Do::Win) {
                ASSERT_EQ(Where(), NameOf(m.expect)) << "move " << i;
            }
        }
        PressEveryOpenButton(s.openAfter);
        const int levels = static_cast<int>(LevelTable::AllLevels().size());
        const int stored = Prefs::GetInt(LevelTable::kLevelOnKey, 0);
        EXPECT_TRUE(stored >= 0 && stored <= Level(levels).slot) << "stored level " << stored;
    }
}

// An older version opened the second block only after the first block's last level was won twice;
// a save with one such win finds the second block's first level open.
TEST_F(LevelProgressTest, ASaveWithOneWinOfTheFirstBlocksLastLevelFindsTheNextBlockOpen) {
    WonBefore(11);
    Prefs::SetInt(LevelTable::Blocks()[0].lastWonKey, 1);
    Prefs::SetInt(LevelTable::kLevelOnKey, Level(12).slot + 1);
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    EXPECT_TRUE(log.Contains(Level(13).unlockKey));
    ASSERT_TRUE(PlayFromGarage(13));
    EXPECT_EQ(ActiveLevel(), Level(13).name);
}
}  // namespace
