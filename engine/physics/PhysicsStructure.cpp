// Which Bullet objects stand for which components, kept up to date as components come and go.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

using namespace physics_detail;

namespace {
constexpr float kFriction = 0.6f;
// Bullet lets a body fall asleep once it has stayed below both speeds for a while.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Holds for static objects, followers and compounds alike, as each gets its slot's Owner as user
// pointer when it is built.
const Owner* OwnerOf(const btBroadphaseProxy* p) {
    return static_cast<const Owner*>(
        static_cast<const btCollisionObject*>(p->m_clientObject)->getUserPointer());
}

bool IsUnder(const Transform& t, const Transform& ancestor) {
    // The walk starts at the transform itself, so a collider on the body's own object counts as
    // under it.
    for (const Transform* at = &t; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

// Keeps the list in the order of the serials, whatever order the items are attached in, so that a
// rebuilt compound gets its children in the same order.
template <class T>
void InsertBySerial(std::vector<T*>& list, T* item) {
    list.insert(
        std::upper_bound(list.begin(), list.end(), item, [](T* a, T* b) { return a->serial < b->serial; }),
        item);
}

// Volume-weighted middle of the children's boxes, in the body's axes.
Vector3 MiddleOf(const std::vector<ColliderSlot*>& children) {
    // A box of volume 1 at x = 0 and one of volume 3 at x = 4 give a middle of x = 3. The floor on
    // the volume lets a flat box count and keeps the total above zero.
    Vector3 sum(0.0f);
    float total = 0.0f;
    for (ColliderSlot* c : children) {
        btVector3 lo, hi;
        c->built->shape->getAabb(c->ShapePose(c->local).bt(), lo, hi);
        btVector3 size = hi - lo;
        float volume = std::max(size.x() * size.y() * size.z(), 1e-9f);
        sum += ToVec((lo + hi) * 0.5f) * volume;
        total += volume;
    }
    return total > 0.0f ? sum / total : Vector3(0.0f);
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    // A static object has no body and passes. A compound and its followers share one body, so
    // parts of the same body do not collide with each other.
    const BodySlot* bodyA = OwnerOf(a)->body;
    return !bodyA || bodyA != OwnerOf(b)->body;
}

// A static object or a follower stands for one collider, whatever the index. In a compound the
// index picks the child. Without a valid index, such as -1, the answer is clear only when there is
// one child; otherwise it is null and the caller has to skip the contact or hit.
ColliderSlot* Owner::Part(int childIndex) const {
    if (collider) return collider;
    const auto& children = body->children;
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) return children[childIndex];
    return children.size() == 1 ? children.front() : nullptr;
}

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, 0, 0));  // applied per body, so that useGravity and sleep are ours
    // The world then leaves inactive objects out of its bounds pass, so whoever moves a static
    // object has to update its bounds.
    world.setForceUpdateAllAabbs(false);
}

// Objects leave the Bullet world before their slots are freed, or it would hold dead pointers. The
// first loop takes out static objects and followers, the second the bodies.
PhysicsWorld::Impl::~Impl() {
    for (auto& c : colliders)
        if (c->object) world.removeCollisionObject(c->object.get());
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(b->body.get());
}

// Only makes the slot. Attach reads the fields at the next build, so values set between enabling
// and that build still count. Slots are held by pointer, so their addresses stay good while the
// list grows.
void PhysicsWorld::Impl::AddCollider(Collider& c) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &c;
    slot->serial = nextSerial++;
    slot->owner.collider = slot.get();
    c.slot_ = slot.get();
    colliders.push_back(std::move(slot));
    structureDirty = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    ColliderSlot* slot = c.slot_;
    // Detach comes before the collider pointer is cleared, as it needs the transform to stop
    // watching it.
    Detach(*slot);
    // A collider that is enabled again gets a new serial, so its contacts count as new.
    std::erase_if(touching, [s = slot->serial](const auto& p) { return p.first == s || p.second == s; });
    // Dropped from the list at the next sync: erasing here would make a whole scene's teardown
    // quadratic in its colliders.
    slot->collider = nullptr;
    ++deadColliders;
    c.world_ = nullptr;
    c.slot_ = nullptr;
}

