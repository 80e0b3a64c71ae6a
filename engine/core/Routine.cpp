/*
 * Supplies the waits of coroutines and their ties to the world. Each wait stores a phase, a
 * predicate and an earliest frame in the state that the coroutine shares with its handles.
 * Awaiting another routine starts it through the world under the same owner, and the parent then
 * waits until that child is finished.
 */
#include "engine/core/Routine.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace detail {
void RoutineState::WaitFor(WaitPhase p, std::function<bool()> pred, long long frame) {
    phase = p;
    ready = std::move(pred);
    notBeforeFrame = frame;
}
}  // namespace detail

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::shared_ptr<detail::RoutineState> Routine::Release() {
    if (!h_) return nullptr;
    auto state = h_.promise().state;
    // From here the shared state holds the coroutine handle, and this Routine's destructor finds
    // h_ empty and destroys nothing.
    state->handle = std::exchange(h_, {});
    return state;
}

void Routine::promise_type::unhandled_exception() {
    // After a std::exception is logged the coroutine goes on to its final suspend point, so the
    // error does not reach the code that resumed it.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::string owner = state->owner ? state->owner->name() : std::string("(no owner)");
        Debug::LogError("routine of " + owner + " failed: " + e.what());
    }
}

Routine::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    World* w = World::current();
    // An empty awaiter counts as ready, so without a world the parent continues at once and the
    // child is dropped unrun.
    if (!w) return {};
    return ChildAwaiter{w->StartRoutine(state->owner, std::move(child)).state()};
}

void Routine::ChildAwaiter::await_suspend(Handle h) {
    auto c = child;
    h.promise().state->WaitFor(detail::WaitPhase::Frame, [c] { return c->finished(); });
}

WaitAwaiter Wait(float seconds) {
    // The end is fixed when Wait is called: Wait(0.5f) at time 10 is ready from 10.5 on.
    double until = Time::time + seconds;
    return {detail::WaitPhase::Frame, [until] { return Time::time >= until; }};
}

WaitAwaiter WaitRealtime(float seconds) {
    double until = Time::realtimeSinceStartup + seconds;
    return {detail::WaitPhase::Frame, [until] { return Time::realtimeSinceStartup >= until; }};
}

WaitAwaiter NextFrame() {
    return {detail::WaitPhase::Frame, {}, Time::frameCount + 1};
}

WaitAwaiter EndOfFrame() {
    return {detail::WaitPhase::EndOfFrame, {}};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {detail::WaitPhase::Frame, std::move(predicate)};
}

WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {detail::WaitPhase::Frame, [p = std::move(predicate)] { return !p(); }};
}
