#pragma once
// Private to engine/physics: Bullet shapes from the colliders' descriptions.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMeshCache.h"

namespace physics_detail {

struct BuiltShape {
    /// Null when the description makes no shape (an empty or broken mesh).
    btCollisionShape* shape = nullptr;
    /// Where the shape's origin sits in the collider's axes (its scaled centre).
    Vector3 offset{0.0f};
    /// A triangle mesh: it cannot move freely or act as a trigger.
    bool concave = false;

    // What it was built from.
    ColliderShape desc;
    Vector3 scale{1.0f};
    bool convexOnly = false;

    /// The shape when it is this collider's alone (a box, sphere, capsule or hull)...
    std::unique_ptr<btCollisionShape> own;
    /// ...or the triangle mesh it shares with every collider of the same triangles.
    std::shared_ptr<TriangleMesh> triangles;

    bool Matches(const ColliderShape& d, const Vector3& s, bool convex) const {
        return desc == d && scale == s && convexOnly == convex;
    }
};

/// Bakes the scale into the shape; a mesh becomes its convex hull when `convexOnly`, and its
/// triangles come from `meshes` otherwise.
std::unique_ptr<BuiltShape> BuildShape(const ColliderShape& desc, const Vector3& scale, bool convexOnly,
                                       std::string_view owner, TriangleMeshCache& meshes);

}  // namespace physics_detail
