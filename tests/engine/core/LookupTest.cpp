// Look-ups by kind answer as a walk of the hierarchy with dynamic_cast would, though they use
// the scene's index by class and a cast table; and behaviours that leave a per-frame callback
// as the default stop being visited for it without disturbing the others.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {
class Part : public Behaviour {
public:
    std::string id;
};
class Wheel final : public Part {};
class Door final : public Part {};

// A second base in front of the component, so the component's Counted part sits at an offset.
class Counted {
public:
    virtual ~Counted() = default;
    int count = 7;
};
class Lamp final : public Counted, public Behaviour {};

std::vector<std::string> lookedUp;

class Watcher final : public Behaviour {
protected:
    void OnDestroy() override {
        const Part* p = FindObjectOfType<Part>(true);
        lookedUp.push_back(p ? p->id : "none");
    }
};

class LookupTest : public WorldFixture {};

Part& AddPart(GameObject& g, bool wheel, std::string id) {
    Part& p = wheel ? static_cast<Part&>(g.AddComponent<Wheel>()) : g.AddComponent<Door>();
    p.id = std::move(id);
    return p;
}

TEST_F(LookupTest, FindObjectOfTypeTakesTheFirstInHierarchyOrderWhateverTheClass) {
    GameObject* late = nullptr;
    Load([&](Scene& s) {
        late = &s.Create("late");
        AddPart(*late, true, "late wheel");
        GameObject& early = s.Create("early");
        early.transform().SetSiblingIndex(0);
        AddPart(s.Create("child", &early.transform()), false, "early door");
        AddPart(s.Create("hidden"), true, "hidden wheel").gameObject().SetActive(false);
    });
    ASSERT_NE(FindObjectOfType<Part>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Part>()->id, "early door");
    EXPECT_EQ(FindObjectOfType<Wheel>()->id, "late wheel");
    EXPECT_EQ(FindObjectsOfType<Part>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Part>(true).size(), 3u);

    Destroy(GameObject::Find("child"));
    Step();
    EXPECT_EQ(FindObjectOfType<Part>()->id, "late wheel");
    late->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Part>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Door>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Part>(true)->id, "late wheel");
    Destroy(late->GetComponent<Wheel>());
    Step();
    EXPECT_EQ(FindObjectOfType<Part>(true)->id, "hidden wheel");
}

TEST_F(LookupTest, FindObjectsOfTypeListsInHierarchyOrderWhateverTheOrderOfMaking) {
    Load([&](Scene& s) {
        GameObject& b = s.Create("b");
        AddPart(s.Create("b child", &b.transform()), true, "b/child");
        AddPart(b, false, "b 1");
        AddPart(b, true, "b 2");
        GameObject& a = s.Create("a");
        a.transform().SetSiblingIndex(0);
        GameObject& deep = s.Create("deep", &s.Create("a second", &a.transform()).transform());
        AddPart(deep, true, "a/second/deep");
        GameObject& first = s.Create("a first", &a.transform());
        first.transform().SetSiblingIndex(0);
        AddPart(first, false, "a/first");
        AddPart(a, true, "a");
        AddPart(s.Create("c"), false, "c").gameObject().SetActive(false);
        // Moved under another parent after its part was added.
        GameObject& moved = s.Create("moved");
        AddPart(moved, true, "b/moved");
        moved.transform().SetParent(&b.transform());
    });
    std::vector<std::string> ids;
    for (const Part* p : FindObjectsOfType<Part>(true)) ids.push_back(p->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "a/first", "a/second/deep", "b 1", "b 2", "b/child",
                                             "b/moved", "c"}));
    ids.clear();
    for (const Wheel* w : FindObjectsOfType<Wheel>()) ids.push_back(w->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "a/second/deep", "b 2", "b/child", "b/moved"}));
}

TEST_F(LookupTest, GetComponentReachesABaseThatIsNotTheFirst) {
    Lamp* lamp = nullptr;
    Load([&](Scene& s) { lamp = &s.Create("lamp").AddComponent<Lamp>(); });
    for (int i = 0; i < 2; ++i) {  // the second time from the cast table
        Counted* counted = lamp->GetComponent<Counted>();
        ASSERT_EQ(counted, static_cast<Counted*>(lamp));
        EXPECT_EQ(counted->count, 7);
        EXPECT_EQ(lamp->GetComponent<Part>(), nullptr);
        EXPECT_EQ(FindObjectOfType<Counted>(), static_cast<Counted*>(lamp));
    }
}

TEST_F(LookupTest, LookupsDuringASceneChangeSeeNothingOfTheDyingScene) {
    lookedUp.clear();
    Load([](Scene& s) {
        s.Create("watcher").AddComponent<Watcher>();
        AddPart(s.Create("part"), true, "old wheel");
    });
    Load([](Scene& s) { AddPart(s.Create("part"), false, "new door"); });
    EXPECT_EQ(lookedUp, std::vector<std::string>{"none"});
    EXPECT_EQ(FindObjectOfType<Part>()->id, "new door");
}

class Ticker : public Behaviour {
public:
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};

TEST_F(LookupTest, CallbacksLeftAsDefaultsAreSkippedAndTheOthersKeepComing) {
    std::vector<Ticker*> tickers;
    std::vector<GameObject*> idle;
    Load([&](Scene& s) {
        for (int i = 0; i < 6; ++i) {
            idle.push_back(&s.Create("idle " + std::to_string(i)));
            AddPart(*idle.back(), i % 2 == 0, "idle");
            tickers.push_back(&s.Create("ticker " + std::to_string(i)).AddComponent<Ticker>());
        }
    });
    Step(3, 0.02f);
    // Leaves holes before the tickers, so the world's lists are compacted under them.
    for (int i = 0; i < 6; i += 2) {
        Destroy(idle[i]);
        Destroy(tickers[i]->gameObject());
    }
    Step(1, 0.02f);
    Step(2, 0.02f);
    for (int i = 1; i < 6; i += 2) {
        EXPECT_EQ(tickers[i]->updates, 6) << i;
        EXPECT_EQ(tickers[i]->fixedUpdates, 6) << i;
    }
}
// Sleeps after each update until woken; a waker wakes its sleepers from its second Update.
class Sleeper : public Behaviour {
public:
    int updates = 0;
    void Wake() { SetUpdateWanted(true); }

protected:
    void Update() override {
        ++updates;
        SetUpdateWanted(false);
    }
};

class Waker : public Behaviour {
public:
    std::vector<Sleeper*> sleepers;
    int updates = 0;

protected:
    void Update() override {
        if (++updates == 2)
            for (Sleeper* s : sleepers) s->Wake();
    }
};

TEST_F(LookupTest, ABehaviourWokenDuringTheUpdatePassRunsInItOnlyWhenItComesLaterInWakeOrder) {
    Sleeper *before = nullptr, *after = nullptr;
    Waker* waker = nullptr;
    Load([&](Scene& s) {
        before = &s.Create("before").AddComponent<Sleeper>();
        waker = &s.Create("waker").AddComponent<Waker>();
        after = &s.Create("after").AddComponent<Sleeper>();
        waker->sleepers = {before, after};
    });
    Step();
    EXPECT_EQ(before->updates, 1);
    EXPECT_EQ(after->updates, 1);
    // Asleep across a frame end, then woken in the second frame's pass: the later one runs in
    // that pass, the earlier one in the next frame.
    Step();
    EXPECT_EQ(before->updates, 1);
    EXPECT_EQ(after->updates, 2);
    EXPECT_EQ(waker->updates, 2);
    Step(2);
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(after->updates, 2);
}
}  // namespace
