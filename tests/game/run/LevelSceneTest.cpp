/*
 * Loads whole level scenes into a test world and plays them by stepping time, moving the car and
 * pressing UI buttons, then checks the state of the scene, the preferences and the run log. Most
 * tests enter through LoadLevel, which seeds the generator, loads the scene and fills the gm and
 * front pointers that the tests and helpers read. Preferences are written before a load, because
 * they pick the level and decide whether a new track is asked for. The bag tests search seeds for
 * a suitable layout and then put the car on the bag. Many tests finish with NoErrors, so a logged
 * error fails them even when the other checks hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/scenes/LevelScene.h"
#include "content/track/TrackCentreLine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"
#include "game/settings/SettingsManager.h"
#include "support/Pointer.h"
#include "support/WorldFixture.h"

namespace {
// The first block's scene on its second level (the first one starts with the tutorial panel).
class LevelSceneTest : public WorldFixture {
protected:
    LevelSceneTest() {
        // A function-local static is initialised once per process, so the content is registered
        // for the first test and not again, although this constructor runs for each test.
        static const bool registered = (RegisterContent(), true);
        (void)registered;
        // Memory-backed preferences keep the tests off stored ones, and DeleteAll drops what an
        // earlier test in the same process wrote.
        Prefs::UseMemory();
        Prefs::DeleteAll();
        // The stored number is zero-based for this scene: 1 loads the second level, which is why
        // the track flag below is the one ending in lv2.
        Prefs::SetInt("LastLevel", 1);
        AppSettings::Set("ad_rewarded_unit", "local-rewarded");
        InstallSystems(world, {.advertPresenter = false, .net = false, .notifications = false});
    }

    // The seed is set before the load so that the same number yields the same layout. The step
    // after the load comes before the lookups. A failed ASSERT leaves only this helper, not the
    // calling test, so gm and front can still be null or belong to an earlier scene afterwards.
    void LoadLevel(int seed) {
        Random::InitState(seed);
        ASSERT_TRUE(world.LoadSceneNow(kLevels1Scene));
        Step();
        gm = FindObjectOfType<GameManager>();
        front = FindObjectOfType<ActiveCar>();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(front, nullptr);
    }
    // Inactive bags are passed over, so a layout that merely contains a switched-off bag counts as
    // having none.
    GameObject* PlacedBag() const {
        for (GameObject* g : GameObject::FindGameObjectsWithTag("Money Bag"))
            if (g->activeInHierarchy()) return g;
        return nullptr;
    }
    /// A level whose layout carries a bag, or null. Two layouts in five carry none: new tracks are
    /// asked for until one does.
    GameObject* LoadALevelWithABag() {
        // Each pass reloads the scene, so gm and front belong to the last seed tried. Seeds 1 to
        // 29 are tried before giving up with null, which callers must check.
        for (int seed = 1; seed < 30; ++seed) {
            // Clearing the flag before each load asks for a fresh track; otherwise a new seed need
            // not change the layout.
            Prefs::SetInt("Generate_New_Level_lv2", 0);
            LoadLevel(seed);
            if (GameObject* bag = PlacedBag()) return bag;
        }
        return nullptr;
    }
    // Moves the body straight to the target and clears its speed so that it does not shoot past,
    // then runs 0.2 s of simulation for the contact to be noticed. The pointer front must come
    // from the scene that holds the target.
    void DriveOnto(const GameObject& target) {
        Rigidbody& body = *front->GetCar()->GetComponent<Rigidbody>();
        body.transform().SetPosition(target.transform().position());
        body.SetVelocity(Vec3::zero);
        StepSeconds(0.2f);
    }
    // Stops at the first error line and reports its text as a failure of its own, so the log
    // message shows up beside the failed EXPECT_TRUE of the caller.
    bool NoErrors() const {
        for (const LogLine& line : log.lines())
            if (line.level == LogLevel::Error) {
                ADD_FAILURE() << line.text;
                return false;
            }
        return true;
    }

    // Both point into the loaded scene without owning anything, and each LoadLevel replaces them;
    // a copy kept across a reload would dangle.
    GameManager* gm = nullptr;
    ActiveCar* front = nullptr;
};

TEST_F(LevelSceneTest, TheCarSettlesOnTheFirstPieceAndTheGateStandsAtTheEnd) {
    LoadLevel(1);
    CarSystem* car = front->GetCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject().name, Prefs::GetString("last_car_selected"));
    StepSeconds(3.0f);
    EXPECT_TRUE(car->grounded);
    EXPECT_TRUE(car->canCheckForGround);
    // The manager sits on the gate, so its own position tells where the gate went. More than 100
    // units from the origin means it was moved along the track.
    EXPECT_GT(glm::length(gm->transform().position()), 100.0f)
        << "the generator moved the gate onto the last piece";
    EXPECT_FALSE(gm->isGameOver);
    EXPECT_TRUE(NoErrors());
}

TEST_F(LevelSceneTest, ABagTheGeneratorPlacesIsVisibleAndCollectable) {
    GameObject* bag = LoadALevelWithABag();
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->GetComponent<MeshRenderer>(), nullptr);
    DriveOnto(*bag);
    EXPECT_EQ(gm->money_count, 1);
    EXPECT_FALSE(bag->activeInHierarchy());
    ASSERT_TRUE(gm->MoneyBagCollectedTopUI);
    EXPECT_TRUE(gm->MoneyBagCollectedTopUI->activeInHierarchy());
    EXPECT_EQ(RunLog::Current().bags_collected, 1);
    EXPECT_TRUE(NoErrors());
}

TEST_F(LevelSceneTest, DecliningTheBagsTakesTheirBadgeAwayWithTheOffer) {
    GameObject* bag = LoadALevelWithABag();
    ASSERT_NE(bag, nullptr);
    DriveOnto(*bag);
    gm->GameOver("Too late!");
    Step();
    // The badge must still be showing here, or its absence after the button press would prove
    // nothing.
    ASSERT_TRUE(gm->MoneyBagCollectedTopUI->activeInHierarchy());
    ASSERT_TRUE(Pointer(world).Press("Run Panels/Collect Money Bag UI/Card/No Thanks"));
    EXPECT_FALSE(gm->CollectMoneyBagUI->activeSelf());
    EXPECT_FALSE(gm->MoneyBagCollectedTopUI->activeInHierarchy()) << "no bag is held any more";
    EXPECT_TRUE(NoErrors());
}

// An advert for "Get $0" would pay nothing for it: the card leaves the offer out, and takes it up
// again when money comes in after the end (a drift that ends with the run pays then).
TEST_F(LevelSceneTest, TheResultCardOffersNoAdvertForARunThatEarnedNothing) {
    LoadLevel(1);
    gm->GameOver("Too late!");
    Step();
    constexpr const char* kOffer = "Run Panels/Game Over UI/Card/Double Money";
    const RectTransform& card = *gm->GameOver_UI->GetChild(0)->GetComponent<RectTransform>();
    // The height is copied as a number, while card is a reference that is read again later, so the
    // two can be compared once the layout has changed.
    const float bare = card.rect().height;
    Pointer pointer(world);
    EXPECT_FALSE(pointer.Press(kOffer)) << "an advert for $0";

    // The run had earned nothing, so 40 is its whole income and the doubled offer reads $80. The
    // step after UpdateGTxts lets the card lay itself out before its height is read.
    gm->_money->IncMoney(40);
    gm->UpdateGTxts();
    Step();
    EXPECT_EQ(gm->Money2xSystem.GmoneyAmountTxt2X->text, "Get $80");
    EXPECT_GT(card.rect().height, bare) << "the card makes room for the offer";
    EXPECT_TRUE(pointer.Press(kOffer));
    EXPECT_TRUE(NoErrors());
}

TEST_F(LevelSceneTest, ARunCutShortIsReportedUnfinishedUnderItsLevelAsItsButtonCountsIt) {
    // The stored number maps to a level differently per scene: 1 becomes level 2 in the first
    // block, 13 stays 13 in the second. LastLevel still holds 13 when Infinite loads, so the
    // expected level 1 shows that it is not read there.
    struct Case {
        const char* scene;
        const char* key;
        int stored;
        int level;
    };
    // The infinite mode counts its own one level, whatever the blocks have stored.
    for (const Case& c : {Case{kLevels1Scene, "LastLevel", 1, 2}, Case{"Levels 2", "LastLevel", 13, 13},
                          Case{"Infinite", "LastLevel Infinite", 0, 1}}) {
        // The log outlives a scene load, so without clearing it the count of one would fail from
        // the second case on.
        RunLog::Clear();
        Prefs::SetInt(c.key, c.stored);
        ASSERT_TRUE(world.LoadSceneNow(c.scene));
        Step();
        // A scene may hold more than one manager. All of them are told to file, and still one
        // record is expected for the run.
        for (GameManager* run : FindObjectsOfType<GameManager>()) run->FileUnfinished();
        ASSERT_EQ(RunLog::Finished().size(), 1u) << c.scene;
        const RunRecord& r = RunLog::Finished()[0];
        EXPECT_EQ(r.outcome, "unfinished") << c.scene;
        EXPECT_EQ(r.level, c.level) << c.scene;
        EXPECT_EQ(r.scene, c.scene);
        EXPECT_FALSE(r.track.empty()) << c.scene;
        for (GameManager* run : FindObjectsOfType<GameManager>()) run->FileUnfinished();
        EXPECT_EQ(RunLog::Finished().size(), 1u) << "a filed run is filed once";
    }
}

TEST_F(LevelSceneTest, ThePauseButtonPausesAndTheResumeButtonResumes) {
    LoadLevel(1);
    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press("HUD/Pause Button"));
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    ASSERT_TRUE(gm->PauseUI);
    EXPECT_TRUE(gm->PauseUI->activeSelf());
    ASSERT_TRUE(pointer.Press(
        *gm->PauseUI->GetChild(0)->transform().Find("Resume")->gameObject().GetComponent<Button>()));
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(gm->PauseUI->activeSelf());
}

// Each piece draws its two side walls on their own, so the wall list holds visible walls and its
// buttons switch their shadows; the hazard list holds the obstacles and spikes the player sees.
TEST_F(LevelSceneTest, TheShadowButtonsSwitchTheLevelsWallsAndHazards) {
    // The eighth level may lay out obstacles and spikes; ask for new tracks until it does.
    Prefs::SetInt("LastLevel", 7);
    SettingsManager* settings = nullptr;
    // The null test forces the first pass; after that the loop goes on until a layout has hazards.
    // Settings is fetched again each time because the reload replaces the object.
    for (int seed = 1; seed < 30 && (!settings || settings->ObstacleShadow.Obstacles.empty()); ++seed) {
        Prefs::SetInt("Generate_New_Level_lv8", 0);
        LoadLevel(seed);
        settings = FindObjectOfType<SettingsManager>();
        ASSERT_NE(settings, nullptr);
    }
    // Counts entries that still exist, cast shadows and are active in the hierarchy. Comparing the
    // count with the list's size therefore also fails on a dead or hidden entry.
    const auto casting = [](const std::vector<Ref<MeshRenderer>>& list) {
        return std::count_if(list.begin(), list.end(), [](const Ref<MeshRenderer>& r) {
            return r && r->castShadows && r->gameObject().activeInHierarchy();
        });
    };
    const std::vector<Ref<MeshRenderer>>& walls = settings->RailingShadow.Railing;
    ASSERT_GE(walls.size(), 10u) << "two walls on each of the level's pieces";
    for (const Ref<MeshRenderer>& wall : walls) {
        ASSERT_TRUE(wall);
        EXPECT_TRUE(wall->GetComponent<MeshFilter>()->mesh);
    }
    EXPECT_EQ(casting(walls), 0) << "off until the player turns them on";
    Pointer pointer(world);
    // The shadow buttons live in the settings panel, which is opened from the pause panel, so the
    // presses have to come in this order.
    ASSERT_TRUE(pointer.Press("HUD/Pause Button"));
    ASSERT_TRUE(
        pointer.Press(*gm->PauseUI->transform().Find("Settings")->gameObject().GetComponent<Button>()));
    ASSERT_TRUE(pointer.Press(*settings->RailingShadow.RailingShadowOn));
    EXPECT_EQ(casting(walls), static_cast<long>(walls.size()));
    ASSERT_TRUE(pointer.Press(*settings->RailingShadow.RailingShadowOff));
    EXPECT_EQ(casting(walls), 0);

    ASSERT_FALSE(settings->ObstacleShadow.Obstacles.empty());
    for (const Ref<MeshRenderer>& hazard : settings->ObstacleShadow.Obstacles)
        EXPECT_TRUE(hazard->gameObject().CompareTag("Damageable") ||
                    hazard->gameObject().CompareTag("Spike"));
    ASSERT_TRUE(pointer.Press(*settings->ObstacleShadow.ObstacleShadowOn));
    EXPECT_EQ(casting(settings->ObstacleShadow.Obstacles),
              static_cast<long>(settings->ObstacleShadow.Obstacles.size()));
}
// The land is laid once the track is: under every road point and rising only away from it.
TEST_F(LevelSceneTest, TheLandLiesUnderTheRoadAndRisesAwayFromIt) {
    for (int seed : {1, 5}) {
        LoadLevel(seed);
        // One step more than LoadLevel takes, since the land follows the track.
        Step();
        GameObject* terrain = GameObject::Find("Terrain");
        ASSERT_NE(terrain, nullptr) << "seed " << seed;
        // The vertices are compared with world points as they are, so the test relies on the
        // Terrain object having no offset, rotation or scale.
        const Mesh& land = *terrain->GetComponent<MeshFilter>()->mesh;
        std::vector<Vector3> road;
        // Points are stored relative to their own piece, so each is taken to world space before
        // pieces are compared.
        for (TrackCentreLine* line : FindObjectsOfType<TrackCentreLine>())
            for (const Vector3& p : line->points) road.push_back(line->transform().TransformPoint(p));
        ASSERT_FALSE(road.empty());
        float highest = -1e9f;
        for (const Vector3& v : land.vertices) {
            highest = std::max(highest, v.y);
            for (const Vector3& p : road) {
                // The distance is horizontal. Each vertex within 30 units must lie below all road
                // points in that range, not just the nearest: near points at heights 4 and 6, it
                // must stay under 4.
                if (std::hypot(v.x - p.x, v.z - p.z) >= 30.0f) continue;
                ASSERT_LT(v.y, p.y) << "seed " << seed << ": land above the road near " << p.x << "," << p.z;
            }
        }
        EXPECT_GT(highest, road.front().y + 10.0f) << "hills stand around the track";
    }
}
}  // namespace
