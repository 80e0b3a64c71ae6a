#pragma once
// Private to engine/physics: Bullet's tree broadphase, kept balanced when a whole track arrives
// at once. Bullet inserts leaves one by one without rebalancing; leaves laid piece after piece
// along a path make a tree as deep as it has leaves, so both the inserts and every later query
// grew with the square of the track. A large batch is rebuilt balanced as it comes in and again
// once it has settled into the tree of still objects. Batches of fewer leaves than that (a short
// track, things appearing during a run) are left to Bullet as they are.
#include <btBulletCollisionCommon.h>

namespace physics_detail {

class Broadphase final : public btDbvtBroadphase {
public:
    /// Leaves added between two steps from which the trees are rebuilt.
    static constexpr int kLargeBatch = 256;
    /// Bullet joins the smallest groups of leaves by trying every pair, a cost of the cube of the
    /// group: only the tiniest are left to that.
    static constexpr int kBottomUpBelow = 4;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    int batch_ = 0;
    // Steps until a large batch has moved into the tree of still objects.
    int settleSteps_ = 0;
};

}  // namespace physics_detail
