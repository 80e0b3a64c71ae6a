#pragma once
// Private to engine/physics: Bullet's tree broadphase, kept balanced when a whole track arrives
// at once. Bullet inserts leaves one by one without rebalancing; leaves laid piece after piece
// along a path make a tree as deep as it has leaves, so both the inserts and every later query
// grew with the square of the track. A large batch is rebuilt balanced as it comes in and again
// once it has settled into the tree of still objects. Batches of fewer leaves than that (a short
// track, things appearing during a run) are left to Bullet as they are.
//
// Rays meet the same leaves in the same order as in Bullet's walk, with less walking: the still
// leaves around a ray are listed once, in the tree's order, and the rays that follow nearby (a
// car's wheels, step after step) test only those until the tree of still objects changes. A ray
// that wants only its nearest hit also leaves out every box that begins beyond the nearest hit
// found so far, as nothing in it can come nearer: the answer and its tie-breaking stay the same.
#include <array>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace physics_detail {

class Broadphase final : public btDbvtBroadphase {
public:
    /// Leaves added between two steps from which the trees are rebuilt.
    static constexpr int kLargeBatch = 256;
    /// Bullet joins the smallest groups of leaves by trying every pair, a cost of the cube of the
    /// group: only the tiniest are left to that.
    static constexpr int kBottomUpBelow = 4;
    /// How far around a ray the still leaves are listed for the rays after it, in metres.
    static constexpr btScalar kRegionReach = 4.0f;
    /// Rays whose bounds are longer than this on any axis walk the tree: a list around them could
    /// hold most of a track.
    static constexpr btScalar kRegionLongestRay = 16.0f;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;

    /// The nearest-hit callback of the ray being cast, whose hits shorten the walk; null for none.
    void SetNearest(const btCollisionWorld::RayResultCallback* nearest) { nearest_ = nearest; }

private:
    /// The still leaves whose bounds meet `box`, in the order Bullet's walk reaches them.
    struct Region {
        btDbvtAabbMm box;
        unsigned long long version = 0;
        std::vector<const btDbvtNode*> leaves;
    };

    int batch_ = 0;
    // Steps until a large batch has moved into the tree of still objects.
    int settleSteps_ = 0;
    const btCollisionWorld::RayResultCallback* nearest_ = nullptr;
    btAlignedObjectArray<const btDbvtNode*> rayStack_;
    /// Counts the changes of the tree of still objects; regions listed before one are stale.
    unsigned long long fixedVersion_ = 1;
    std::array<Region, 4> regions_;
    size_t nextRegion_ = 0;

    const Region* RegionAround(const btVector3& rayFrom, const btVector3& rayTo);
    btScalar Reach(const btBroadphaseRayCallback& rayCallback) const;
    bool Crosses(const btDbvtNode& node, const btVector3& rayFrom, const btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) const;
    void RayTestTree(const btDbvt& tree, const btVector3& rayFrom, btBroadphaseRayCallback& rayCallback,
                     const btVector3& aabbMin, const btVector3& aabbMax);
};

}  // namespace physics_detail
