/*
 * Builds meshes out of flat faces around the origin. Each builder reserves the arrays, computes
 * corners and hands them with an outward direction to AddFace, which adds them as new vertices
 * with one normal and corrects the winding. Builders may therefore list corners in either turning
 * direction, but must follow the outline in order and pass a right outward vector, since it
 * decides both the normal and the front side.
 */
#include "engine/render/Primitives.h"

#include <initializer_list>

namespace {
// Adds a flat polygon (a fan over its corners) whose front faces `outward`.
void AddFace(Mesh& m, std::initializer_list<Vector3> corners, const Vector3& outward, const Color& color) {
    // Needs at least three corners of a convex outline, the first three not on one line, or the
    // winding test has nothing to go by.
    const Vector3* p = corners.begin();
    const int count = static_cast<int>(corners.size());
    // Corners that turn the other way are taken in reverse, the first kept first.
    const bool reverse = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), outward) < 0.0f;
    Vector3 normal = Vec3::Normalized(outward);
    int base = static_cast<int>(m.vertices.size());
    for (int k = 0; k < count; ++k) {
        // Reversed, a quad is read in the order 0, 3, 2, 1.
        const Vector3& v = p[reverse && k > 0 ? count - k : k];
        m.vertices.push_back(v);
        m.normals.push_back(normal);
        m.colors.push_back(color);
        m.uv.push_back({v.x, v.z});
    }
    for (int i = 1; i + 1 < count; ++i) {
        m.triangles.push_back(base);
        m.triangles.push_back(base + i);
        m.triangles.push_back(base + i + 1);
    }
}

// Room for what a primitive adds, so its arrays grow once.
void Reserve(Mesh& m, size_t vertices, size_t triangles) {
    // reserve takes a total, not an addition, so the counts fit a mesh that is still empty.
    m.vertices.reserve(vertices);
    m.normals.reserve(vertices);
    m.colors.reserve(vertices);
    m.uv.reserve(vertices);
    m.triangles.reserve(3 * triangles);
}

Vector3 OnCircle(float radius, float y, int i, int segments) {
    // Angle 0 lies on +z and turns towards +x: with 12 segments, i = 3 gives (radius, y, 0).
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    return {radius * std::sin(a), y, radius * std::cos(a)};
}
}  // namespace

namespace Primitives {
Mesh Box(const Vector3& size, const Color& color) {
    Mesh m;
    m.name = "Box";
    Reserve(m, 24, 12);
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vec3::right, Vec3::up, Vec3::forward};
    for (int a = 0; a < 3; ++a) {
        Vector3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        for (float s : {-1.0f, 1.0f}) {
            // n * h multiplies by component, leaving the half size along one axis: for size (2, 4,
            // 6), a = 0 and s = 1 the face centre is (1, 0, 0).
            Vector3 n = axes[a] * s, c = n * h;
            Vector3 du = u * h, dv = v * h;
            AddFace(m, {c - du - dv, c - du + dv, c + du + dv, c + du - dv}, n, color);
        }
    }
    return m;
}

Mesh Plane(float width, float depth, int cells, const Color& color) {
    Mesh m;
    m.name = "Plane";
    // At least one cell, as the count divides the width and depth.
    cells = std::max(cells, 1);
    Reserve(m, 4 * static_cast<size_t>(cells * cells), 2 * static_cast<size_t>(cells * cells));
    float cw = width / static_cast<float>(cells), cd = depth / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            float x0 = -width * 0.5f + cw * static_cast<float>(i),
                  z0 = -depth * 0.5f + cd * static_cast<float>(j);
            AddFace(m, {{x0, 0, z0}, {x0, 0, z0 + cd}, {x0 + cw, 0, z0 + cd}, {x0 + cw, 0, z0}}, Vec3::up,
                    color);
        }
    return m;
}

Mesh Cylinder(float radius, float height, int segments, const Color& color) {
    Mesh m;
    m.name = "Cylinder";
    segments = std::max(segments, 3);
    // Per segment, a four-corner side and two three-corner cap wedges make 10 vertices and 4
    // triangles.
    Reserve(m, 10 * static_cast<size_t>(segments), 4 * static_cast<size_t>(segments));
    float h = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        Vector3 b0 = OnCircle(radius, -h, i, segments), b1 = OnCircle(radius, -h, i + 1, segments);
        Vector3 t0 = OnCircle(radius, h, i, segments), t1 = OnCircle(radius, h, i + 1, segments);
        // Points to the middle of the side: with 12 segments, i = 0 gives 1/24 turn, 15 degrees,
        // between corners at 0 and 30.
        Vector3 out = OnCircle(1.0f, 0.0f, 2 * i + 1, 2 * segments);
        AddFace(m, {b0, t0, t1, b1}, out, color);
        AddFace(m, {{0, h, 0}, t0, t1}, Vec3::up, color);
        AddFace(m, {{0, -h, 0}, b0, b1}, Vec3::down, color);
    }
    return m;
}

Mesh Sphere(float radius, int segments, int rings, const Color& color) {
    Mesh m;
    m.name = "Sphere";
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Reserve(m, 4 * static_cast<size_t>(segments * rings), 2 * static_cast<size_t>(segments * rings));
    auto at = [&](int ring, int seg) {
        float polar = Mathf::PI * static_cast<float>(ring) / static_cast<float>(rings);
        return OnCircle(radius * std::sin(polar), radius * std::cos(polar), seg, segments);
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            Vector3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // With the sphere centred on the origin, the sum of a face's corners points outwards;
            // only its direction matters.
            Vector3 out = a + b + c + d;
            // At the poles two corners coincide, so a triangle is enough; at the top, a quad
            // starting with a and b would give the winding test an edge of no length.
            if (r == 0)
                AddFace(m, {a, c, d}, out, color);
            else if (r == rings - 1)
                AddFace(m, {a, b, c}, out, color);
            else
                AddFace(m, {a, b, c, d}, out, color);
        }
    return m;
}
}  // namespace Primitives
