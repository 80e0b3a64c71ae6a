// Moving things between the scene and Bullet: poses in, forces in, motion back out.
#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using namespace physics_detail;

namespace {
// Turns a torque-like vector into spin through the body's inverse inertia.
Vector3 ThroughInverseInertia(const Vector3& v, const Quaternion& rotation, const Vector3& inertia) {
    // Inertia is one number per body axis, so the division happens in the body's axes. An axis
    // with zero inertia gets no spin instead of a division by zero.
    Vector3 local = glm::inverse(rotation) * v;
    for (int i = 0; i < 3; ++i) local[i] = inertia[i] > 0.0f ? local[i] / inertia[i] : 0.0f;
    return rotation * local;
}

void Place(btCollisionObject& object, const btTransform& t, bool teleport) {
    object.setWorldTransform(t);
    // Bullet takes a kinematic body's velocity from the gap between these two transforms. Setting
    // both makes the move a jump without velocity.
    if (teleport) object.setInterpolationWorldTransform(t);
}
}  // namespace

// Moved statics are collected before DetectChanges, which compares their shapes and rebuilds what
// changed. PushPoses runs last, because it needs the bodies built and empties the list of moved
// statics.
void PhysicsWorld::Impl::Sync() {
    DropDeadColliders();
    CollectMovedStatics();
    DetectChanges();
    PushPoses();
    polledEpoch = epoch;
}

void PhysicsWorld::Impl::PushPoses() {
    for (auto& b : bodies)
        if (b->inWorld) PushBody(*b);
    // Static objects move only when told to: track length costs nothing here.
    for (ColliderSlot* c : movedStatics) {
        // Cleared even for a collider that is skipped below, so that a later move can list it
        // again.
        c->reread = false;
        if (!c->object || c->body) continue;
        Place(*c->object, c->ShapePose(Pose::Of(c->collider->transform())).bt(), true);
        world.updateSingleAabb(c->object.get());
    }
    movedStatics.clear();
}

void PhysicsWorld::Impl::PushBody(BodySlot& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    // The transform's pose is read only when something moved: a still body costs a few compares.
    std::optional<Pose> pose;
    auto transformPose = [&]() -> const Pose& {
        if (!pose) pose = Pose::Of(rb.transform());
        return *pose;
    };
    // WriteBack and RebuildBody store the version after their own work, so a difference means that
    // something else changed the transform since.
    const auto v = rb.transform().hierarchyVersion();
    // A transform moved in code teleports the body.
    const bool teleported = v != b.version;
    if (teleported) {
        b.version = v;
        // The origin of a Bullet body is its centre of mass, so the object's pose is shifted by
        // `com` along its own axes.
        Place(body, (transformPose() * Pose::Offset(b.com)).bt(), true);
        body.activate(true);
    }
    bool childMoved = false;
    // Renews a collider's pose relative to the body if its version changed, and tells whether it
    // did.
    auto relocate = [&](ColliderSlot* c) {
        const auto cv = c->collider->transform().hierarchyVersion();
        if (cv == c->version) return false;
        c->version = cv;
        c->local = transformPose().Inverse() * Pose::Of(c->collider->transform());
        return true;
    };
    for (size_t i = 0; i < b.children.size(); ++i)
        if (relocate(b.children[i])) {
            ColliderSlot* c = b.children[i];
            // Index i fits the compound because RebuildBody adds the shapes in the order of
            // `children`. The false puts off the bounds, which are computed once after the loop.
            b.compound->updateChildTransform(static_cast<int>(i),
                                             (Pose::Offset(-b.com) * c->ShapePose(c->local)).bt(), false);
            childMoved = true;
        }
    if (childMoved) {
        b.compound->recalculateLocalAabb();
        world.updateSingleAabb(&body);
    }
    for (ColliderSlot* f : b.followers) relocate(f);

    bool jump = teleported;
    if (rb.hasTargetPosition_ || rb.hasTargetRotation_) {
        // With only a position given the body keeps its present rotation, and the other way round.
        const Pose current = b.TransformPose();
        const Pose target{rb.hasTargetPosition_ ? rb.targetPosition_ : current.position,
                          rb.hasTargetRotation_ ? rb.targetRotation_ : current.rotation};
        rb.hasTargetPosition_ = rb.hasTargetRotation_ = false;
        // A kinematic body sweeps to the target, so that Bullet gives it the velocity of the move.
        Place(body, (target * Pose::Offset(b.com)).bt(), !b.kinematic);
        body.activate(true);
        // Tells WriteBack to copy a kinematic body's pose to its transform, which it otherwise
        // leaves alone.
        b.moved = true;
        // Followers sweep along with a kinematic body and get a velocity too, unless the transform
        // was also moved in code.
        jump |= !b.kinematic;
    }
    if (b.followers.empty()) return;
    const Pose placed = b.TransformPose();
    for (ColliderSlot* f : b.followers) Place(*f->object, f->ShapePose(placed * f->local).bt(), jump);
}

