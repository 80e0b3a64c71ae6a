#pragma once
// Private to engine/physics: triangle meshes that static colliders share. A track lays the same
// few pieces again and again; Bullet reads a mesh shape in place and keeps no state of a query
// in it, so every collider of the same triangles at the same scale uses one shape and one tree.
// The last few shapes made stay even when no collider holds them, so that the next level, which
// lays the same pieces after the old scene is gone, finds them built.
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/BulletMath.h"

namespace physics_detail {

struct TriangleMesh {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

class TriangleMeshCache {
public:
    /// The shape of these triangles (three coordinates per vertex, three indices per triangle),
    /// built at the first request and shared while any collider holds it.
    std::shared_ptr<TriangleMesh> Get(std::vector<btScalar> vertices, std::vector<int> indices);

private:
    void DropExpired();

    static constexpr std::size_t kKept = 64;

    std::unordered_multimap<std::size_t, std::weak_ptr<TriangleMesh>> entries_;
    std::deque<std::shared_ptr<TriangleMesh>> kept_;
    std::size_t sweepAt_ = 64;
};

}  // namespace physics_detail
