// Lifecycle and frame order of components, as game code relies on them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

namespace {
// Shared by the probes and the recording system, so the order of the entries is the order of the
// calls across all of them.
std::vector<std::string> events;

// An interface a component implements, as game folders hand each other.
class Labelled {
public:
    virtual std::string Label() const = 0;

protected:
    // Protected and not virtual: nobody can delete a component through this interface, so holding
    // a Labelled pointer never implies owning the object.
    ~Labelled() = default;
};

// Writes one "id.Callback" entry for each lifecycle call it receives. It does nothing else, so a
// missing or doubled entry means a missing or doubled call.
class Probe : public Behaviour, public Labelled {
public:
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    std::string Label() const override { return id; }

protected:
    void Awake() override { events.push_back(id + ".Awake"); }
    void OnEnable() override { events.push_back(id + ".OnEnable"); }
    void Start() override { events.push_back(id + ".Start"); }
    void FixedUpdate() override { events.push_back(id + ".FixedUpdate"); }
    void Update() override { events.push_back(id + ".Update"); }
    void LateUpdate() override { events.push_back(id + ".LateUpdate"); }
    void OnDisable() override { events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
};

class RecordingSystem : public WorldSystem {
public:
    void BeginFrame() override { events.push_back("input"); }
    void FixedStep(float) override { events.push_back("physics"); }
    void Render() override { events.push_back("render"); }
};

class LifecycleTest : public WorldFixture {
protected:
    // The list outlives each test, so it is emptied before the fixture loads anything.
    LifecycleTest() { events.clear(); }
    // Hands over the entries and leaves the list empty, so each check sees only what happened
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

TEST_F(LifecycleTest, SceneWakesEveryObjectBeforeAnyStarts) {
    Load([](Scene& s) {
        s.Create("a").AddComponent<Probe>("a");
        s.Create("b").AddComponent<Probe>("b");
    });
    // Loading alone wakes and enables, object by object in creation order. Start is held back
    // until the first frame, when all the objects are already awake.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Step();
    auto first = Take();
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], "a.Start");
    EXPECT_EQ(first[1], "b.Start");
}

TEST_F(LifecycleTest, FrameRunsInputFixedStepsUpdateLateRender) {
    world.AddSystem(std::make_unique<RecordingSystem>());
    Load([](Scene& s) { s.Create("a").AddComponent<Probe>("a"); });
    // A default frame lasts 1/60 s, about 0.0167 s, which is less than the fixed step of 0.02 s,
    // so no FixedUpdate runs yet and the time is carried over.
    Step();  // starts, and accumulates part of a fixed step
    Take();
    // The carried 0.0167 s plus 0.02 s makes 0.0367 s: one fixed step is due, and 0.0167 s stays
    // behind.
    Step(1, 0.02f);  // exactly one fixed step
    EXPECT_EQ(Take(), (std::vector<std::string>{"input", "a.FixedUpdate", "physics", "a.Update",
                                                "a.LateUpdate", "render"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    Load([](Scene& s) { s.Create("a").AddComponent<Probe>("a"); });
    Step(1, 0.1f);
    // 0.1 s of game time holds five fixed steps of 0.02 s.
    EXPECT_EQ(world.fixedStepCount(), 5);
    Time::timeScale = 0.0f;
    // These ten frames would bring 50 more fixed steps at normal speed; with the scale at zero no
    // game time builds up, so the count stays at 5.
    Step(10, 0.1f);
    EXPECT_EQ(world.fixedStepCount(), 5);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
}

TEST_F(LifecycleTest, InactiveObjectsAndTheirChildrenNeitherWakeNorUpdate) {
    GameObject* parent = nullptr;
    Load([&](Scene& s) {
        parent = &s.Create("parent");
        parent->SetActive(false);
        // The child is active itself; only its parent is switched off, and that is enough to keep
        // it from waking.
        s.Create("child", &parent->transform()).AddComponent<Probe>("child");
    });
    Step(3);
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    // SetActive wakes the child before it returns, with no frame in between; only Start waits for
    // the next Step.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    Step(1, 0.02f);
    auto frame = Take();
    ASSERT_FALSE(frame.empty());
    // Start comes ahead of the FixedUpdate that is also due in this frame.
    EXPECT_EQ(frame[0], "child.Start");
}

TEST_F(LifecycleTest, SetActiveTogglesOnEnableAndOnDisableButAwakeAndStartOnce) {
    GameObject* g = nullptr;
    Load([&](Scene& s) {
        g = &s.Create("a");
        g->AddComponent<Probe>("a");
    });
    Step();
    // Drops the first Awake, OnEnable and Start, so the zero counts below mean that neither Awake
    // nor Start came a second time.
    Take();
    g->SetActive(false);
    Step();
    g->SetActive(true);
    Step();
    auto seen = Take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.OnDisable"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.OnEnable"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.Awake"), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.Start"), 0);
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButStartsOnlyWhenEnabled) {
    Probe* p = nullptr;
    Load([&](Scene& s) {
        p = &s.Create("a").AddComponent<Probe>("a");
        // Disabled while the scene is still being built, before anything wakes. Awake depends on
        // the object being active, OnEnable and Start also on the behaviour being enabled.
        p->SetEnabled(false);
    });
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake"}));
    p->SetEnabled(true);
    Step();
    auto seen = Take();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "a.OnEnable");
    EXPECT_EQ(seen[1], "a.Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndEmptiesRefs) {
    Load([](Scene& s) { s.Create("a").AddComponent<Probe>("a"); });
    Step();
    GameObject* g = GameObject::Find("a");
    ASSERT_NE(g, nullptr);
    Ref<Probe> ref(g->GetComponent<Probe>());
    Ref<GameObject> objRef(g);
    // The look-up goes by the interface, which is not itself a component; the Ref made from it
    // must empty together with the one that holds the Probe.
    Ref<Labelled> viaInterface(FindObjectOfType<Labelled>());
    ASSERT_TRUE(viaInterface);
    EXPECT_EQ(viaInterface->Label(), "a");
    Take();
    // Only requests the end of the object. The Refs stay filled until the frame run by the next
    // Step has finished, so code later in the same frame can still use it.
    Destroy(g);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(viaInterface);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    auto seen = Take();
    EXPECT_EQ(seen.back(), "a.OnDestroy");
    // Reaching through an emptied Ref throws instead of touching the destroyed object.
    EXPECT_THROW((void)ref->id, MissingReferenceError);
}

TEST_F(LifecycleTest, InstantiateWakesTheWholePrefabTogether) {
    Prefabs::Register("pair", [](GameObject& root) {
        root.AddComponent<Probe>("root");
        root.scene().Create("kid", &root.transform()).AddComponent<Probe>("kid");
    });
    Load([](Scene&) {});
    GameObject& g = Instantiate(Prefabs::Get("pair"), Vector3(1, 2, 3));
    // Instantiate has woken the root and its child by the time it returns; no Step is needed
    // before the clone is used.
    EXPECT_EQ(Take(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "kid.Awake", "kid.OnEnable"}));
    EXPECT_EQ(g.name, "pair(Clone)");
    // The kid was given no position of its own, so it sits where its parent was placed. This shows
    // that the position went to the root and carried down.
    EXPECT_EQ(g.transform().GetChild(0)->position(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // The throwing object is created first, so its exception comes before the other's turn in the
    // same Update pass; a pass that stopped there would leave no "good.Update".
    Load([](Scene& s) {
        s.Create("bad").AddComponent<Thrower>();
        s.Create("good").AddComponent<Probe>("good");
    });
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of bad failed: boom"));
    auto seen = Take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "good.Update"), seen.end());
}

TEST_F(LifecycleTest, FindByKindAndTagSkipsInactiveObjects) {
    // The inactive object is created first: a search that forgot to skip it would return it, and
    // passing true does return it.
    Load([](Scene& s) {
        auto& off = s.Create("off");
        off.tag = "Player";
        off.AddComponent<Probe>("off");
        off.SetActive(false);
        auto& on = s.Create("on");
        on.tag = "Player";
        on.AddComponent<Probe>("on");
    });
    ASSERT_NE(FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>()->id, "on");
    EXPECT_EQ(FindObjectOfType<Probe>(true)->id, "off");
    EXPECT_EQ(GameObject::FindWithTag("Player")->name, "on");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
}
}  // namespace