// Colliders below the body are only detached here. The next build attaches them again through
// BodyAbove, so one with a nearer body goes back to that body.
void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
    auto slot = std::make_unique<BodySlot>();
    slot->rb = &rb;
    slot->serial = nextSerial++;
    slot->owner.body = slot.get();
    rb.slot_ = slot.get();
    bodies.push_back(std::move(slot));
    // Colliders below it now ride on it.
    for (auto& c : colliders)
        if (c->collider && IsUnder(c->collider->transform(), rb.transform())) Detach(*c);
    structureDirty = true;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
    BodySlot* slot = rb.slot_;
    // The colliders let go of the slot before it is freed below. At the next build they look for
    // another body above them or become static.
    DetachAll(*slot);
    RemoveFromWorld(*slot);
    std::erase_if(bodies, [slot](const auto& p) { return p.get() == slot; });
    rb.world_ = nullptr;
    rb.slot_ = nullptr;
    structureDirty = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(BodySlot& b) {
    if (!b.inWorld) return;
    world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

// Undoes Attach and leaves the slot to be attached afresh. `built` stays, so that Attach can use
// the shape again if description, scale and convexity still match.
void PhysicsWorld::Impl::Detach(ColliderSlot& c) {
    if (!c.attached) return;
    if (c.object) {
        // For a follower Bullet passes this on to removeRigidBody, so the list in DynamicsWorld
        // drops it too.
        world.removeCollisionObject(c.object.get());
        c.object.reset();
    }
    if (BodySlot* b = c.body) {
        // Only the loss of a child changes the compound. When a follower goes, the body stays in
        // the world as it is.
        const auto before = b->children.size();
        std::erase(b->children, &c);
        std::erase(b->followers, &c);
        // Out of the world until its compound is rebuilt: Bullet must not see a stale child.
        if (b->children.size() != before) {
            RemoveFromWorld(*b);
            b->shapeDirty = true;
        }
    }
    if (c.watching) {
        c.collider->transform().Unwatch();
        c.watching = false;
    }
    c.body = nullptr;
    c.owner.body = nullptr;
    c.attached = false;
    polledDirty = true;
    structureDirty = true;
}

void PhysicsWorld::Impl::DetachAll(BodySlot& b) {
    for (auto& c : colliders)
        if (c->body == &b) Detach(*c);
}

PhysicsWorld::Impl::BodySlot* PhysicsWorld::Impl::BodyAbove(const Collider& c) const {
    Rigidbody* rb = Rigidbody::FindAbove(c.gameObject());
    return rb ? rb->slot_ : nullptr;
}

// Gives the collider one of three roles: a child in a body's compound if it is solid and not
// concave, a follower of the body if it is a trigger or concave, or a static object if no body is
// above it.
void PhysicsWorld::Impl::Attach(ColliderSlot& c) {
    Collider& collider = *c.collider;
    BodySlot* body = BodyAbove(collider);
    const bool trigger = collider.isTrigger;
    const bool convexOnly = trigger || (body && !body->rb->isKinematic);
    const ColliderShape desc = collider.shape();
    const Vector3 scale = collider.transform().lossyScale();
    if (!c.built || !c.built->Matches(desc, scale, convexOnly))
        c.built = BuildShape(desc, scale, convexOnly, collider.name(), meshes);
    c.trigger = trigger;
    c.attached = true;
    polledDirty = true;
    c.version = collider.transform().hierarchyVersion();
    // Without a shape the collider still counts as attached and is polled, so a change of its
    // fields detaches it and the next build tries again.
    if (!c.built->shape) return;

    const Pose pose = Pose::Of(collider.transform());
    if (body) {
        c.body = body;
        c.owner.body = body;
        c.local = Pose::Of(body->rb->transform()).Inverse() * pose;
        if (!trigger && !c.built->concave) {
            InsertBySerial(body->children, &c);
            RemoveFromWorld(*body);
            body->shapeDirty = true;
            return;
        }
        // A follower: a kinematic object of its own placed on the body at every step.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c.built->shape);
        auto follower = std::make_unique<btRigidBody>(info);
        follower->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                    (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        // Kept awake, because updateAabbs refreshes only active bodies and a follower's bounds
        // have to move with its body.
        follower->setActivationState(DISABLE_DEACTIVATION);
        follower->setFriction(kFriction);
        follower->setWorldTransform(c.ShapePose(pose).bt());
        follower->setInterpolationWorldTransform(follower->getWorldTransform());
        follower->setUserPointer(&c.owner);
        const int group = trigger ? kBodyTrigger : kKinematic;
        world.addRigidBody(follower.get(), group, MaskOf(group));
        c.object = std::move(follower);
        InsertBySerial(body->followers, &c);
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.built->shape);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object->setFriction(kFriction);
    object->setWorldTransform(c.ShapePose(pose).bt());
    object->setInterpolationWorldTransform(object->getWorldTransform());
    object->setUserPointer(&c.owner);
    const int group = trigger ? kStaticTrigger : kStatic;
    world.addCollisionObject(object.get(), group, MaskOf(group));
    // Bullet skips the narrow phase when both sides are inactive, so a sleeping body resting on
    // this object costs little.
    object->setActivationState(ISLAND_SLEEPING);
    c.object = std::move(object);
    // A watched collider is left out of `polled` and is compared again only once it is listed in
    // movedStatics.
    collider.transform().Watch();
    c.watching = true;
}

// Brings the Bullet body in line with its Rigidbody and children, outside the world, and then adds
// it again. The body object is kept from one rebuild to the next; the compound is new each time.
void PhysicsWorld::Impl::RebuildBody(BodySlot& b) {
    Rigidbody& rb = *b.rb;
    RemoveFromWorld(b);
    if (!b.body) {
        // The constructor is given an empty shape, which is replaced below.
        b.compound = std::make_unique<btCompoundShape>(true, 0);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b.owner);
        b.body->setFriction(kFriction);
        b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    }
    const Vector3 com = rb.customCenterOfMass_ ? rb.centerOfMass_ : MiddleOf(b.children);
    // Children are placed relative to the centre of mass: with `com` at x = 1, a box at x = 3 sits
    // at x = 2. Owner::Part and PushBody index the compound by the order of `children`, so the two
    // must agree.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (ColliderSlot* c : b.children)
        compound->addChildShape((Pose::Offset(-com) * c->ShapePose(c->local)).bt(), c->built->shape);
    // The body takes the new compound before the next line frees the old one, so that it does not
    // point to a dead shape.
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);

    b.kinematic = rb.isKinematic;
    // DetectChanges compares this with the field, so the unclamped value is stored. With the
    // clamped one, a mass of 0 would cause a rebuild at every step.
    b.mass = rb.mass;
    const float mass = std::max(rb.mass, 1e-6f);
    // A body without children has no shape to take inertia from and gets a tenth of its mass on
    // each axis: 120 for a mass of 1200.
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
    if (!b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
    rb.inertia_ = ToVec(inertia);
    rb.centerOfMass_ = com;
    b.com = com;
    if (b.kinematic) {
        b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.body->setMassProps(0.0f, btVector3(0, 0, 0));
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b.body->setCollisionFlags(b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b.body->setMassProps(mass, inertia);
        // It has to be forced, since setActivationState does not leave DISABLE_DEACTIVATION, the
        // state of a body that was kinematic until now.
        b.body->forceActivationState(ACTIVE_TAG);
        b.body->setDeactivationTime(0.0f);
    }
    b.body->updateInertiaTensor();

    // Fast bodies sweep a sphere between steps so that they do not pass through thin walls.
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    // For bounds of 1.8 by 1.2 by 4 the smallest side is 1.2: the sweep starts when a step moves
    // the body more than 0.6, with a sphere of radius 0.48. Without children both values are 0,
    // which turns the sweep off.
    const float smallest = b.children.empty() ? 0.0f : size[size.minAxis()];
    b.body->setCcdMotionThreshold(0.5f * smallest);
    b.body->setCcdSweptSphereRadius(0.4f * smallest);

    const btTransform t = (Pose::Of(rb.transform()) * Pose::Offset(com)).bt();
    b.body->setWorldTransform(t);
    b.body->setInterpolationWorldTransform(t);
    b.version = rb.transform().hierarchyVersion();
    const int group = b.kinematic ? kKinematic : kDynamic;
    world.addRigidBody(b.body.get(), group, MaskOf(group));
    // Carried over from the Rigidbody, so that a body rebuilt while moving keeps its speed.
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    b.inWorld = true;
    b.shapeDirty = false;
}

// Compares live fields with the copies stored at the last build and detaches what differs.
// BuildPending then puts everything back in one go.
void PhysicsWorld::Impl::DetectChanges() {
    for (auto& b : bodies) {
        if (b->shapeDirty) continue;
        if (b->rb->isKinematic != b->kinematic) {
            DetachAll(*b);  // triangle meshes ride differently on kinematic bodies
            RemoveFromWorld(*b);
            b->shapeDirty = true;
        } else if (b->rb->mass != b->mass) {
            RemoveFromWorld(*b);
            b->shapeDirty = true;
        }
        structureDirty |= b->shapeDirty;
    }
    // The list is made again only after colliders were attached, detached or dropped, not at every
    // step.
    if (polledDirty) {
        polled.clear();
        for (auto& c : colliders)
            if (c->attached && !c->watching) polled.push_back(c.get());
        polledDirty = false;
    }
    for (ColliderSlot* c : polled)
        if (c->attached) DetachIfChanged(*c, c->collider->transform().hierarchyVersion() != c->version);
    // A built static object is read again only after a move: polling thousands of track
    // colliders every step made the step grow with the track.
    for (ColliderSlot* c : movedStatics)
        if (c->attached && c->watching) DetachIfChanged(*c, true);
    BuildPending();
}

// A move alone detaches nothing: the shape still fits and PushPoses places it. A change of scale
// does, because the scale is built into the shape.
void PhysicsWorld::Impl::DetachIfChanged(ColliderSlot& c, bool mayHaveMoved) {
    const Collider& collider = *c.collider;
    bool changed = collider.isTrigger != c.trigger || !(collider.shape() == c.built->desc);
    if (!changed && mayHaveMoved) changed = collider.transform().lossyScale() != c.built->scale;
    if (changed) Detach(c);
}

void PhysicsWorld::Impl::CollectMovedStatics() {
    Transform::TakeMoved(moves);
    for (Transform* t : moves) MarkMovedBelow(*t);
    moves.clear();
    // Meshes are marked modified rarely (when built): then every static mesh is compared.
    if (Mesh::modifications() != meshModifications) {
        meshModifications = Mesh::modifications();
        for (auto& c : colliders)
            if (c->watching && c->built->desc.kind == ColliderShape::Kind::Mesh) Reread(*c);
    }
}

void PhysicsWorld::Impl::Reread(ColliderSlot& c) {
    // The flag keeps a collider from being listed twice, for instance when both its object and its
    // parent moved.
    if (!c.watching || c.reread) return;
    c.reread = true;
    movedStatics.push_back(&c);
}

void PhysicsWorld::Impl::MarkMovedBelow(Transform& t) {
    // Ends the walk at branches that hold nothing watched, so moving a large tree without static
    // colliders stays cheap.
    if (!t.watchedBelow()) return;
    if (t.watched())
        for (const auto& component : t.gameObject().components()) {
            const Collider* collider = ComponentCast<Collider>::From(component.get());
            // RemoveCollider sets the slot to null, so a disabled collider is passed over.
            if (collider && collider->slot_) Reread(*collider->slot_);
        }
    for (int i = 0; i < t.childCount(); ++i) MarkMovedBelow(*t.GetChild(i));
}

void PhysicsWorld::Impl::DropDeadColliders() {
    if (deadColliders == 0) return;
    std::erase_if(colliders, [](const auto& slot) { return slot->collider == nullptr; });
    deadColliders = 0;
    // `polled` may still point to the freed slots and has to be made again before it is read.
    polledDirty = true;
}

void PhysicsWorld::Impl::BuildPending() {
    // Dead slots are also unattached, so they must go before the loop below, where Attach would
    // follow their null collider.
    DropDeadColliders();
    if (!structureDirty) return;
    // Colliders come before bodies, because attaching fills `children` and marks bodies dirty.
    // Each body is then rebuilt once, however many colliders it gained.
    for (auto& c : colliders)
        if (!c->attached) Attach(*c);
    for (auto& b : bodies)
        if (b->shapeDirty) RebuildBody(*b);
    structureDirty = false;
}
