// Gathering parts into one mesh: each part keeps its own vertices, colours and faces, whatever
// the parts before it carried.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "content/track/MeshBuilder.h"

namespace {
Mesh Triangle(bool withNormals, bool withColors, bool withUv) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    m.triangles = {0, 1, 2};
    if (withNormals) m.normals.assign(3, Vec3::right);
    if (withColors) m.colors.assign(3, Color::red);
    if (withUv) m.uv.assign(3, Vector2(0.5f));
    return m;
}

TEST(MeshBuilderTest, PartsAddedOneByOneKeepTheirOwnVerticesAndFaces) {
    MeshBuilder b;
    b.Quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, Color::green);
    b.Add(Triangle(false, false, false), glm::translate(Matrix4x4(1.0f), Vector3(0, 2, 0)));
    b.Add(Triangle(true, true, true), glm::translate(Matrix4x4(1.0f), Vector3(0, 4, 0)));
    const Mesh m = b.Build("Parts");

    ASSERT_EQ(m.vertices.size(), 10u);
    ASSERT_EQ(m.normals.size(), 10u);
    ASSERT_EQ(m.colors.size(), 10u);
    ASSERT_EQ(m.uv.size(), 10u);
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(m.vertices[4], Vector3(0, 2, 0));
    EXPECT_EQ(m.vertices[9], Vector3(1, 4, 0));
    // What a part leaves out reads as up, white and the texture's corner.
    EXPECT_EQ(m.normals[0], Vec3::up);
    EXPECT_EQ(m.normals[5], Vec3::up);
    EXPECT_EQ(m.normals[8], Vec3::right);
    EXPECT_EQ(m.colors[0], Color::green);
    EXPECT_EQ(m.colors[5], Color::white);
    EXPECT_EQ(m.colors[8], Color::red);
    EXPECT_EQ(m.uv[5], Vector2(0.0f));
    EXPECT_EQ(m.uv[8], Vector2(0.5f));
}
}  // namespace
