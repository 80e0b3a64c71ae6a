// Scene registry, async loading with progress and held activation.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

namespace {
class Marker : public Behaviour {
public:
    // Static because the objects that count are gone by the time a test reads it; SetUp sets it
    // back to zero for the same reason.
    static inline int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

struct Loader : Behaviour {
    static inline bool resumed = false;
    Routine Go() {
        co_await SceneManager::LoadSceneAsync("Level");
        resumed = true;  // never: this object dies with its scene
    }
};

class SceneLoadTest : public WorldFixture {
protected:
    void SetUp() override {
        // The registry is shared by the whole process, so it is cleared both before and after each
        // test: scenes left by others must not mix with these two.
        SceneManager::ClearRegistry();
        SceneManager::Register("Menu", 0, [](Scene& s) { s.Create("menu object").AddComponent<Marker>(); });
        SceneManager::Register("Level", 1, [](Scene& s) { s.Create("level object"); });
        Marker::destroyed = 0;
        world.LoadSceneNow(0);
    }
    void TearDown() override { SceneManager::ClearRegistry(); }
};

TEST_F(SceneLoadTest, HeldActivationWaitsAtNinetyPercentThenSwapsScenes) {
    AsyncOperation op = SceneManager::LoadSceneAsync("Level");
    // Set before the first frame, so the load has no chance to activate in between.
    op.SetAllowSceneActivation(false);
    Step(3);
    // 0.9 means loaded but held; the last tenth comes with the activation, and until then the old
    // scene stays active.
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");

    op.SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    // The menu scene holds one Marker, so 1 means that the swap destroyed the old scene's objects
    // exactly once.
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_NE(GameObject::Find("level object"), nullptr);
    EXPECT_EQ(GameObject::Find("menu object"), nullptr);
}

TEST_F(SceneLoadTest, ObjectsCreatedDuringABuildJoinTheSceneBeingBuilt) {
    // The builder ignores the scene it is given and uses the global Create. An object put into the
    // scene still active would be destroyed with it and not be found below.
    SceneManager::Register("Built", 2, [](Scene&) { GameObject::Create("made during the build"); });
    SceneManager::LoadScene("Built");
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Built");
    EXPECT_NE(GameObject::Find("made during the build"), nullptr);
}

TEST_F(SceneLoadTest, LoadByIndexAndUnknownScenes) {
    SceneManager::LoadScene(1);
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
    AsyncOperation bad = SceneManager::LoadSceneAsync("Nowhere");
    // An unknown name gives an operation that is already done, so a caller waiting for it does not
    // hang; the error goes to the log and the current scene stays.
    EXPECT_TRUE(bad.isDone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
}

TEST_F(SceneLoadTest, ARoutineCanAwaitTheLoadThatReplacesItsOwnScene) {
    auto& l = GameObject::Create("loader").AddComponent<Loader>();
    l.StartRoutine(l.Go());
    Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
    EXPECT_FALSE(Loader::resumed);
}
}  // namespace
