/*
 * Forwards static calls to the world that PhysicsWorld::Get returns. Without one a ray hits
 * nothing, gravity reads as zero, and a gravity being set is dropped.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Get();
    return world ? world->Raycast(origin, direction, maxDistance, layerMask) : std::nullopt;
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Get();
    return world ? world->gravity : Vector3(0.0f);
}

void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->gravity = g;
}
