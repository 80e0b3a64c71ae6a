// Whole runs of the real level scene with the autopilot at the wheel.
#include <gtest/gtest.h>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/util/Random.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"
#include "game/run/LevelGenerator.h"
#include "game/run/Track.h"
#include "support/WorldFixture.h"

namespace {
struct Piece {
    std::string name;
    Vector3 position;

    bool operator==(const Piece&) const = default;
};

class AutopilotRunTest : public WorldFixture {
protected:
    AutopilotRunTest() {
        Prefs::UseMemory();
        Prefs::DeleteAll();
        AppSettings::Set("autopilot", "1");
        SceneManager::ClearRegistry();
        RegisterContent();
        InstallSystems(world, {.advertPresenter = false, .net = false, .notifications = false});
    }

    std::vector<Piece> Track() {
        std::vector<Piece> out;
        for (GameObject* root : world.activeScene().rootObjects())
            if (root->GetComponent<::Track>()) out.push_back({root->name, root->transform().position()});
        return out;
    }

    /// Plays until the run ends or `limit` seconds of game time pass; notes whether a drift paid.
    GameManager& Play(float limit) {
        GameManager* run = nullptr;
        for (int frame = 0; frame < static_cast<int>(limit / kFrame); ++frame) {
            Step();
            run = FindObjectOfType<GameManager>();
            if (ActiveCar* front = FindObjectOfType<ActiveCar>())
                driftEarned = std::max(driftEarned, front->earning);
            if (run && (run->isGameWon || run->isGameOver)) break;
        }
        return *run;
    }

    int driftEarned = 0;
};

TEST_F(AutopilotRunTest, WinsAGeneratedLevelStoresItsStarsAndReloadRebuildsTheTrack) {
    Random::InitState(7);
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    GameManager& run = Play(90.0f);
    ASSERT_TRUE(run.isGameWon) << "ended: " << run.isGameOver;
    const std::vector<Piece> track = Track();
    ASSERT_EQ(track.size(), 5u);
    EXPECT_GT(driftEarned, 0);
    EXPECT_GT(run.starCount, 0.0f);

    // The star reveal stores the level's best.
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(run.saveKey), run.starCount);

    // The player picks the first level again: the same track is laid.
    Prefs::SetInt(LevelTable::kLevelOnKey, 0);
    Random::InitState(99);
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    Step();
    EXPECT_EQ(Track(), track);
}

TEST_F(AutopilotRunTest, APlacedMoneyBagShowsAndTheCarTakesIt) {
    // With this seed the layout carries the level's money bag.
    Random::InitState(12);
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    Step(2);
    ASSERT_TRUE(FindObjectOfType<LevelGenerator>()->moneyBagSpawned);
    const std::vector<GameObject*> shown = GameObject::FindGameObjectsWithTag("Money Bag");
    ASSERT_EQ(shown.size(), 1u);
    GameObject& bag = *shown.front();
    EXPECT_TRUE(bag.GetComponent<MeshRenderer>()->enabled());

    GameManager& run = Play(90.0f);
    EXPECT_TRUE(run.isGameWon);
    EXPECT_TRUE(run.hadBag);
    EXPECT_EQ(run.money_count, 1);
    EXPECT_FALSE(bag.activeSelf());
}
}  // namespace
