#pragma once
// Private to engine/physics: Bullet's world without its per-step passes over every collision
// object where only rigid bodies matter. A track holds thousands of static objects that never
// move on their own; the physics layer places them and updates their bounds when they move.
#include <btBulletDynamicsCommon.h>

namespace physics_detail {

class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Bullet's own list of non-static bodies leaves out kinematic ones (their mass is 0), so
    // the rigid bodies are listed here as they come and go.
    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

    /// The bounds of the active rigid bodies (static objects are never active).
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;

private:
    btAlignedObjectArray<btRigidBody*> rigidBodies_;
};

}  // namespace physics_detail
