#include "engine/physics/Broadphase.h"

namespace physics_detail {

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
    btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
    if (++batch_ % kLargeBatch == 0) m_sets[DYNAMIC_SET].optimizeTopDown(kBottomUpBelow);
    return proxy;
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // A new leaf waits out every stage before Bullet moves it to the still tree.
    if (batch_ >= kLargeBatch) settleSteps_ = STAGECOUNT;
    batch_ = 0;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    if (settleSteps_ > 0 && --settleSteps_ == 0) {
        m_sets[FIXED_SET].optimizeTopDown(kBottomUpBelow);
        // Bullet's own gradual reordering of the moved leaves has nothing left to do.
        m_fixedleft = 0;
    }
}

}  // namespace physics_detail
