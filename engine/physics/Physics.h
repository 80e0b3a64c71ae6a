#pragma once
/// Queries and settings of the physics world of the running `World` (see PhysicsWorld). When no
/// physics world is installed, queries find nothing and one error is logged.
#include <optional>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class Physics {
public:
    static constexpr int AllLayers = ~0;
    /// Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    /// Rays longer than this are cut to it.
    static constexpr float MaxRayDistance = 10000.0f;

    /// The nearest non-trigger collider on `layerMask` along the ray, within `maxDistance`. A ray
    /// that starts inside a collider does not hit that collider.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = MaxRayDistance,
                                             int layerMask = DefaultRaycastLayers);

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
};
