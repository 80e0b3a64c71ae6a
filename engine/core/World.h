#pragma once
/// The world runs the frame: it owns the active scene, wakes and starts components, calls the
/// per-frame callbacks in the house order, resumes routines and delayed calls, destroys objects
/// at the end of the frame and swaps scenes. One world exists at a time; main thread only.
///
/// Frame order: systems' BeginFrame (input) -> fixed steps (each: FixedUpdate of all, then the
/// systems' FixedStep: physics and its callbacks) -> Update -> routines and delayed calls ->
/// LateUpdate -> systems' Render -> end-of-frame routines -> destruction and scene activation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

/// A service that the frame drives: input, physics, rendering, audio.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Render() {}
    virtual void EndFrame() {}
    /// Before the objects of the old scene are destroyed in a scene change.
    virtual void SceneUnloading(Scene&) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that game code runs in; null when there is none.
    static World* current() { return current_; }

    /// Runs one frame of `realDelta` seconds (game time is that times the time scale).
    void Frame(float realDelta);

    /// Builds and activates a registered scene at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    bool LoadSceneNow(int buildIndex);
    /// Builds and activates a scene from a builder that is not registered (tests).
    void LoadSceneNow(const std::string& name, const std::function<void(Scene&)>& build);
    Scene& activeScene() { return *scene_; }
    /// Where new objects go: the scene being built during a scene build, else the active one.
    Scene& targetScene() { return buildTarget_ ? *buildTarget_ : *scene_; }
    /// Wakes every active component of a freshly built subtree (after Instantiate).
    void WakeSubtree(GameObject& root);
    AsyncOperation BeginLoad(const std::string& name, int buildIndex, SceneManager::Builder builder);

    /// Installs a system; the world owns it. Systems run in installation order.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        systemLookups_.clear();
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        // Asked for on hot paths (every ray cast): the answer is kept per type until systems change.
        for (const auto& [type, system] : systemLookups_)
            if (type == &typeid(T)) return static_cast<T*>(system);
        T* found = nullptr;
        for (auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.system.get()))) break;
        systemLookups_.push_back({&typeid(T), found});
        return found;
    }

    void Destroy(Object& target);
    /// Calls OnApplicationFocus / OnApplicationPause on every active behaviour.
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool paused);

    /// Runs fn and logs (with the object's name) anything it throws; exceptions never cross a frame.
    template <class F>
    void Guard(const Component& c, const char* what, F&& fn);

    long long fixedStepCount() const { return fixedSteps_; }
    int behaviourCount() const;

    // For components and routines: the world's bookkeeping.
    void Wake(Component& c);
    void ComponentAttached(Component& c);
    void ActivationChanged(GameObject& g, bool nowActive);
    void EnabledChanged(Component& c);
    // Per-frame callbacks a behaviour's class leaves as the empty default: skipped from then on.
    static constexpr std::uint8_t kUpdate = 1;
    static constexpr std::uint8_t kFixedUpdate = 2;
    static constexpr std::uint8_t kLateUpdate = 4;
    void SetCallback(const Behaviour& b, std::uint8_t callback, bool wanted);
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutines(Behaviour* owner);
    void AddInvoke(Behaviour* owner, std::string name, float delay, float rate, std::function<void()> fn);
    void CancelInvokes(Behaviour* owner, const std::string* name);
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;
    /// While positive, new components do not wake (an Instantiate or a scene build is running).
    int buildDepth = 0;

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };
    struct Invocation {
        Behaviour* owner;
        std::string name;
        double at;
        float rate;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct PendingLoad {
        std::string name;
        int buildIndex;
        SceneManager::Builder builder;
        AsyncOperation op;
        long long requestedFrame;
        std::unique_ptr<Scene> staged;
    };

    void RunStarts();
    void RunFixedStep();
    /// Calls one per-frame callback on the behaviours that want it, in wake order; `later` also
    /// reaches behaviours that wake during the pass.
    void RunCallback(std::uint8_t callback, bool later);
    void RebuildWanting();
    void ResumeRoutines(detail::WaitPhase phase);
    void Resume(detail::RoutineState& s);
    void RunInvokes();
    void ProcessDestroyQueue();
    void ProcessPendingLoad();
    void Activate(std::unique_ptr<Scene> scene);
    void TearDown(Scene& scene);
    void DeliverDisable(Component& c);
    void DestroyObjectNow(GameObject& g);
    void DestroyComponentNow(Component& c);
    std::unique_ptr<Scene> Build(const std::string& name, int buildIndex, const SceneManager::Builder& build);
    void Unregister(Behaviour& b);
    void CompactBehaviours();
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);

    static inline World* current_ = nullptr;

    std::unique_ptr<Scene> scene_;
    std::vector<SystemEntry> systems_;
    mutable std::vector<std::pair<const std::type_info*, void*>> systemLookups_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::uint8_t> callbacks_;  // beside behaviours_: the callbacks each one still wants
    // Per callback (Update, FixedUpdate, LateUpdate), the slots of behaviours_ that may want it,
    // ascending, so a pass visits only those; slots whose flag was cleared are dropped at the
    // end of the frame. `passAt_` is the running pass's place in its list, if one runs.
    static constexpr size_t kNoPass = static_cast<size_t>(-1);
    std::vector<int> wanting_[3];
    size_t passAt_[3] = {kNoPass, kNoPass, kNoPass};
    bool wantingStale_ = false;
    std::vector<Behaviour*> startQueue_;
    bool behavioursHaveHoles_ = false;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<Invocation> invokes_;
    std::vector<std::weak_ptr<Object>> destroyQueue_;
    std::unique_ptr<PendingLoad> pendingLoad_;
    double fixedAccumulator_ = 0.0;
    long long fixedSteps_ = 0;
    Scene* buildTarget_ = nullptr;
};

