/*
 * Finds or builds the mesh shared by equal vertex and index lists. A hash of both lists picks
 * candidates and a full comparison confirms one. A miss builds a new mesh, held weakly in the
 * lookup table and strongly in a short queue of recent builds.
 */
#include "engine/physics/TriangleMeshCache.h"

#include <functional>
#include <string_view>

namespace physics_detail {
namespace {
template <class T>
std::size_t HashOf(const std::vector<T>& values) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)));
}
}  // namespace

std::shared_ptr<TriangleMesh> TriangleMeshCache::Get(std::vector<btScalar> vertices,
                                                     std::vector<int> indices) {
    const std::size_t key = HashOf(vertices) * 31u + HashOf(indices);
    auto [first, last] = entries_.equal_range(key);
    // Different meshes can share a key, so the contents decide; an entry whose mesh is gone fails
    // the lock and is passed over.
    for (auto it = first; it != last; ++it)
        if (auto mesh = it->second.lock(); mesh && mesh->vertices == vertices && mesh->indices == indices)
            return mesh;

    auto mesh = std::make_shared<TriangleMesh>();
    // The lists must reach their final place first, because the array below keeps raw pointers
    // into them.
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    mesh->triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(mesh->indices.size() / 3), mesh->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(mesh->vertices.size() / 3), mesh->vertices.data(),
        static_cast<int>(3 * sizeof(btScalar)));
    mesh->shape = std::make_unique<btBvhTriangleMeshShape>(mesh->triangles.get(), true);
    if (entries_.size() >= sweepAt_) DropExpired();
    entries_.emplace(key, mesh);
    kept_.push_back(mesh);
    if (kept_.size() > kKept) kept_.pop_front();
    return mesh;
}

void TriangleMeshCache::DropExpired() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
    // Doubling spreads the cost of sweeps: if 100 entries survive, the next sweep waits for 200.
    sweepAt_ = std::max<std::size_t>(64, 2 * entries_.size());
}

}  // namespace physics_detail