// The first pass lands each wheel on what its ray hits, the second drives or coasts it. If one of
// a body's four wheels is in the air, Drive gets 3 for each of the others.
void PhysicsWorld::Impl::StepWheels(float dt) {
    // Each body's load is shared by its wheels on the ground; count them before any force.
    std::vector<std::pair<Rigidbody*, int>> grounded;
    for (WheelCollider* w : wheels) {
        Rigidbody* rb = w->attachedRigidbody();
        const WheelCollider::Ray ray = w->SuspensionRay();
        // The wheel's own body is ignored, or the ray could land the wheel on the car that it
        // carries.
        w->Land(CastRay(ray.origin, ray.direction, ray.length, w->layerMask, rb ? rb->slot_ : nullptr));
        if (!rb || !w->isGrounded()) continue;
        auto it = std::find_if(grounded.begin(), grounded.end(), [rb](auto& g) { return g.first == rb; });
        if (it == grounded.end())
            grounded.push_back({rb, 1});
        else
            ++it->second;
    }
    for (WheelCollider* w : wheels) {
        Rigidbody* rb = w->attachedRigidbody();
        if (rb && !rb->isKinematic && w->isGrounded()) {
            // The first pass made an entry for each grounded wheel with a body, so `it` is valid
            // as long as Drive and Coast change neither grounding nor attachment.
            auto it = std::find_if(grounded.begin(), grounded.end(), [rb](auto& g) { return g.first == rb; });
            w->Drive(*rb, dt, it->second);
        } else {
            w->Coast(dt);
        }
    }
}

void PhysicsWorld::Impl::ApplyForces(float dt) {
    for (auto& slot : bodies) {
        BodySlot& b = *slot;
        Rigidbody& rb = *b.rb;
        if (b.inWorld && !b.kinematic) {
            btRigidBody& body = *b.body;
            // Waking comes before the isActive test, or the input of a sleeping body would be
            // cleared below without effect.
            if (rb.wakeRequested_) body.activate(true);
            if (body.isActive()) {
                const Quaternion rotation = ToQuat(body.getWorldTransform().getRotation());
                // Accelerations are scaled by dt, velocity changes are not: an acceleration of 10
                // at a dt of 0.02 adds 0.2, as does a deltaVelocity_ of 0.2 at any dt.
                Vector3 v = rb.velocity_ +
                            (rb.acceleration_ + (rb.useGravity ? gravity : Vector3(0.0f))) * dt +
                            rb.deltaVelocity_;
                Vector3 w =
                    rb.angularVelocity_ +
                    ThroughInverseInertia(rb.torque_ * dt + rb.angularImpulse_, rotation, rb.inertia_) +
                    rb.angularAcceleration_ * dt + rb.deltaAngularVelocity_;
                // A drag of 1 at a dt of 0.02 keeps 0.98 of the speed. A drag of 60 would give
                // -0.2 and turn the motion round, hence the floor at 0.
                v *= std::max(0.0f, 1.0f - rb.drag * dt);
                w *= std::max(0.0f, 1.0f - rb.angularDrag * dt);
                body.setLinearVelocity(ToBt(v));
                body.setAngularVelocity(ToBt(w));
                rb.velocity_ = v;
                rb.angularVelocity_ = w;
            }
            // Kept from before the solver runs, so that a new contact can tell how fast its sides
            // met and not what the solver left.
            b.stepVelocity = rb.velocity_;
            b.stepAngularVelocity = rb.angularVelocity_;
            b.stepCenter = ToVec(body.getWorldTransform().getOrigin());
        }
        // Cleared for sleeping, kinematic and unbuilt bodies too, so that no input carries over to
        // a later step.
        rb.wakeRequested_ = false;
        rb.acceleration_ = rb.deltaVelocity_ = rb.torque_ = rb.angularImpulse_ = Vector3(0.0f);
        rb.angularAcceleration_ = rb.deltaAngularVelocity_ = Vector3(0.0f);
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& slot : bodies) {
        BodySlot& b = *slot;
        if (!b.inWorld) continue;
        Rigidbody& rb = *b.rb;
        const btRigidBody& body = *b.body;
        rb.velocity_ = ToVec(body.getLinearVelocity());
        rb.angularVelocity_ = ToVec(body.getAngularVelocity());
        rb.sleeping_ = !b.kinematic && !body.isActive();
        if (b.kinematic) {
            // Bullet knows a kinematic body's velocity only after the step.
            b.stepVelocity = rb.velocity_;
            b.stepAngularVelocity = rb.angularVelocity_;
            b.stepCenter = ToVec(body.getWorldTransform().getOrigin());
        }
        // A sleeping body, or a kinematic one without a target, is not written, so its transform's
        // version stays as it is.
        const bool moves = b.kinematic ? b.moved : body.isActive();
        b.moved = false;
        if (!moves) continue;
        const Pose pose = b.TransformPose();
        rb.transform().SetPositionAndRotation(pose.position, pose.rotation);
        // The write above changes the versions. Storing them keeps PushBody from taking the body's
        // own motion for a teleport.
        b.version = rb.transform().hierarchyVersion();
        for (ColliderSlot* c : b.children) c->version = c->collider->transform().hierarchyVersion();
        for (ColliderSlot* c : b.followers) c->version = c->collider->transform().hierarchyVersion();
    }
}
