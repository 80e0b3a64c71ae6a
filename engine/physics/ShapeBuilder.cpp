/*
 * Turns a collider's description and scale into a Bullet shape plus the offset that places it.
 * Boxes, spheres, capsules, hulls and terrains are owned by the result, while triangle meshes come
 * from a cache that is passed in. Scale goes into the dimensions, the vertices or, for terrain,
 * Bullet's local scaling. Unusable meshes and terrains give a result whose `shape` was never set,
 * so callers must check it.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

namespace physics_detail {
namespace {
// Smallest half extent or radius, so a zero size or scale still gives a shape with some volume.
constexpr float kMinExtent = 1e-4f;
// A hull's margin lies outside it: keep the skin thin.
constexpr float kHullMargin = 0.004f;

float Largest(const Vector3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Absolute values let mirrored scales work: size (2, 1, 0) with scale (1, -3, 1) gives half
// extents (1, 1.5, 0.0001). The margin is a fifth of the thinnest half extent, at most 0.04: a
// half extent of 0.05 gets 0.01, and one of 0.5 gets 0.04.
std::unique_ptr<btCollisionShape> Box(const ColliderShape& d, const Vector3& scale) {
    Vector3 half = glm::max(glm::abs(d.size * scale) * 0.5f, Vector3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin lies inside the box; keep it within thin boxes.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btCollisionShape> Sphere(const ColliderShape& d, const Vector3& scale) {
    // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 with scale (1,
    // -3, 2) becomes 1.5.
    return std::make_unique<btSphereShape>(std::max(d.radius * Largest(scale), kMinExtent));
}

std::unique_ptr<btCollisionShape> Capsule(const ColliderShape& d, const Vector3& scale) {
    // Clamped because it also indexes the scale vector below.
    const int axis = std::clamp(d.direction, 0, 2);
    const Vector3 s = glm::abs(scale);
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float radius = std::max(d.radius * across, kMinExtent);
    // Bullet wants the length of the straight part without the caps. Along y, height 2 and radius
    // 0.5 with scale (1, 2, 1) give 4 - 1 = 3. A height below the diameter gives 0, which is a
    // plain sphere.
    const float cylinder = std::max(d.height * s[axis] - 2.0f * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

bool MeshIsValid(const Mesh& mesh, std::string_view owner) {
    if (mesh.vertices.empty() || mesh.triangles.size() < 3) {
        Debug::LogWarning("MeshCollider on " + std::string(owner) + " has an empty mesh");
        return false;
    }
    const int n = static_cast<int>(mesh.vertices.size());
    // Bullet reads vertices through these indices unchecked, so a single bad one rejects the whole
    // mesh.
    for (int index : mesh.triangles)
        if (index < 0 || index >= n) {
            Debug::LogError("MeshCollider on " + std::string(owner) + " has a triangle index out of range");
            return false;
        }
    return true;
}

// Expects a mesh that passed `MeshIsValid`. The scale is baked into the vertices, so the same mesh
// at another scale hands the cache different data.
void BuildMesh(BuiltShape& out, const Mesh& mesh, const Vector3& scale, bool convexOnly,
               TriangleMeshCache& meshes) {
    std::vector<btScalar> vertices;
    vertices.reserve(mesh.vertices.size() * 3);
    for (const Vector3& v : mesh.vertices) {
        Vector3 p = v * scale;
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
    if (convexOnly) {
        // The hull is made from the points alone and copies them, so the local vertex list may go
        // away afterwards.
        auto hull = std::make_unique<btConvexHullShape>(
            vertices.data(), static_cast<int>(mesh.vertices.size()), static_cast<int>(3 * sizeof(btScalar)));
        hull->optimizeConvexHull();
        hull->setMargin(kHullMargin);
        out.own = std::move(hull);
        out.shape = out.own.get();
        return;
    }
    // Indices left over after the last full triangle are cut off: of 10, 9 are kept.
    out.triangles = meshes.Get(
        std::move(vertices),
        std::vector<int>(mesh.triangles.begin(), mesh.triangles.end() - mesh.triangles.size() % 3));
    // Borrowed from the cached mesh, which `out.triangles` refers to; `out.own` is not used on
    // this path.
    out.shape = out.triangles->shape.get();
    out.concave = true;
}
// The grid's shape, centred on the grid as Bullet wants it: `offset` puts it back in place.
void BuildTerrain(BuiltShape& out, const ColliderShape& d, const Vector3& scale, std::string_view owner) {
    const auto& h = d.heights;
    // `radius` serves as the spacing between grid points here. The product is taken in `size_t` so
    // that large grids do not overflow `int`.
    const bool sized = h && d.columns >= 2 && d.rows >= 2 && d.radius > 0.0f &&
                       h->size() == static_cast<size_t>(d.columns) * static_cast<size_t>(d.rows);
    if (!sized || !std::all_of(h->begin(), h->end(), [](float v) { return std::isfinite(v); })) {
        Debug::LogWarning("TerrainCollider on " + std::string(owner) + " has no usable grid of heights");
        return;
    }
    const auto [lo, hi] = std::minmax_element(h->begin(), h->end());
    // Bullet keeps the pointer to the heights instead of copying them, so the array must stay
    // alive and in place as long as the shape. The lowest and highest values set its vertical
    // bounds, and the 1 makes y the up axis.
    auto terrain =
        std::make_unique<btHeightfieldTerrainShape>(d.columns, d.rows, h->data(), *lo, *hi, 1, true);
    const Vector3 s = glm::abs(scale);
    terrain->setLocalScaling(btVector3(d.radius * s.x, s.y, d.radius * s.z));
    // Half the grid's extent: 5 columns and 3 rows spaced 2 apart, with heights from 0 to 10, give
    // (4, 5, 2). Adding it puts the first grid corner, at height 0, on `center`.
    const Vector3 middle{static_cast<float>(d.columns - 1) * d.radius * 0.5f, (*lo + *hi) * 0.5f,
                         static_cast<float>(d.rows - 1) * d.radius * 0.5f};
    out.offset = (d.center + middle) * scale;
    out.own = std::move(terrain);
    out.shape = out.own.get();
    out.concave = true;
}
}  // namespace

std::unique_ptr<BuiltShape> BuildShape(const ColliderShape& desc, const Vector3& scale, bool convexOnly,
                                       std::string_view owner, TriangleMeshCache& meshes) {
    auto out = std::make_unique<BuiltShape>();
    out->desc = desc;
    out->scale = scale;
    out->convexOnly = convexOnly;
    switch (desc.kind) {
        case ColliderShape::Kind::Box:
            out->own = Box(desc, scale);
            break;
        case ColliderShape::Kind::Sphere:
            out->own = Sphere(desc, scale);
            break;
        case ColliderShape::Kind::Capsule:
            out->own = Capsule(desc, scale);
            break;
        case ColliderShape::Kind::Mesh:
            // `convexOnly` overrides the collider's own choice, so the caller can force a hull
            // where a triangle mesh will not do.
            if (desc.mesh && MeshIsValid(*desc.mesh, owner))
                BuildMesh(*out, *desc.mesh, scale, convexOnly || desc.convex, meshes);
            return out;
        case ColliderShape::Kind::Terrain:
            // A height grid has no convex form to fall back on, so it is refused with a warning
            // instead of being approximated.
            if (convexOnly)
                Debug::LogWarning("TerrainCollider on " + std::string(owner) +
                                  " cannot move or be a trigger");
            else
                BuildTerrain(*out, desc, scale, owner);
            return out;
    }
    // Reached only by boxes, spheres and capsules; meshes and terrains return earlier, having set
    // `shape` themselves.
    out->shape = out->own.get();
    out->offset = desc.center * scale;
    return out;
}

}  // namespace physics_detail
