#pragma once
// Private to engine/physics: the Bullet world behind PhysicsWorld and its bookkeeping.
//
// Every Bullet object carries an Owner. A body is one btRigidBody whose compound shape holds its
// solid convex colliders; its triggers (and, on a kinematic body, its triangle meshes) are
// kinematic objects of their own that ride on it ("followers"). Colliders without a body are
// static objects. Broadphase groups decide which kinds meet.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeBuilder.h"

namespace physics_detail {

constexpr int kDynamic = 1 << 0;
constexpr int kStatic = 1 << 1;
constexpr int kKinematic = 1 << 2;
constexpr int kStaticTrigger = 1 << 3;
constexpr int kBodyTrigger = 1 << 4;
constexpr int kRay = 1 << 5;
constexpr int kSolid = kDynamic | kStatic | kKinematic;

/// What a group meets: static things meet no static or kinematic solid; triggers meet bodies.
constexpr int MaskOf(int group) {
    switch (group) {
        case kDynamic:
            return kSolid | kStaticTrigger | kBodyTrigger | kRay;
        case kStatic:
            return kDynamic | kBodyTrigger | kRay;
        case kKinematic:
            return kDynamic | kStaticTrigger | kBodyTrigger | kRay;
        case kStaticTrigger:
            return kDynamic | kKinematic | kBodyTrigger;
        case kBodyTrigger:
            return kSolid | kStaticTrigger | kBodyTrigger;
        default:
            return 0;
    }
}

struct BodySlot;
struct ColliderSlot;

struct Owner {
    BodySlot* body = nullptr;
    /// Null for a body's compound: its contacts and hits name the child by index.
    ColliderSlot* collider = nullptr;

    /// The collider behind a contact or hit; `childIndex` picks a compound's child.
    ColliderSlot* Part(int childIndex) const;
};

struct ColliderSlot {
    Collider* collider = nullptr;
    int serial = 0;
    bool attached = false;
    bool trigger = false;
    std::unique_ptr<BuiltShape> built;
    /// The body it rides on, if any; `local` is its pose relative to the body's transform.
    BodySlot* body = nullptr;
    Pose local;
    /// Its own Bullet object (static, or a follower), if it is not in a compound.
    std::unique_ptr<btCollisionObject> object;
    Owner owner;
    unsigned long long version = 0;
    /// A static object watches its transform instead of polling it (Transform::Watch); `reread`
    /// marks it to be read again at this sync (it moved, its mesh changed, or it was refreshed).
    bool watching = false;
    bool reread = false;

    /// Read at every ray's every candidate: kept inline.
    bool InMask(int layerMask) const { return LayerMask(layerMask).Contains(collider->gameObject().layer); }
    Pose ShapePose(const Pose& colliderPose) const { return colliderPose * Pose::Offset(built->offset); }
};

struct BodySlot {
    Rigidbody* rb = nullptr;
    int serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Owner owner;
    std::vector<ColliderSlot*> children;
    std::vector<ColliderSlot*> followers;
    // As last built: a change rebuilds the body.
    bool kinematic = false;
    float mass = 1.0f;
    bool shapeDirty = true;
    bool inWorld = false;
    bool moved = false;
    unsigned long long version = 0;
    /// Centre of mass in the body's axes: Bullet's body frame sits there.
    Vector3 com{0.0f};
    // Motion as the step began, for the relative velocity of new contacts.
    Vector3 stepVelocity{0.0f};
    Vector3 stepAngularVelocity{0.0f};
    Vector3 stepCenter{0.0f};

    Pose TransformPose() const { return Pose::Of(body->getWorldTransform()) * Pose::Offset(-com); }
    Vector3 StepVelocityAt(const Vector3& point) const {
        return stepVelocity + glm::cross(stepAngularVelocity, point - stepCenter);
    }
};

/// Bullet's default pools hold 4096 contact manifolds and as many collision algorithms, megabytes
/// written through when the world is made; a scene keeps a few dozen of each, and Bullet takes
/// memory of its own past a full pool.
inline btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

/// Keeps apart the pairs that the groups allow but that must not meet: parts of one body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    using BodySlot = physics_detail::BodySlot;
    using ColliderSlot = physics_detail::ColliderSlot;

    physics_detail::PairFilter filter;
    btDefaultCollisionConfiguration config{physics_detail::PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    physics_detail::Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    physics_detail::DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    physics_detail::TriangleMeshCache meshes;

    std::vector<std::unique_ptr<ColliderSlot>> colliders;
    std::vector<std::unique_ptr<BodySlot>> bodies;
    std::vector<WheelCollider*> wheels;
    /// Static objects to read again at the next sync, and the scratch list of moves.
    std::vector<ColliderSlot*> movedStatics;
    unsigned long long meshModifications = 0;
    std::vector<Transform*> moves;
    /// Attached colliders that are polled every step (all but the built static objects); rebuilt
    /// after any attach or detach.
    std::vector<ColliderSlot*> polled;
    bool polledDirty = true;
    /// Collider pairs in contact after the last step, by serial, sorted.
    std::vector<std::pair<int, int>> touching;
    int nextSerial = 1;
    /// Removed colliders whose slots still wait in `colliders` (their `collider` is null).
    int deadColliders = 0;
    bool structureDirty = false;
    // Shapes and transforms are polled once per epoch (a step or a frame start), not per query.
    long long epoch = 0;
    long long polledEpoch = -1;
    Vector3 gravity{0.0f};

    Impl();
    ~Impl();

    // Structure (PhysicsStructure.cpp).
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void Detach(ColliderSlot& c);
    void DetachAll(BodySlot& b);
    void Attach(ColliderSlot& c);
    void RebuildBody(BodySlot& b);
    BodySlot* BodyAbove(const Collider& c) const;
    /// Notices changed shapes, triggers, scales, kinematic flags and masses, then rebuilds.
    void DetectChanges();
    /// Makes the Bullet objects of components that came, went or changed.
    void BuildPending();
    void DropDeadColliders();
    /// Detaches the collider if its shape, trigger flag or (when it may have moved) scale changed.
    void DetachIfChanged(ColliderSlot& c, bool mayHaveMoved);
    void RemoveFromWorld(BodySlot& b);
    /// Turns the transforms' move notices into `movedStatics`.
    void CollectMovedStatics();
    void MarkMovedBelow(Transform& t);
    void Reread(ColliderSlot& c);

    // Motion (PhysicsMotion.cpp).
    void Sync();
    void PushPoses();
    void PushBody(BodySlot& b);
    void StepWheels(float dt);
    void ApplyForces(float dt);
    void WriteBack();

    // Queries and events (PhysicsQueries.cpp, PhysicsContacts.cpp).
    std::optional<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      int layerMask, const BodySlot* ignore);
    void ReportContacts();
};
