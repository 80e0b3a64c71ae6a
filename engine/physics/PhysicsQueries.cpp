// Ray casts against the Bullet world.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

using namespace physics_detail;

namespace {
// The nearest hit on a collider of the mask; triggers and one body's parts are passed through.
struct NearestHit : btCollisionWorld::RayResultCallback {
    int layerMask = 0;
    const BodySlot* ignore = nullptr;
    ColliderSlot* collider = nullptr;
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        const auto* owner = static_cast<const Owner*>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        if (ignore && owner->body == ignore) return false;
        if (owner->collider) return owner->collider->InMask(layerMask);
        // A body's compound: Bullet would convex-cast against every child before the hit is
        // filtered, so a body with no child in the mask is left out here.
        const auto& children = owner->body->children;
        return std::any_of(children.begin(), children.end(),
                           [this](const ColliderSlot* c) { return c->InMask(layerMask); });
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const auto* owner = static_cast<const Owner*>(r.m_collisionObject->getUserPointer());
        ColliderSlot* c = owner->Part(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!c || c->trigger || !c->InMask(layerMask)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Impl::CastRay(const Vector3& origin, const Vector3& direction,
                                                      float maxDistance, int layerMask,
                                                      const BodySlot* ignore) {
    const Vector3 dir = Vec3::Normalized(direction);
    const float length = std::min(maxDistance, Physics::MaxRayDistance);
    if (dir == Vec3::zero || !(length > 0.0f)) return std::nullopt;
    NearestHit cb;
    cb.m_collisionFilterGroup = kRay;
    cb.m_collisionFilterMask = kSolid;
    cb.layerMask = layerMask;
    cb.ignore = ignore;
    // The default convex cast stops about a centimetre short on large boxes.
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    broadphase.SetNearest(&cb);
    world.rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    broadphase.SetNearest(nullptr);
    if (!cb.collider) return std::nullopt;

    RaycastHit hit;
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = Vec3::Normalized(ToVec(cb.normal));
    // Triangles are two-sided: report the face that the ray met.
    if (glm::dot(hit.normal, dir) > 0.0f) hit.normal = -hit.normal;
    hit.collider = cb.collider->collider;
    return hit;
}
