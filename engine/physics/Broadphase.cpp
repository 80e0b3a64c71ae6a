#include "engine/physics/Broadphase.h"

namespace physics_detail {
namespace {
// Beyond the nearest hit by more than this, a box cannot hold a nearer one: a shape lies inside
// its bounds, and Bullet's casts stop at most a millimetre short of a surface.
constexpr btScalar kRaySlack = 0.01f;

bool InFixedSet(const btBroadphaseProxy* proxy) {
    return static_cast<const btDbvtProxy*>(proxy)->stage == btDbvtBroadphase::STAGECOUNT;
}
}  // namespace

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
    btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
    if (++batch_ % kLargeBatch == 0) m_sets[DYNAMIC_SET].optimizeTopDown(kBottomUpBelow);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (InFixedSet(proxy)) ++fixedVersion_;
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    // A still leaf that moves goes back to the other tree.
    if (InFixedSet(proxy)) ++fixedVersion_;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Bullet moves the leaves of the next stage into the still tree and reorders that tree while
    // it has leaves left to optimize.
    if (m_fixedleft > 0 || m_stageRoots[(m_stageCurrent + 1) % STAGECOUNT]) ++fixedVersion_;
    // A new leaf waits out every stage before Bullet moves it to the still tree.
    if (batch_ >= kLargeBatch) settleSteps_ = STAGECOUNT;
    batch_ = 0;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    if (settleSteps_ > 0 && --settleSteps_ == 0) {
        m_sets[FIXED_SET].optimizeTopDown(kBottomUpBelow);
        ++fixedVersion_;
        // Bullet's own gradual reordering of the moved leaves has nothing left to do.
        m_fixedleft = 0;
    }
}

void Broadphase::resetPool(btDispatcher* dispatcher) {
    ++fixedVersion_;
    btDbvtBroadphase::resetPool(dispatcher);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                         btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                         const btVector3& aabbMax) {
    RayTestTree(m_sets[DYNAMIC_SET], rayFrom, rayCallback, aabbMin, aabbMax);
    const Region* region = aabbMin.isZero() && aabbMax.isZero() ? RegionAround(rayFrom, rayTo) : nullptr;
    if (!region) {
        RayTestTree(m_sets[FIXED_SET], rayFrom, rayCallback, aabbMin, aabbMax);
        return;
    }
    // A leaf that the ray crosses lies in the region around it, and is listed in the walk's order.
    for (const btDbvtNode* leaf : region->leaves)
        if (Crosses(*leaf, rayFrom, rayCallback, aabbMin, aabbMax))
            rayCallback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
}

const Broadphase::Region* Broadphase::RegionAround(const btVector3& rayFrom, const btVector3& rayTo) {
    btVector3 lo = rayFrom, hi = rayFrom;
    lo.setMin(rayTo);
    hi.setMax(rayTo);
    const btVector3 extent = hi - lo;
    if (extent[extent.maxAxis()] > kRegionLongestRay) return nullptr;
    // The far end of Bullet's walk may round past `rayTo`: keep a centimetre inside the region.
    const btVector3 skin(kRaySlack, kRaySlack, kRaySlack);
    const btDbvtAabbMm ray = btDbvtAabbMm::FromMM(lo - skin, hi + skin);
    for (const Region& r : regions_)
        if (r.version == fixedVersion_ && r.box.Contain(ray)) return &r;

    Region& r = regions_[nextRegion_];
    nextRegion_ = (nextRegion_ + 1) % regions_.size();
    const btVector3 reach(kRegionReach, kRegionReach, kRegionReach);
    r.box = btDbvtAabbMm::FromMM(lo - reach, hi + reach);
    r.version = fixedVersion_;
    r.leaves.clear();
    const btDbvt& tree = m_sets[FIXED_SET];
    if (!tree.m_root) return &r;
    rayStack_.resize(0);
    rayStack_.push_back(tree.m_root);
    while (rayStack_.size() > 0) {
        const btDbvtNode* node = rayStack_[rayStack_.size() - 1];
        rayStack_.pop_back();
        if (!Intersect(node->volume, r.box)) continue;
        if (node->isinternal()) {
            rayStack_.push_back(node->childs[0]);
            rayStack_.push_back(node->childs[1]);
        } else {
            r.leaves.push_back(node);
        }
    }
    return &r;
}

btScalar Broadphase::Reach(const btBroadphaseRayCallback& rayCallback) const {
    const btScalar length = rayCallback.m_lambda_max;
    return nearest_ ? btMin(length, nearest_->m_closestHitFraction * length + kRaySlack) : length;
}

// Bullet's test of a node in its walk, up to the reach of the ray.
bool Broadphase::Crosses(const btDbvtNode& node, const btVector3& rayFrom,
                         const btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                         const btVector3& aabbMax) const {
    const btVector3 bounds[2] = {node.volume.Mins() - aabbMax, node.volume.Maxs() - aabbMin};
    btScalar tmin = 1.0f;
    return btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, tmin, 0.0f,
                      Reach(rayCallback));
}

// Bullet's stack walk (btDbvt::rayTestInternal): the last child is visited first.
void Broadphase::RayTestTree(const btDbvt& tree, const btVector3& rayFrom,
                             btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                             const btVector3& aabbMax) {
    if (!tree.m_root) return;
    rayStack_.resize(0);
    rayStack_.push_back(tree.m_root);
    while (rayStack_.size() > 0) {
        const btDbvtNode* node = rayStack_[rayStack_.size() - 1];
        rayStack_.pop_back();
        if (!Crosses(*node, rayFrom, rayCallback, aabbMin, aabbMax)) continue;
        if (node->isinternal()) {
            rayStack_.push_back(node->childs[0]);
            rayStack_.push_back(node->childs[1]);
        } else {
            rayCallback.process(static_cast<const btBroadphaseProxy*>(node->data));
        }
    }
}

}  // namespace physics_detail
