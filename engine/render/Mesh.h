#pragma once
/// Geometry as plain data: vertex arrays and a triangle list, shared by mesh filters and mesh
/// colliders through std::shared_ptr. Triangles wind clockwise seen from their front side
/// (left-handed world), so the cross product of their edges points out of the front.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// An axis-aligned box as a centre and half sizes.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const Vector3& lo, const Vector3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
};

class Mesh;

/// One part of a combined mesh: a mesh placed by a matrix (usually a local-to-world matrix).
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform{1.0f};
};

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    /// Empty, or one per vertex.
    std::vector<Vector3> normals;
    /// Empty (white), or one per vertex.
    std::vector<Color> colors;
    /// Empty, or one per vertex.
    std::vector<Vector2> uv;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;

    /// Sets every vertex normal to the mean of the face normals of the triangles that use it
    /// (vertices that are not shared between faces get their face's own normal).
    void RecalculateNormals();
    /// The box around the vertices, recomputed after a change.
    const Bounds& bounds() const;
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    /// Grows at every change; after editing the arrays of a mesh that was already drawn or
    /// measured, call MarkModified so the renderer uploads it again and the bounds are redone.
    unsigned long long version() const { return version_; }
    void MarkModified() {
        ++version_;
        ++modifications_;
    }
    /// Counts MarkModified calls on all meshes, so that a layer holding many meshes can tell
    /// cheaply whether any changed.
    static unsigned long long modifications() { return modifications_; }

    /// One mesh of all parts, each transformed by its matrix (normals by the rotation part).
    static Mesh Combine(const std::vector<CombineInstance>& parts);

private:
    unsigned long long version_ = 1;
    static inline unsigned long long modifications_ = 0;
    mutable unsigned long long boundsVersion_ = 0;
    mutable Bounds bounds_;
};
