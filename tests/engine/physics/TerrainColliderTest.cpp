// A grid of heights is the same ground as the mesh of quads over those points: rays meet it at
// the same heights, inside its cells as on its points, and things rest on it; a grid that does
// not add up is said and left out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/TerrainCollider.h"

namespace {
constexpr int kColumns = 7, kRows = 5;
constexpr float kCell = 3.0f;
const Vector3 kOrigin{-8.0f, 1.5f, -5.0f};

// Gives an uneven ground, so that the corners of a cell do not in general lie in one plane. The
// last term is (x * z) % 3 and takes off 0, 0.4 or 0.8. At (1, 2) the height is 2 sin 0.9 + 1.4 -
// 0.8, about 2.17.
float HeightAt(int x, int z) {
    return 2.0f * std::sin(0.9f * static_cast<float>(x)) + 0.7f * static_cast<float>(z) -
           0.4f * static_cast<float>(x * z % 3);
}

class TerrainColliderTest : public PhysicsFixture {
protected:
    // Row by row with x running fastest, so point (x, z) is at z * kColumns + x among 35 values.
    // Each call makes a new vector, so a test can spoil its own copy.
    std::shared_ptr<std::vector<float>> Heights() const {
        auto h = std::make_shared<std::vector<float>>();
        for (int z = 0; z < kRows; ++z)
            for (int x = 0; x < kColumns; ++x) h->push_back(HeightAt(x, z));
        return h;
    }
    // The same ground as quads (x, z), (x, z+1), (x+1, z+1), (x+1, z) split from their first corner.
    std::shared_ptr<Mesh> QuadMesh() const {
        auto mesh = std::make_shared<Mesh>();
        for (int z = 0; z < kRows; ++z)
            for (int x = 0; x < kColumns; ++x)
                mesh->vertices.push_back(kOrigin + Vector3(x * kCell, HeightAt(x, z), z * kCell));
        for (int z = 0; z + 1 < kRows; ++z)
            for (int x = 0; x + 1 < kColumns; ++x) {
                // For x = 1, z = 2 the corners are a = 15, b = 22, c = 23 and d = 16. Both
                // triangles share the diagonal a-c; the other diagonal would give other heights
                // inside the cell.
                const int a = z * kColumns + x, b = a + kColumns, c = b + 1, d = a + 1;
                mesh->triangles.insert(mesh->triangles.end(), {a, b, c, a, c, d});
            }
        return mesh;
    }
    TerrainCollider& Terrain(Scene& s, const Vector3& at) {
        GameObject& g = s.Create("Terrain");
        g.transform().SetPosition(at);
        TerrainCollider& t = g.AddComponent<TerrainCollider>();
        t.origin = kOrigin;
        t.columns = kColumns;
        t.rows = kRows;
        t.cell = kCell;
        t.heights = Heights();
        return t;
    }
    // The ray starts 50 above p and is 100 long, so it finds ground down to 50 below p. A miss
    // gives -1000, which the tests tell from ground by comparing with -100.
    static float GroundBelow(const Vector3& p) {
        auto hit = Physics::Raycast(p + Vector3(0.0f, 50.0f, 0.0f), Vec3::down, 100.0f);
        return hit ? hit->point.y : -1000.0f;
    }
};

TEST_F(TerrainColliderTest, RaysMeetTheGridWhereTheyMeetTheSameQuadsAsAMesh) {
    // The grid is 18 wide, so at 100 aside neither ground lies under the rays meant for the other.
    const Vector3 meshAt{100.0f, 0.0f, 0.0f};
    Load([&](Scene& s) {
        Terrain(s, Vec3::zero);
        GameObject& quads = s.Create("Quads");
        quads.transform().SetPosition(meshAt);
        quads.AddComponent<MeshCollider>().sharedMesh = QuadMesh();
    });
    StepFixed();
    // The steps do not divide the cell size of 3, so the rays come down on both sides of the cell
    // diagonals.
    for (float x = 0.3f; x < (kColumns - 1) * kCell; x += 1.7f)
        for (float z = 0.2f; z < (kRows - 1) * kCell; z += 1.3f) {
            const Vector3 p = kOrigin + Vector3(x, 0.0f, z);
            const float mesh = GroundBelow(p + meshAt);
            // Without this, two misses would both be -1000 and pass as equal.
            ASSERT_GT(mesh, -100.0f) << x << " " << z;
            EXPECT_NEAR(GroundBelow(p), mesh, 2e-3f) << x << " " << z;
        }
    // Its corner points lie where the grid says, and nothing is beyond its edge.
    EXPECT_NEAR(GroundBelow(kOrigin + Vector3(kCell, 0.0f, 2.0f * kCell)), kOrigin.y + HeightAt(1, 2), 2e-3f);
    EXPECT_LT(GroundBelow(kOrigin + Vector3(-1.0f, 0.0f, 1.0f)), -100.0f);
}

TEST_F(TerrainColliderTest, ACrateRestsOnTheGridWhereverItLies) {
    Rigidbody* crate = nullptr;
    // An object away from zero shows that the grid's origin is added to the object's position. The
    // crate starts about ten units above point (2, 1).
    const Vector3 at{30.0f, -4.0f, 12.0f};
    Load([&](Scene& s) {
        Terrain(s, at);
        crate = &Body(Box(s, "Crate", at + kOrigin + Vector3(2.0f * kCell, 12.0f, kCell)));
    });
    StepSeconds(4.0f);
    const float ground = at.y + kOrigin.y + HeightAt(2, 1);
    // The ground slopes, so the crate may slide or tilt a little; the wide bounds still catch one
    // that fell through.
    EXPECT_NEAR(crate->position().x, at.x + kOrigin.x + 2.0f * kCell, 1.5f);
    EXPECT_GT(crate->position().y, ground - 1.0f);
    EXPECT_LT(crate->position().y, ground + 2.5f);
}

TEST_F(TerrainColliderTest, AGridThatDoesNotAddUpIsSaidAndLeftOut) {
    TerrainCollider* terrain = nullptr;
    Load([&](Scene& s) { terrain = &Terrain(s, Vec3::zero); });
    StepFixed();
    const Vector3 middle = kOrigin + Vector3(kCell, 0.0f, kCell);
    // The ground has to be there first, or the misses below would prove nothing.
    ASSERT_GT(GroundBelow(middle), -100.0f);

    auto shortGrid = Heights();
    shortGrid->pop_back();
    terrain->heights = shortGrid;
    // The new heights hold 34 values for 7 * 5 points. The test swaps the vector, calls Refresh
    // and steps once before it casts a ray.
    terrain->Refresh();
    StepFixed();
    EXPECT_LT(GroundBelow(middle), -100.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "TerrainCollider on Terrain has no usable grid of heights"));

    // This grid has the right count but one height that is not a number. Index 3 is point (3, 0),
    // which no cell around the tested point (1, 1) uses, so the miss shows that the whole grid is
    // left out.
    auto broken = Heights();
    (*broken)[3] = std::nanf("");
    terrain->heights = broken;
    terrain->Refresh();
    StepFixed();
    EXPECT_LT(GroundBelow(middle), -100.0f);
}
}  // namespace
