#pragma once
/// Where a ray met a collider.
#include "engine/math/Math.h"

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    /// The surface normal at the hit, facing back along the ray.
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    /// The collider's body, or null for a static collider.
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};
