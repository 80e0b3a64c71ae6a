/*
 * Passes a behaviour's requests on to the current World, which holds the routines, delayed calls
 * and per-frame callbacks. With no current world they do nothing, and those with a result return
 * an empty handle or false.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

// Reached only when a class has no override: the first call switches this object's callback off.
// An override that called it would switch itself off.
void Behaviour::FixedUpdate() {
    if (World* w = World::current()) w->SetCallback(*this, World::kFixedUpdate, false);
}

void Behaviour::Update() {
    if (World* w = World::current()) w->SetCallback(*this, World::kUpdate, false);
}

void Behaviour::LateUpdate() {
    if (World* w = World::current()) w->SetCallback(*this, World::kLateUpdate, false);
}

void Behaviour::SetUpdateWanted(bool wanted) {
    if (World* w = World::current()) w->SetCallback(*this, World::kUpdate, wanted);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    World* w = World::current();
    return w ? w->StartRoutine(this, std::move(routine)) : RoutineHandle{};
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (World* w = World::current()) w->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    if (World* w = World::current()) w->StopRoutines(this);
}

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    // The rate of -1 marks a call that does not repeat; InvokeRepeating passes its own rate here.
    if (World* w = World::current()) w->AddInvoke(this, std::move(name), delay, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> fn) {
    if (World* w = World::current()) w->AddInvoke(this, std::move(name), delay, rate, std::move(fn));
}

void Behaviour::CancelInvoke() {
    // A null name means every delayed call of this behaviour.
    if (World* w = World::current()) w->CancelInvokes(this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (World* w = World::current()) w->CancelInvokes(this, &name);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    World* w = World::current();
    return w && w->IsInvoking(this, name);
}

// The guard gets the callback's name along with the call itself.
void Behaviour::DeliverCollisionEnter(const Collision& collision) {
    if (World* w = World::current())
        w->Guard(*this, "OnCollisionEnter", [&] { OnCollisionEnter(collision); });
}

void Behaviour::DeliverTriggerEnter(Collider& other) {
    if (World* w = World::current()) w->Guard(*this, "OnTriggerEnter", [&] { OnTriggerEnter(other); });
}
