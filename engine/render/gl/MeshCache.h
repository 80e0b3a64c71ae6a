#pragma once
/// Meshes on the GPU: one vertex array per mesh, uploaded on first use and again when the mesh's
/// version changes; dropped once the mesh is gone. Per-instance model matrices come from a
/// shared buffer that the caller points each draw at.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

/// Attribute slots shared by the scene shaders.
namespace MeshAttrib {
inline constexpr GLuint kPosition = 0, kColor = 1, kUv = 2, kModel = 3;  // kModel takes 3..6
}

/// The vertex of scene meshes and of the effects pass: position, 8-bit colour, texture coordinate.
struct SceneVertex {
    float position[3];
    uint8_t color[4];
    float uv[2];
};

/// Points the position, colour and uv slots of the bound vertex array at SceneVertex data in the
/// bound array buffer.
void BindSceneVertexLayout();

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// The uploaded mesh (uploading it if needed); null for an empty mesh.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    /// Points the instance attributes of `gpu` at matrices starting `offset` bytes into `buffer`.
    static void BindInstances(const GpuMesh& gpu, GLuint buffer, size_t offset);
    /// Frees meshes whose owners have all let go.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        unsigned long long version = 0;
        GpuMesh gpu;
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
};
