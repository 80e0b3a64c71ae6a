#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {
class MeshCombineTest : public PhysicsFixture {};

// Two floor tiles placed by their transforms and fused into one collider at the origin, as a
// track piece fuses its parts.
TEST_F(MeshCombineTest, CombinedMeshCollidesWhereEachPartWasPlaced) {
    Load([&](Scene& s) {
        auto tile = FloorMesh(1.0f, 2);
        GameObject& low = s.Create("Low");
        low.transform().SetPosition({0.0f, 1.0f, 0.0f});
        GameObject& high = s.Create("High");
        high.transform().SetPosition({5.0f, 3.0f, 0.0f});
        high.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
        high.transform().SetLocalScale(Vector3(2.0f));
        auto combined =
            std::make_shared<Mesh>(Mesh::Combine({{tile.get(), low.transform().localToWorldMatrix()},
                                                  {tile.get(), high.transform().localToWorldMatrix()}}));
        s.Create("Track").AddComponent<MeshCollider>().sharedMesh = combined;
    });
    auto down = [](float x, float z) {
        auto hit = Physics::Raycast({x, 10.0f, z}, Vec3::down, 20.0f);
        return hit ? 10.0f - hit->distance : -100.0f;
    };
    EXPECT_NEAR(down(0.5f, 0.5f), 1.0f, 1e-3f);
    // Only the scaled and turned tile reaches these points.
    EXPECT_NEAR(down(5.0f, 2.5f), 3.0f, 1e-3f);
    EXPECT_NEAR(down(7.5f, 0.0f), 3.0f, 1e-3f);
    EXPECT_EQ(down(1.5f, 0.0f), -100.0f);
}
}  // namespace
