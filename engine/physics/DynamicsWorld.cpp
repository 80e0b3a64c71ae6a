/*
 * Keeps its own list of the rigid bodies, so that the bounds and kinematic passes of a step walk
 * that list and not every collision object. The list matches the world only while bodies come and
 * go through these overrides.
 */
#include "engine/physics/DynamicsWorld.h"

namespace physics_detail {

void DynamicsWorld::addRigidBody(btRigidBody* body) {
    btDiscreteDynamicsWorld::addRigidBody(body);
    rigidBodies_.push_back(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    rigidBodies_.push_back(body);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
    rigidBodies_.remove(body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < rigidBodies_.size(); ++i)
        if (m_forceUpdateAllAabbs || rigidBodies_[i]->isActive()) updateSingleAabb(rigidBodies_[i]);
}

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < rigidBodies_.size(); ++i) {
        btRigidBody* body = rigidBodies_[i];
        // Bullet works out a kinematic body's velocity here, from its previous and present
        // transforms.
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

}  // namespace physics_detail
