/*
 * Each update casts one ray downwards and records whether it struck; a miss leaves the previous
 * hit in place.
 */
#include "game/driving/Wheel.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void Wheel::Update() {
    const auto found = Physics::Raycast(transform().position(), Vec3::down, raycastDistance, groundLayer);
    WheelGrounded = found.has_value();
    if (found) hit = *found;
}
