/*
 * Derives normals and bounds from a mesh's vertices and triangles, and joins several meshes into
 * one. Indices are used unchecked, so each must name an existing vertex. Bounds are cached against
 * the mesh's version, which ties them to changes being marked.
 */
#include "engine/render/Mesh.h"

#include <limits>

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.0f));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // Unnormalised, so larger faces weigh more where vertices are shared.
        Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = Vec3::Normalized(n);
    MarkModified();
}

const Bounds& Mesh::bounds() const {
    // Vertices edited without a new version keep the old bounds.
    if (boundsVersion_ == version_) return bounds_;
    boundsVersion_ = version_;
    if (vertices.empty()) {
        bounds_ = {};
        return bounds_;
    }
    // The limits start crossed over, so the first vertex sets both. lowest() is needed because
    // min() is the smallest positive float and would be wrong for a mesh lying wholly below zero.
    Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
    return bounds_;
}

Mesh Mesh::Combine(const std::vector<CombineInstance>& parts) {
    Mesh out;
    bool anyNormals = false, anyColors = false, anyUv = false;
    size_t vertices = 0, indices = 0;
    for (const CombineInstance& p : parts) {
        if (!p.mesh) continue;
        anyNormals |= !p.mesh->normals.empty();
        anyColors |= !p.mesh->colors.empty();
        anyUv |= !p.mesh->uv.empty();
        vertices += p.mesh->vertices.size();
        // Leftover indices that form no whole triangle are dropped: 7 count as 6, as in the loop
        // below.
        indices += p.mesh->triangles.size() / 3 * 3;
    }
    out.vertices.reserve(vertices);
    if (anyNormals) out.normals.reserve(vertices);
    if (anyColors) out.colors.reserve(vertices);
    if (anyUv) out.uv.reserve(vertices);
    out.triangles.reserve(indices);
    for (const CombineInstance& p : parts) {
        if (!p.mesh) continue;
        const Mesh& m = *p.mesh;
        // Indices shift by the vertices already written: after a part with 4 vertices, index 0 of
        // the next becomes 4.
        int base = static_cast<int>(out.vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale,
        // where the plain matrix would tilt them. It needs a transform that can be inverted.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.transform)));
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            out.vertices.push_back(Vector3(p.transform * Vector4(m.vertices[i], 1.0f)));
            // Once one part has normals, every vertex gets one, with up standing in where a part
            // has none, so the array stays as long as the vertices. Colours and uv follow the same
            // rule with white and zero.
            if (anyNormals)
                out.normals.push_back(i < m.normals.size() ? Vec3::Normalized(normalMatrix * m.normals[i])
                                                           : Vec3::up);
            if (anyColors) out.colors.push_back(i < m.colors.size() ? m.colors[i] : Color::white);
            if (anyUv) out.uv.push_back(i < m.uv.size() ? m.uv[i] : Vector2(0.0f));
        }
        // A mirroring matrix turns the winding inside out; swap two corners to keep fronts in front.
        bool mirrored = glm::determinant(glm::mat3(p.transform)) < 0.0f;
        for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
            out.triangles.push_back(base + m.triangles[t]);
            out.triangles.push_back(base + m.triangles[t + (mirrored ? 2 : 1)]);
            out.triangles.push_back(base + m.triangles[t + (mirrored ? 1 : 2)]);
        }
    }
    return out;
}
