#pragma once
// Private to engine/physics: Bullet shapes from the colliders' descriptions.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace physics_detail {

struct BuiltShape {
    /// Null when the description makes no shape (an empty or broken mesh).
    std::unique_ptr<btCollisionShape> shape;
    /// Where the shape's origin sits in the collider's axes (its scaled centre).
    Vector3 offset{0.0f};
    /// A triangle mesh: it cannot move freely or act as a trigger.
    bool concave = false;

    // What it was built from.
    ColliderShape desc;
    Vector3 scale{1.0f};
    bool convexOnly = false;

    // The triangle data that a mesh shape reads in place.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;

    bool Matches(const ColliderShape& d, const Vector3& s, bool convex) const {
        return desc == d && scale == s && convexOnly == convex;
    }
};

/// Bakes the scale into the shape; a mesh becomes its convex hull when `convexOnly`.
std::unique_ptr<BuiltShape> BuildShape(const ColliderShape& desc, const Vector3& scale, bool convexOnly,
                                       std::string_view owner);

}  // namespace physics_detail
