/*
 * Passes the public physics calls on to the Bullet bookkeeping in `Impl` and decides when poses
 * and shapes are read again. A component's `world_` marks it as registered: the `Add` calls ignore
 * one that already has a world, and the other component calls ignore one that belongs elsewhere.
 * `epoch` moves on at each frame start and step, which tells the next ray cast that its last
 * reading is stale.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the system forget it.
    for (auto& c : impl_->colliders) {
        if (!c->collider) continue;  // removed, waiting to be dropped
        if (c->watching) c->collider->transform().Unwatch();
        c->collider->world_ = nullptr;
        c->collider->slot_ = nullptr;
    }
    for (auto& b : impl_->bodies) {
        // With `world_` null, a later `OnDisable` or `~Rigidbody` skips its `Remove` call, which
        // would otherwise reach a destroyed world.
        b->rb->world_ = nullptr;
        b->rb->slot_ = nullptr;
    }
    for (WheelCollider* w : impl_->wheels) w->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Get() {
    World* world = World::current();
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    static const World* warned = nullptr;
    // `warned` holds the last world reported, so repeated calls under it stay quiet. With no
    // current world the error is logged at every call.
    if (!physics && (world != warned || !world)) {
        warned = world;
        Debug::LogError("No PhysicsWorld is installed: colliders, bodies and ray casts do nothing");
    }
    return physics;
}

void PhysicsWorld::BeginFrame() {
    ++impl_->epoch;
}

void PhysicsWorld::FixedStep(float dt) {
    Impl& m = *impl_;
    m.gravity = gravity;
    m.Sync();
    m.StepWheels(dt);
    m.ApplyForces(dt);
    // Zero sub-steps makes Bullet advance once by `dt` itself, with no leftover time carried over
    // and no interpolated poses.
    m.world.stepSimulation(dt, 0, dt);
    m.WriteBack();
    // Advanced before the events go out, so a ray cast from a collision callback syncs with the
    // poses just written back.
    ++m.epoch;
    m.ReportContacts();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, int layerMask, const Rigidbody* ignore) {
    // The first query of an epoch pays for a full sync; later ones only build components that
    // came, went or were marked as changed.
    if (impl_->polledEpoch != impl_->epoch)
        impl_->Sync();
    else
        impl_->BuildPending();
    return impl_->CastRay(origin, direction, maxDistance, layerMask, ignore ? ignore->slot_ : nullptr);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;
    impl_->AddCollider(collider);
    collider.world_ = this;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ == this) impl_->RemoveCollider(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_) return;
    impl_->AddBody(body);
    body.world_ = this;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ == this) impl_->RemoveBody(body);
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    if (wheel.world_) return;
    wheel.world_ = this;
    impl_->wheels.push_back(&wheel);
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    if (wheel.world_ != this) return;
    wheel.world_ = nullptr;
    std::erase(impl_->wheels, &wheel);
}

void PhysicsWorld::MassChanged(Rigidbody& body) {
    if (body.world_ != this) return;
    impl_->RemoveFromWorld(*body.slot_);
    // Only marks the body: the rebuild waits for `BuildPending`, which needs both the body's own
    // flag and the world-wide one.
    body.slot_->shapeDirty = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider.world_ == this && collider.slot_) impl_->Reread(*collider.slot_);
}

void PhysicsWorld::BuildPending() {
    impl_->BuildPending();
}

int PhysicsWorld::colliderCount() const {
    // Removed colliders keep their slot for a while, so 10 slots with 3 dead ones count as 7.
    return static_cast<int>(impl_->colliders.size()) - impl_->deadColliders;
}
