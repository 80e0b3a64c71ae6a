/*
 * Groups mesh items into batches, lays each group's matrices side by side and uploads the list,
 * which must be on the GPU before a batch's offset is used in a draw.
 */
#include "engine/render/gl/MeshBatches.h"

#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"

void AppendBatches(const std::vector<const MeshItem*>& items, bool merge, MeshCache& cache,
                   std::vector<Matrix4x4>& matrices, std::vector<MeshBatch>& out) {
    using Key = std::tuple<const GpuMesh*, const Material*, bool>;
    std::vector<std::pair<Key, std::vector<const MeshItem*>>> groups;
    std::map<Key, size_t> slot;
    for (const MeshItem* item : items) {
        const GpuMesh* gpu = cache.Get(item->mesh);
        if (!gpu || gpu->indexCount == 0) continue;
        Key key{gpu, item->material.get(), item->renderer->receiveShadows};
        auto it = merge ? slot.find(key) : slot.end();
        // Without merging the lookup always misses, so each item opens a group of its own.
        if (it == slot.end()) {
            if (merge) slot.emplace(key, groups.size());
            groups.push_back({key, {item}});
        } else {
            groups[it->second].second.push_back(item);
        }
    }
    for (auto& [key, members] : groups) {
        // The offset is taken before this group's matrices are added: with 3 already in the list
        // it is 3 * sizeof(Matrix4x4).
        MeshBatch b{std::get<0>(key), std::get<1>(key), std::get<2>(key), matrices.size() * sizeof(Matrix4x4),
                    static_cast<int>(members.size())};
        for (const MeshItem* m : members) matrices.push_back(m->model);
        out.push_back(b);
    }
}

void InstanceBuffer::Upload(const std::vector<Matrix4x4>& matrices) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    // Replaces the buffer's whole contents, so offsets from an earlier upload no longer hold.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(Matrix4x4)),
                 matrices.data(), GL_STREAM_DRAW);
}
