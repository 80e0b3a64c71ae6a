/*
 * Turns meshes into GL vertex and index buffers and keeps them in a map by mesh address. Get
 * checks the entry's owner and version and calls Upload only when one of them no longer fits;
 * BindInstances then readies the result for a draw. Sweep and the destructor release the GL
 * objects through Free, so both need the context to be current.
 */
#include "engine/render/gl/MeshCache.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
using Vertex = SceneVertex;

uint8_t Byte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

void BindSceneVertexLayout() {
    glEnableVertexAttribArray(MeshAttrib::kPosition);
    glVertexAttribPointer(MeshAttrib::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                          reinterpret_cast<void*>(offsetof(SceneVertex, position)));
    glEnableVertexAttribArray(MeshAttrib::kColor);
    // GL_TRUE makes the shader see bytes 0 to 255 as 0.0 to 1.0.
    glVertexAttribPointer(MeshAttrib::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SceneVertex),
                          reinterpret_cast<void*>(offsetof(SceneVertex, color)));
    glEnableVertexAttribArray(MeshAttrib::kUv);
    glVertexAttribPointer(MeshAttrib::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                          reinterpret_cast<void*>(offsetof(SceneVertex, uv)));
}

MeshCache::~MeshCache() {
    for (auto& [key, e] : entries_) Free(e.gpu);
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->triangles.empty() || mesh->vertices.empty()) return nullptr;
    // A new entry has an empty owner, so it passes through the branch below, where Free does
    // nothing for it.
    Entry& e = entries_[mesh.get()];
    // The same address may belong to a new mesh after the old one died.
    if (e.owner.lock() != mesh) {
        Free(e.gpu);
        e = Entry{mesh, 0, {}};
    }
    if (e.version != mesh->version()) {
        Upload(*mesh, e.gpu);
        e.version = mesh->version();
    }
    // The map does not move its entries as it grows, so this pointer holds until Sweep erases the
    // entry.
    return &e.gpu;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        std::memcpy(v.position, &mesh.vertices[i], sizeof v.position);
        // Missing colours become white and missing texture coordinates zero, so short arrays are
        // allowed.
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white;
        v.color[0] = Byte(c.r);
        v.color[1] = Byte(c.g);
        v.color[2] = Byte(c.b);
        v.color[3] = Byte(c.a);
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0.0f);
        v.uv[0] = uv.x;
        v.uv[1] = uv.y;
    }
    // Indices outside the vertex array would read past the buffer on some drivers.
    std::vector<GLuint> indices;
    indices.reserve(mesh.triangles.size());
    GLuint limit = static_cast<GLuint>(mesh.vertices.size());
    // An incomplete last triangle is dropped: 7 indices give two triangles. A negative index turns
    // into a huge unsigned number and fails the limit test too.
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        GLuint a = static_cast<GLuint>(mesh.triangles[t]), b = static_cast<GLuint>(mesh.triangles[t + 1]),
               c = static_cast<GLuint>(mesh.triangles[t + 2]);
        if (a >= limit || b >= limit || c >= limit) continue;
        indices.insert(indices.end(), {a, b, c});
    }
    // The vertex array has to be bound first, because it records the attribute setup and the index
    // buffer binding that follow.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    BindSceneVertexLayout();
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(MeshAttrib::kModel + i);
        // Divisor 1 steps the matrix once per instance instead of per vertex. Its pointers are set
        // later, by BindInstances.
        glVertexAttribDivisor(MeshAttrib::kModel + i, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
}

// Leaves the vertex array bound for the draw. A matrix attribute fills four slots, one vector
// each, and each pointer call captures the buffer bound just before it.
void MeshCache::BindInstances(const GpuMesh& gpu, GLuint buffer, size_t offset) {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(MeshAttrib::kModel + i, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                              reinterpret_cast<void*>(offset + i * sizeof(Vector4)));
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.owner.expired()) {
            ++it;
            continue;
        }
        Free(it->second.gpu);
        it = entries_.erase(it);
    }
}

void MeshCache::Free(GpuMesh& gpu) {
    if (!gpu.vao) return;
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    // Zeroed names make a second Free harmless and let Upload generate new ones.
    gpu = {};
}