template <class F>
void World::Guard(const Component& c, const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " of " + c.name() + " failed: " + e.what());
    }
}

/// Destroys an object or a component at the end of the frame.
void Destroy(Object& target);
void Destroy(Object* target);

/// The first active, enabled component of that kind in the active scene, in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    World* w = World::current();
    if (!w) return nullptr;
    // The scene's index by class finds the candidates; only when there are several does the
    // hierarchy order decide, by a depth-first walk that stops at the first match.
    const Scene& scene = w->activeScene();
    T* found = nullptr;
    int candidates = 0;
    for (int id = 0; id < scene.typeCount() && candidates < 2; ++id) {
        const std::vector<Component*>& list = scene.ComponentsOfType(id);
        if (list.empty() || !ComponentCast<T>::Matches(id, list.front())) continue;
        for (Component* c : list) {
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (++candidates > 1) break;
            found = ComponentCast<T>::From(c);
        }
    }
    if (candidates < 2) return found;
    auto visit = [includeInactive](auto& self, GameObject& g) -> T* {
        if (!includeInactive && !g.activeInHierarchy()) return nullptr;
        if (auto* t = g.GetComponent<T>()) return t;
        for (int i = 0; i < g.childCount(); ++i)
            if (T* t = self(self, *g.GetChild(i))) return t;
        return nullptr;
    };
    for (GameObject* root : w->activeScene().rootObjects())
        if (T* t = visit(visit, *root)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World* w = World::current();
    if (!w) return out;
    // The scene's index by class finds them; only they are put in hierarchy order, not the
    // whole scene walked.
    const Scene& scene = w->activeScene();
    std::vector<Component*> found;
    for (int id = 0; id < scene.typeCount(); ++id) {
        const std::vector<Component*>& list = scene.ComponentsOfType(id);
        if (list.empty() || !ComponentCast<T>::Matches(id, list.front())) continue;
        for (Component* c : list)
            if (includeInactive || c->gameObject().activeInHierarchy()) found.push_back(c);
    }
    scene.SortInHierarchyOrder(found);
    out.reserve(found.size());
    for (Component* c : found) out.push_back(ComponentCast<T>::From(c));
    return out;
}
