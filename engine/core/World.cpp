/*
 * Runs the game loop and owns what it drives: the active scene, the systems, behaviours, routines,
 * delayed calls and a pending scene load. Frame sets the clock, runs starts, fixed steps, updates,
 * routines, invokes and rendering in a fixed order, and leaves destruction and scene changes to
 * the end. Components enter through Wake, which gives each behaviour a slot in behaviours_, and
 * leave through Unregister, which empties that slot. Callbacks may add or remove things at any
 * point, so the loops here use indexes, moved-out batches and flags rather than iterators.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"

// Starts with an empty, live scene, so there is an active scene before the first load and objects
// created in it wake at once.
World::World() {
    current_ = this;
    Time::Reset();
    scene_ = std::make_unique<Scene>("", -1);
    scene_->live_ = true;
}

// The scene goes first, while systems and routines still exist for OnDisable and OnDestroy to use.
// current_ is cleared last, so those callbacks and the systems' destructors can still reach the
// world.
World::~World() {
    TearDown(*scene_);
    for (auto& r : routines_)
        if (r->handle) {
            // Frees the coroutine's frame. The state itself is shared and may outlive the world in
            // a RoutineHandle, so its handle is emptied too.
            r->handle.destroy();
            r->handle = {};
        }
    routines_.clear();
    // Last installed goes first; a system going away may still ask for the others.
    while (!systems_.empty()) {
        // The system leaves the list before it is destroyed, so a search made from its destructor
        // does not meet it half dead.
        std::unique_ptr<WorldSystem> last = std::move(systems_.back().system);
        systems_.pop_back();
        systemLookups_.clear();
        last.reset();
    }
    systemLookups_.clear();
    current_ = nullptr;
}

// ---- the frame ----

void World::Frame(float realDelta) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = realDelta;
    Time::unscaledTime += realDelta;
    Time::realtimeSinceStartup += realDelta;
    // The cap applies before the scale: a 0.5 s hitch gives about 0.333 s of game time at scale 1
    // and about 0.167 s at scale 0.5. A negative scale counts as zero.
    float dt = std::min(realDelta, Time::maximumDeltaTime) * std::max(0.0f, Time::timeScale);
    Time::deltaTime = dt;
    Time::time += dt;

    for (auto& s : systems_) s.system->BeginFrame();

    // Gives behaviours queued since the last frame their Start before any FixedUpdate.
    RunStarts();
    fixedAccumulator_ += dt;
    const double step = Time::fixedDeltaTime;
    // With a 0.02 step, 0.05 in the accumulator runs two steps and carries about 0.01 into the
    // next frame. The small tolerance stops rounding from putting off a step that is due.
    while (fixedAccumulator_ >= step - 1e-9) {
        fixedAccumulator_ -= step;
        RunFixedStep();
    }

    // Catches behaviours that woke during the fixed steps, so that their Start comes before their
    // first Update.
    RunStarts();
    RunCallback(kUpdate, false);

    // Routines and invokes run between Update and LateUpdate, so LateUpdate sees what they
    // changed.
    ResumeRoutines(detail::WaitPhase::Frame);
    RunInvokes();

    RunCallback(kLateUpdate, true);

    for (auto& s : systems_) s.system->Render();
    ResumeRoutines(detail::WaitPhase::EndOfFrame);
    for (auto& s : systems_) s.system->EndFrame();

    // Destroyed objects stay usable until here. They go before the scene change, and compaction
    // follows both because both can leave empty slots.
    ProcessDestroyQueue();
    ProcessPendingLoad();
    CompactBehaviours();
    if (wantingStale_) RebuildWanting();
}

void World::RunFixedStep() {
    // Frame's clock values are set aside for the step and put back afterwards, so Update still
    // sees frame time.
    const double frameTime = Time::time;
    const float frameDelta = Time::deltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    Time::time = Time::fixedTime;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::inFixedTimeStep = true;

    // Behaviours woken by an earlier step of the same frame get their Start before this
    // FixedUpdate.
    RunStarts();
    RunCallback(kFixedUpdate, false);
    for (auto& s : systems_) s.system->FixedStep(Time::fixedDeltaTime);
    ++fixedSteps_;

    Time::inFixedTimeStep = false;
    Time::time = frameTime;
    Time::deltaTime = frameDelta;
}

namespace {
// This order of the lists must match the one in RebuildWanting.
int WantingIndex(std::uint8_t callback) {
    return callback == World::kUpdate ? 0 : callback == World::kFixedUpdate ? 1 : 2;
}
}  // namespace

void World::RunCallback(std::uint8_t callback, bool later) {
    const int k = WantingIndex(callback);
    const std::vector<int>& list = wanting_[k];
    // Without `later`, behaviours that wake during the pass (higher slots) wait for the next one.
    const int limit = later ? INT_MAX : static_cast<int>(behaviours_.size());
    // A reference to the shared position, so SetCallback can move it along when it inserts into
    // the list being walked.
    size_t& at = passAt_[k];
    for (at = 0; at < list.size() && list[at] < limit; ++at) {
        const int slot = list[at];
        // A callback that was switched off keeps its list entry until the next rebuild, so the
        // flag has the final say.
        if (!(callbacks_[slot] & callback)) continue;
        Behaviour* b = behaviours_[slot];
        // The slot may have been emptied, or the behaviour disabled, by a callback earlier in this
        // same pass.
        if (!b || !b->started_ || !b->isActiveAndEnabled()) continue;
        if (callback == kUpdate)
            Guard(*b, "Update", [b] { b->Update(); });
        else if (callback == kFixedUpdate)
            Guard(*b, "FixedUpdate", [b] { b->FixedUpdate(); });
        else
            Guard(*b, "LateUpdate", [b] { b->LateUpdate(); });
    }
    at = kNoPass;
}

void World::RebuildWanting() {
    for (int k = 0; k < 3; ++k) {
        const std::uint8_t callback = k == 0 ? kUpdate : k == 1 ? kFixedUpdate : kLateUpdate;
        wanting_[k].clear();
        // Walking the slots upwards leaves each list in ascending order, which RunCallback's limit
        // and SetCallback's binary search count on.
        for (size_t i = 0; i < behaviours_.size(); ++i)
            if (behaviours_[i] && (callbacks_[i] & callback)) wanting_[k].push_back(static_cast<int>(i));
    }
    wantingStale_ = false;
}

// Repeats until the queue stays empty, since a Start can wake further behaviours. One that wakes
// after Frame's last call here gets its Start in the next frame.
void World::RunStarts() {
    while (!startQueue_.empty()) {
        auto batch = std::move(startQueue_);
        startQueue_.clear();
        for (Behaviour* b : batch) {
            // Cleared even when Start is skipped, so a behaviour disabled before its Start can be
            // queued again when it is enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            // Set before the call, so switching itself off and on inside Start does not queue a
            // second one.
            b->started_ = true;
            Guard(*b, "Start", [b] { b->Start(); });
        }
    }
}

// ---- lifecycle ----

void World::Wake(Component& c) {
    if (c.awoken_) return;
    // Set before Awake runs, so a nested Wake of the same component does nothing.
    c.awoken_ = true;
    auto* b = ComponentCast<Behaviour>::From(&c);
    if (b) {
        // Slots are handed out in wake order, which becomes the order of the update callbacks. All
        // three start out wanted, and SetCallback withdraws those that are not.
        b->updateSlot_ = static_cast<int>(behaviours_.size());
        for (auto& list : wanting_) list.push_back(b->updateSlot_);
        behaviours_.push_back(b);
        callbacks_.push_back(kUpdate | kFixedUpdate | kLateUpdate);
    }
    Guard(c, "Awake", [&c] { c.Awake(); });
    // Checked after Awake, which may have disabled the component or already caused its OnEnable.
    // enableDelivered_ pairs each OnEnable with one OnDisable.
    if (c.enabled_ && c.owner_->activeInHierarchy() && !c.enableDelivered_) {
        c.enableDelivered_ = true;
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
        if (b && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            startQueue_.push_back(b);
        }
    }
}

void World::ComponentAttached(Component& c) {
    GameObject& g = c.gameObject();
    // While a scene is being built nothing wakes; Activate wakes the finished scene in one go.
    if (buildDepth == 0 && g.scene().isLoaded() && g.activeInHierarchy()) Wake(c);
}

void World::WakeSubtree(GameObject& root) {
    if (!root.scene().isLoaded()) return;
    auto visit = [this](auto& self, GameObject& g) -> void {
        if (!g.activeInHierarchy()) return;
        // Indexed with a fresh size check, because an Awake can add components and reallocate the
        // vector. An inactive object is skipped together with everything below it.
        for (size_t i = 0; i < g.components_.size(); ++i) Wake(*g.components_[i]);
        for (int i = 0; i < g.childCount(); ++i) self(self, *g.GetChild(i));
    };
    visit(visit, root);
}

// Handles the components of this one object only. A component that never woke gets its first Wake
// now; the others only have their enabled state brought up to date.
void World::ActivationChanged(GameObject& g, bool nowActive) {
    if (nowActive) {
        if (buildDepth > 0) return;
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            if (!c.awoken_) {
                Wake(c);
            } else {
                EnabledChanged(c);
            }
        }
    } else {
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            // Deactivating the object stops its routines, while disabling just the component
            // through EnabledChanged leaves them running. Pending invokes survive both.
            if (auto* b = ComponentCast<Behaviour>::From(&c)) StopRoutines(b);
            if (c.enableDelivered_) DeliverDisable(c);
        }
    }
}

// Compares the state the component should have with the one last delivered, so repeated calls
// without a real change send nothing.
void World::EnabledChanged(Component& c) {
    if (!c.awoken_) return;
    bool shouldBeEnabled = c.enabled_ && c.owner_->activeInHierarchy();
    if (shouldBeEnabled && !c.enableDelivered_) {
        c.enableDelivered_ = true;
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
        if (auto* b = ComponentCast<Behaviour>::From(&c); b && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            startQueue_.push_back(b);
        }
    } else if (!shouldBeEnabled && c.enableDelivered_) {
        DeliverDisable(c);
    }
}

void World::DeliverDisable(Component& c) {
    // Cleared first, so a change made inside OnDisable cannot deliver it twice.
    c.enableDelivered_ = false;
    Guard(c, "OnDisable", [&c] { c.OnDisable(); });
}

// Closes the gaps without changing the order: A, empty, C becomes A, C, and C's slot goes from 2
// to 1.
void World::CompactBehaviours() {
    if (!behavioursHaveHoles_) return;
    size_t kept = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[kept] = behaviours_[i];
        callbacks_[kept] = callbacks_[i];
        behaviours_[kept]->updateSlot_ = static_cast<int>(kept);
        ++kept;
    }
    behaviours_.resize(kept);
    callbacks_.resize(kept);
    behavioursHaveHoles_ = false;
    // The lists hold slot numbers, which have just changed.
    wantingStale_ = true;
}

void World::SetCallback(const Behaviour& b, std::uint8_t callback, bool wanted) {
    // Ignores a behaviour that has no slot, either because it has not woken yet or because it was
    // unregistered.
    if (b.updateSlot_ < 0 || b.updateSlot_ >= static_cast<int>(behaviours_.size()) ||
        behaviours_[b.updateSlot_] != &b)
        return;
    std::uint8_t& flags = callbacks_[b.updateSlot_];
    if (!wanted) {
        // Only the flag changes; erasing the list entry here would shift the positions of a pass
        // under way.
        flags &= static_cast<std::uint8_t>(~callback);
        wantingStale_ = true;
        return;
    }
    if (flags & callback) return;
    flags |= callback;
    // Back into the list if a rebuild dropped it; a pass under way keeps its place.
    const int k = WantingIndex(callback);
    std::vector<int>& list = wanting_[k];
    const auto at = std::lower_bound(list.begin(), list.end(), b.updateSlot_);
    if (at != list.end() && *at == b.updateSlot_) return;
    const size_t index = static_cast<size_t>(at - list.begin());
    list.insert(at, b.updateSlot_);
    // An insertion at or before the current position pushes the running entry up by one. With the
    // pass at 2 and an insertion at 1, it moves to 3; otherwise the same behaviour would run
    // twice.
    if (passAt_[k] != kNoPass && index <= passAt_[k]) ++passAt_[k];
}

int World::behaviourCount() const {
    return static_cast<int>(std::count_if(behaviours_.begin(), behaviours_.end(), [](auto* b) { return b; }));
}

void World::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
    // The size is read again each round, so behaviours woken by `fn` are visited too. They need to
    // be active and enabled, but not started.
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) fn(*b);
}

void World::SendApplicationFocus(bool focus) {
    ForEachBehaviour(
        [&](Behaviour& b) { Guard(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focus); }); });
}

void World::SendApplicationPause(bool paused) {
    ForEachBehaviour(
        [&](Behaviour& b) { Guard(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

// ---- destruction ----

void World::Destroy(Object& target) {
    if (target.destroyRequested_) return;
    target.destroyRequested_ = true;
    // Held weakly, so a target that dies before its turn, for instance along with its parent, is
    // simply skipped.
    destroyQueue_.push_back(target.weak_from_this());
}

void World::ProcessDestroyQueue() {
    // An OnDestroy may request more destruction; those requests are handled in this same drain.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& w : batch) {
            auto obj = w.lock();
            if (!obj) continue;
            if (auto* g = dynamic_cast<GameObject*>(obj.get()))
                DestroyObjectNow(*g);
            else if (auto* c = dynamic_cast<Component*>(obj.get()))
                DestroyComponentNow(*c);
        }
    }
}

void World::Unregister(Behaviour& b) {
    StopRoutines(&b);
    CancelInvokes(&b, nullptr);
    if (b.updateSlot_ >= 0 && b.updateSlot_ < static_cast<int>(behaviours_.size()) &&
        behaviours_[b.updateSlot_] == &b) {
        // Emptied rather than erased, so the slot numbers of other behaviours hold until
        // CompactBehaviours.
        behaviours_[b.updateSlot_] = nullptr;
        behavioursHaveHoles_ = true;
    }
    b.updateSlot_ = -1;
    if (b.startQueued_) std::erase(startQueue_, &b);
}

void World::DestroyObjectNow(GameObject& root) {
    // Parents come before children, and the list is fixed before any callback runs.
    std::vector<GameObject*> subtree;
    auto collect = [&subtree](auto& self, GameObject& g) -> void {
        subtree.push_back(&g);
        for (int i = 0; i < g.childCount(); ++i) self(self, *g.GetChild(i));
    };
    collect(collect, root);

    // The whole subtree is disabled before the first OnDestroy, so no OnDestroy here runs beside a
    // component still waiting for its OnDisable.
    for (GameObject* g : subtree)
        for (auto& c : g->components_) {
            if (auto* b = ComponentCast<Behaviour>::From(c.get())) StopRoutines(b);
            if (c->enableDelivered_) DeliverDisable(*c);
        }
    for (GameObject* g : subtree)
        for (auto& c : g->components_) {
            // A component that never woke, such as one on an object that was never active, gets no
            // OnDestroy.
            if (c->awoken_) Guard(*c, "OnDestroy", [&c] { c->OnDestroy(); });
            if (auto* b = ComponentCast<Behaviour>::From(c.get())) Unregister(*b);
        }

    Scene& scene = root.scene();
    if (Transform* p = root.transform().parent()) std::erase(p->children_, &root.transform());
    // The subtree dies together, once the lists no longer point into it.
    std::vector<std::shared_ptr<Object>> dying;
    // These references keep every object alive until the function returns, so removing a parent
    // cannot free a child that is still to be removed.
    for (GameObject* g : subtree) dying.push_back(g->shared_from_this());
    for (GameObject* g : subtree) scene.Remove(g);
}

void World::DestroyComponentNow(Component& c) {
    if (ComponentCast<Transform>::From(&c)) {
        Debug::LogError("a Transform cannot be destroyed on its own; destroy its object instead");
        return;
    }
    if (auto* b = ComponentCast<Behaviour>::From(&c)) StopRoutines(b);
    if (c.enableDelivered_) DeliverDisable(c);
    if (c.awoken_) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    if (auto* b = ComponentCast<Behaviour>::From(&c)) Unregister(*b);
    // Taken out of the type index before the erase below, which may free the component.
    c.owner_->scene().Unindex(c);
    auto& list = c.owner_->components_;
    std::erase_if(list, [&c](auto& p) { return p.get() == &c; });
}

void World::TearDown(Scene& scene) {
    // Systems hear of the unloading while the objects are still intact.
    for (auto& s : systems_) s.system->SceneUnloading(scene);
    // The roots leave the scene's list first, so look-ups from OnDestroy never reach a dead root.
    std::vector<GameObject*> roots = scene.rootObjects();
    scene.roots_.clear();
    // Empties the look-up by type as well, so a search from OnDestroy cannot return a component
    // that is being destroyed.
    scene.byType_.clear();
    for (GameObject* g : roots) DestroyObjectNow(*g);
    scene.live_ = false;
}

// ---- scenes ----

std::unique_ptr<Scene> World::Build(const std::string& name, int buildIndex,
                                    const SceneManager::Builder& build) {
    auto scene = std::make_unique<Scene>(name, buildIndex);
    // Saved and restored, so a build started inside another hands the target back to the outer
    // one.
    Scene* previous = buildTarget_;
    buildTarget_ = scene.get();
    ++buildDepth;
    try {
        build(*scene);
    } catch (const std::exception& e) {
        // A builder that throws does not stop the load: the scene is returned with whatever it had
        // created so far.
        Debug::LogError("building scene " + name + " failed: " + e.what());
    }
    --buildDepth;
    buildTarget_ = previous;
    return scene;
}

void World::Activate(std::unique_ptr<Scene> scene) {
    // The old scene stays the active one while it is torn down: look-ups from OnDestroy find an
    // empty scene, not a missing one.
    TearDown(*scene_);
    // Freed before the new scene becomes live, so the two are never active together.
    scene_.reset();
    CompactBehaviours();
    scene_ = std::move(scene);
    scene_->live_ = true;
    // Wakes in hierarchy order over a snapshot. The scene is already live, so objects created by
    // an Awake wake on their own, and Wake ignores repeats.
    for (GameObject* g : scene_->AllObjects())
        if (g->activeInHierarchy())
            for (size_t i = 0; i < g->components_.size(); ++i) Wake(*g->components_[i]);
}

// Switches at once instead of at the end of the frame, and gives the scene build index -1 because
// it need not be registered.
void World::LoadSceneNow(const std::string& name, const std::function<void(Scene&)>& build) {
    Activate(Build(name, -1, build));
}

bool World::LoadSceneNow(const std::string& name) {
    SceneInfo info;
    const auto* builder = SceneManager::Find(name, &info);
    // An unknown name leaves the current scene untouched.
    if (!builder) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return false;
    }
    Activate(Build(info.name, info.buildIndex, *builder));
    return true;
}

bool World::LoadSceneNow(int buildIndex) {
    SceneInfo info;
    const auto* builder = SceneManager::Find(buildIndex, &info);
    if (!builder) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    Activate(Build(info.name, info.buildIndex, *builder));
    return true;
}

// Only notes the request, and a newer one replaces it. ProcessPendingLoad does the work at the end
// of a frame and reports through the operation returned here.
AsyncOperation World::BeginLoad(const std::string& name, int buildIndex, SceneManager::Builder builder) {
    if (pendingLoad_) Debug::LogWarning("Scene load of " + pendingLoad_->name + " replaced by " + name);
    pendingLoad_ = std::make_unique<PendingLoad>(
        PendingLoad{name, buildIndex, std::move(builder), AsyncOperation{}, Time::frameCount, nullptr});
    return pendingLoad_->op;
}

void World::ProcessPendingLoad() {
    if (!pendingLoad_) return;
    PendingLoad& p = *pendingLoad_;
    if (!p.staged) {
        // A load requested in frame 10 is built at the end of frame 11, and becomes active in that
        // same call if activation is allowed.
        if (Time::frameCount <= p.requestedFrame) return;  // prepared in the frame after the request
        p.staged = Build(p.name, p.buildIndex, p.builder);
        // Progress rests at 0.9 while the built scene waits for permission to activate.
        p.op.state()->progress = 0.9f;
    }
    if (!p.op.allowSceneActivation()) return;
    // Moved out before activation, so a load requested by an Awake or OnDestroy is stored as a new
    // one and not overwritten.
    auto load = std::move(pendingLoad_);
    Activate(std::move(load->staged));
    load->op.state()->progress = 1.0f;
    load->op.state()->done = true;
}

// ---- routines and delayed calls ----

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine) {
    // Only an inactive object blocks the start; a disabled behaviour on an active object may still
    // start routines, and so may a null owner.
    if (owner && !owner->gameObject().activeInHierarchy()) {
        Debug::LogWarning("Routine couldn't be started because the game object '" + owner->name() +
                          "' is inactive");
        return {};
    }
    auto state = routine.Release();
    if (!state) return {};
    state->owner = owner;
    routines_.push_back(state);
    // Runs the body up to its first wait right away, before the caller gets the handle.
    Resume(*state);
    return RoutineHandle(state);
}

void World::Resume(detail::RoutineState& s) {
    // The old wait conditions are cleared before resuming, so that those set at the next
    // suspension are the ones that count.
    s.ready = nullptr;
    s.notBeforeFrame = 0;
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done()) s.done = true;
    // A routine that ended, or stopped itself while running, is freed only now that its code is no
    // longer executing.
    if (s.finished() && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void World::ResumeRoutines(detail::WaitPhase phase) {
    // The count is fixed up front, so routines started during this pass are not resumed again by
    // it.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // A shared copy keeps the state alive and valid even if starting a routine reallocates the
        // vector.
        auto s = routines_[i];
        if (s->finished() || s->running || s->phase != phase) continue;
        if (s->notBeforeFrame && Time::frameCount < s->notBeforeFrame) continue;
        if (s->ready && !s->ready()) continue;
        Resume(*s);
    }
    std::erase_if(routines_, [](auto& s) { return s->finished(); });
}

void World::StopRoutine(const RoutineHandle& h) {
    auto& s = h.state();
    if (!s || s->finished()) return;
    s->stopped = true;
    // A coroutine frame must not be destroyed while it executes; for a running routine the mark is
    // enough, and Resume frees it.
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
}

void World::StopRoutines(Behaviour* owner) {
    // Entries are marked but not removed, so this may be called from inside ResumeRoutines without
    // shifting its indexes.
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner) StopRoutine(RoutineHandle(routines_[i]));
}

void World::AddInvoke(Behaviour* owner, std::string name, float delay, float rate, std::function<void()> fn) {
    // Due in game time: a delay of 2 at time 10 gives 12, and a timeScale of zero holds it back.
    invokes_.push_back({owner, std::move(name), Time::time + delay, rate, std::move(fn)});
}

void World::RunInvokes() {
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || Time::time < invokes_[i].at) continue;
        Behaviour* owner = invokes_[i].owner;
        // Copied because the call may add invokes and reallocate the vector under it.
        std::function<void()> fn = invokes_[i].fn;
        std::string what = "Invoke " + invokes_[i].name;
        // A negative rate means run once. Otherwise the next time counts from the due time, not
        // from now, so lateness does not add up: due at 12 with rate 0.5 and run at 12.1, it is
        // next due at 12.5. Both changes come before the call, so a cancel made inside it holds.
        if (invokes_[i].rate < 0.0f)
            invokes_[i].cancelled = true;
        else
            invokes_[i].at += std::max(invokes_[i].rate, 0.001f);
        Guard(*owner, what.c_str(), fn);
    }
    std::erase_if(invokes_, [](const Invocation& v) { return v.cancelled; });
}

void World::CancelInvokes(Behaviour* owner, const std::string* name) {
    // A null name matches every invoke of the owner. They are only marked, because RunInvokes may
    // be walking the vector; it removes them at its end.
    for (auto& v : invokes_)
        if (v.owner == owner && (!name || v.name == *name)) v.cancelled = true;
}

bool World::IsInvoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& v) {
        return !v.cancelled && v.owner == owner && v.name == name;
    });
}

void Destroy(Object& target) {
    // Without a world the request is dropped.
    if (World* w = World::current()) w->Destroy(target);
}

void Destroy(Object* target) {
    if (target) Destroy(*target);
}
