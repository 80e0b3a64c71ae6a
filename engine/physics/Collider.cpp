/*
 * Enabling a collider adds it to the physics world, if there is one; disabling, destruction and
 * Refresh go through world_ and do nothing while it is null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::Refresh() {
    if (world_) world_->Refresh(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return Rigidbody::FindAbove(gameObject());
}
