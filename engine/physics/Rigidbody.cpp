/*
 * Gathers what game code asks of a body and holds it until the physics step. Forces and torques
 * add up in separate sums by kind, move targets overwrite each other, and changes of velocity or
 * force also request a wake-up. Reading the centre of mass or inertia first has the world build
 * pending shapes, because both depend on the colliders. Without a world the calls still store
 * their values, and reads return what is stored.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Rigidbody::FindAbove(const GameObject& object) {
    // Goes from the object up through its parents. A disabled body does not end the search, so the
    // next enabled one above it is found.
    for (const GameObject* g = &object; g; g = g->parentObject())
        for (Rigidbody* rb : g->GetComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    wakeRequested_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    wakeRequested_ = true;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    if (world_) world_->MassChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    // `centerOfMass_` keeps the old value for now; `centerOfMass()` runs the pending build before
    // it reads the field.
    customCenterOfMass_ = false;
    if (world_) world_->MassChanged(*this);
}

void Rigidbody::BuildPending() const {
    if (world_) world_->BuildPending();
}

Vector3 Rigidbody::centerOfMass() const {
    BuildPending();
    return centerOfMass_;
}

Vector3 Rigidbody::inertiaTensor() const {
    BuildPending();
    return inertia_;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
Vector3 Rigidbody::worldCenterOfMass() const {
    // The local centre is turned by the rotation but not scaled, so it must already be in metres.
    return position() + rotation() * centerOfMass();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Spin adds the cross product with the arm from the centre of mass: at 2 rad/s about y, a
    // point 3 m along +x gains (0, 0, -6) m/s.
    return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A mass of zero or less gives 0 here: `Force` and `Impulse` then add nothing, while the two
    // modes that ignore mass still act. The mass is read at the call, so changing it later does
    // not alter what was already added. With 2 kg, a force of 10 N adds 5 m/s² and an impulse of
    // 10 Ns adds 5 m/s.
    const float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            acceleration_ += force * invMass;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            deltaVelocity_ += force * invMass;
            break;
        case ForceMode::VelocityChange:
            deltaVelocity_ += force;
            break;
    }
    wakeRequested_ = true;
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The arm runs from the centre of mass to the point: 10 N along +z applied 2 m along +x gives
    // a torque of (0, -20, 0).
    AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    // Unlike `AddForce`, nothing is divided here: torque and angular impulse are stored raw,
    // because the inertia may still change before the step.
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            deltaAngularVelocity_ += torque;
            break;
    }
    wakeRequested_ = true;
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    targetPosition_ = position;
    hasTargetPosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    // Rotations must have unit length. Adding up small turns drifts from that, so the target is
    // normalised before it is stored.
    targetRotation_ = glm::normalize(rotation);
    hasTargetRotation_ = true;
}
