#pragma once
/// Groups mesh renderers into instanced draws: everything that shares a mesh and a material
/// (and the shadow switch) becomes one draw call, whose model matrices sit side by side in one
/// instance buffer.
#include <vector>

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/SceneFrame.h"

class Material;

struct MeshBatch {
    const GpuMesh* gpu = nullptr;
    const Material* material = nullptr;
    bool receiveShadows = true;
    /// Byte offset of the first matrix in the instance buffer, and how many follow.
    size_t offset = 0;
    int count = 0;
};

/// Appends the batches for `items` (in first-appearance order) and their matrices. With
/// `merge` false every item is its own batch, in the given order (blended surfaces).
void AppendBatches(const std::vector<const MeshItem*>& items, bool merge, MeshCache& cache,
                   std::vector<Matrix4x4>& matrices, std::vector<MeshBatch>& out);

/// A stream buffer of model matrices, refilled for every pass.
class InstanceBuffer {
public:
    InstanceBuffer() { glGenBuffers(1, &id_); }
    ~InstanceBuffer() { glDeleteBuffers(1, &id_); }
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    void Upload(const std::vector<Matrix4x4>& matrices);
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};
