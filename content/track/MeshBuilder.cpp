#include "content/track/MeshBuilder.h"

#include <cmath>

namespace {
// Texture coordinates in metres, projected along the face's main axis, so a shared surface
// texture lies on road, kerbs, walls and land at one scale without seams between pieces.
Vector2 Planar(const Vector3& v, const Vector3& normal) {
    const Vector3 a{std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)};
    if (a.y >= a.x && a.y >= a.z) return {v.x, v.z};
    if (a.x >= a.z) return {v.z, v.y};
    return {v.x, v.y};
}
}  // namespace

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    const Vector3 normal = Vec3::Normalized(glm::cross(b - a, c - a));
    const int base = static_cast<int>(mesh_.vertices.size());
    for (const Vector3& v : {a, b, c}) {
        mesh_.vertices.push_back(v);
        mesh_.uv.push_back(Planar(v, normal));
        mesh_.normals.push_back(normal);
        mesh_.colors.push_back(color);
    }
    mesh_.triangles.insert(mesh_.triangles.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Color& color) {
    Vector3 normal = Vec3::Normalized(glm::cross(b - a, c - a));
    if (normal == Vec3::zero) normal = Vec3::Normalized(glm::cross(c - a, d - a));
    const int base = static_cast<int>(mesh_.vertices.size());
    for (const Vector3& v : {a, b, c, d}) {
        mesh_.vertices.push_back(v);
        mesh_.uv.push_back(Planar(v, normal));
        mesh_.normals.push_back(normal);
        mesh_.colors.push_back(color);
    }
    mesh_.triangles.insert(mesh_.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::Add(const Mesh& mesh, const Matrix4x4& transform) {
    // Appended in place: recombining everything gathered so far at every part made a builder
    // of many parts (a spike field of a hundred tiles) cost the square of its size.
    const Mesh part = Mesh::Combine({{&mesh, transform}});
    const size_t before = mesh_.vertices.size(), after = before + part.vertices.size();
    const int base = static_cast<int>(before);
    mesh_.vertices.insert(mesh_.vertices.end(), part.vertices.begin(), part.vertices.end());
    if (!part.normals.empty() || !mesh_.normals.empty()) {
        mesh_.normals.resize(before, Vec3::up);
        mesh_.normals.insert(mesh_.normals.end(), part.normals.begin(), part.normals.end());
        mesh_.normals.resize(after, Vec3::up);
    }
    mesh_.colors.resize(before, Color::white);
    mesh_.colors.insert(mesh_.colors.end(), part.colors.begin(), part.colors.end());
    mesh_.colors.resize(after, Color::white);
    if (!part.uv.empty() || !mesh_.uv.empty()) {
        mesh_.uv.resize(before);
        mesh_.uv.insert(mesh_.uv.end(), part.uv.begin(), part.uv.end());
        mesh_.uv.resize(after);
    }
    for (int index : part.triangles) mesh_.triangles.push_back(base + index);
}

Mesh MeshBuilder::Build(std::string name) {
    Mesh out = std::move(mesh_);
    out.name = std::move(name);
    mesh_ = Mesh{};
    return out;
}
