// Mesh data: face normals, bounds that follow edits, combining placed parts.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {
// The outward face normal of triangle t, from its winding.
Vector3 FaceNormal(const Mesh& m, int t) {
    const Vector3& a = m.vertices[static_cast<size_t>(m.triangles[static_cast<size_t>(3 * t)])];
    const Vector3& b = m.vertices[static_cast<size_t>(m.triangles[static_cast<size_t>(3 * t + 1)])];
    const Vector3& c = m.vertices[static_cast<size_t>(m.triangles[static_cast<size_t>(3 * t + 2)])];
    // The order of the cross product sets which side counts as outward. For (0,0,0), (0,0,1),
    // (1,1,0) it gives (-1,1,0), normalised to about (-0.707, 0.707, 0). A triangle without area
    // normalises to NaN, which fails any greater-than check.
    return glm::normalize(glm::cross(b - a, c - a));
}

TEST(MeshTest, PrimitivesWindEveryFaceOutwards) {
    const Mesh meshes[] = {Primitives::Box({1, 2, 3}), Primitives::Cylinder(1, 2, 9),
                           Primitives::Sphere(1, 8, 6), Primitives::Plane(4, 4, 2)};
    for (const Mesh& m : meshes) {
        SCOPED_TRACE(m.name);
        ASSERT_FALSE(m.triangles.empty());
        Vector3 centre = m.bounds().center;
        for (int t = 0; t < m.triangleCount(); ++t) {
            Vector3 at = m.vertices[static_cast<size_t>(m.triangles[static_cast<size_t>(3 * t)])];
            // In a convex body, the line from the centre to a corner of a face points out through
            // that face. A plane's centre lies in the plane itself, where that product would be 0,
            // so up is used instead.
            Vector3 outward = m.name == "Plane" ? Vec3::up : at - centre;
            EXPECT_GT(glm::dot(FaceNormal(m, t), outward), 0.0f) << "triangle " << t;
        }
    }
}

TEST(MeshTest, RecalculateNormalsAveragesSharedVerticesAndBoundsFollowEdits) {
    // Two triangles folded along the z axis, sharing the fold's vertices.
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 1, 0}, {-1, 1, 0}};
    // The face normals come to (-0.707, 0.707, 0) and (0.707, 0.707, 0). Vertices 2 and 3 belong
    // to one face each and keep its normal; vertices 0 and 1 belong to both, where the x parts
    // cancel and leave (0, 1, 0).
    m.triangles = {0, 1, 2, 0, 3, 1};
    m.RecalculateNormals();
    EXPECT_NEAR(m.normals[2].x, -0.7071f, 1e-3f);
    EXPECT_NEAR(m.normals[3].x, 0.7071f, 1e-3f);
    EXPECT_NEAR(m.normals[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(m.normals[0].y, 1.0f, 1e-4f);

    EXPECT_EQ(m.bounds().max(), Vector3(1, 1, 1));
    m.vertices.push_back({5, 0, 0});
    EXPECT_EQ(m.bounds().max().x, 1.0f);  // not noticed until marked
    m.MarkModified();
    EXPECT_EQ(m.bounds().max().x, 5.0f);
}

TEST(MeshTest, CombinePlacesPartsAndKeepsMirroredPartsFacingOut) {
    Mesh box = Primitives::Box({1, 1, 1}, Color::red);
    Mesh plain;  // no colours: combined as white
    plain.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    plain.triangles = {0, 1, 2};
    Matrix4x4 moved = glm::translate(Matrix4x4(1.0f), {10, 0, 0});
    // A negative scale on one axis turns the winding round, so Combine has to reverse the
    // triangles of such a part or its faces would point inwards.
    Matrix4x4 mirrored = glm::scale(Matrix4x4(1.0f), {-1, 1, 1});
    // The entry without a mesh must be skipped: the vertex count below has room for two boxes and
    // three plain vertices only.
    Mesh all = Mesh::Combine({{&box, moved}, {&box, mirrored}, {&plain, Matrix4x4(1.0f)}, {nullptr, moved}});

    ASSERT_EQ(all.vertices.size(), box.vertices.size() * 2 + 3);
    ASSERT_EQ(all.colors.size(), all.vertices.size());
    EXPECT_EQ(all.colors.back(), Color::white);
    EXPECT_EQ(all.colors.front(), Color::red);
    // The moved box reaches 10 + 0.5. The mirrored one still spans -0.5 to 0.5 and sets the
    // minimum.
    EXPECT_NEAR(all.bounds().max().x, 10.5f, 1e-5f);
    EXPECT_NEAR(all.bounds().min().x, -0.5f, 1e-5f);
    int boxTriangles = box.triangleCount();
    // Parts keep their order, so the second box's triangles follow directly after the first's.
    // That box is centred on the origin, so a corner's position is itself the outward direction.
    for (int t = boxTriangles; t < 2 * boxTriangles; ++t) {
        Vector3 at = all.vertices[static_cast<size_t>(all.triangles[static_cast<size_t>(3 * t)])];
        EXPECT_GT(glm::dot(FaceNormal(all, t), at), 0.0f) << "mirrored triangle " << t;
    }
}
}  // namespace
