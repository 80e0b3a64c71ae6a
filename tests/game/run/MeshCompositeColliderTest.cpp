/*
 * Checks how a composite collider fuses the box colliders below it into the mesh of the collider
 * on its own object. Build makes a root with two active parts and an inactive one, then steps the
 * world so that the fused mesh can be inspected and hit by rays. The tests read both the mesh data
 * and the height at which a downward ray lands, and the last one covers a root that has no
 * collider to receive the mesh.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Primitives.h"
#include "game/run/MeshCompositeCollider.h"
#include "support/WorldFixture.h"

namespace {
class MeshCompositeColliderTest : public WorldFixture {
protected:
    // Raycasts need a physics world to answer them, so it is added before any scene is loaded.
    MeshCompositeColliderTest() { world.AddSystem(std::make_unique<PhysicsWorld>()); }

    // Makes a unit box turned by 90 degrees about the vertical axis. That turn maps the box onto
    // itself, so its half extent stays 0.5 times the scale, which the expected bounds build on.
    static MeshCollider& Part(GameObject& parent, const char* name, const Vector3& local,
                              float scale = 1.0f) {
        GameObject& g = parent.scene().Create(name, &parent.transform());
        g.transform().SetLocalPosition(local);
        g.transform().SetLocalRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
        g.transform().SetLocalScale(Vector3(scale));
        MeshCollider& c = g.AddComponent<MeshCollider>();
        c.sharedMesh = std::make_shared<Mesh>(Primitives::Box(Vec3::one));
        return c;
    }

    /// A composite at `at` over two parts and an inactive third.
    void Build(const Vector3& at) {
        Load([&](Scene& scene) {
            GameObject& root = scene.Create("Walls");
            root.transform().SetPosition(at);
            own = &root.AddComponent<MeshCollider>();
            // The composite is added before its parts exist, yet they are expected in the mesh, so
            // the fusing has to come after the objects are created.
            root.AddComponent<MeshCompositeCollider>();
            a = &Part(root, "A", {5.0f, 0.0f, 0.0f});
            b = &Part(root, "B", {0.0f, 0.0f, 5.0f}, 2.0f);
            MeshCollider& c = Part(root, "C", {-5.0f, 0.0f, 0.0f});
            c.gameObject().SetActive(false);
            inactive = &c;
        });
        Step(2);
    }

    // The ray runs from 10 above the point to 10 below it. A miss gives -1, which cannot be
    // confused with a hit here because the box tops lie at 0.5 and 1.
    static float HitHeight(const Vector3& at) {
        auto hit = Physics::Raycast(at + Vector3(0.0f, 10.0f, 0.0f), Vec3::down, 20.0f);
        return hit ? hit->point.y : -1.0f;
    }

    MeshCollider* own = nullptr;
    MeshCollider* a = nullptr;
    MeshCollider* b = nullptr;
    MeshCollider* inactive = nullptr;
};

TEST_F(MeshCompositeColliderTest, FusesTheActivePartsInWorldCoordinates) {
    Build(Vec3::zero);
    ASSERT_TRUE(own->sharedMesh);
    EXPECT_TRUE(own->enabled());
    // A box has 12 triangles, so two active parts give 24; the inactive one would make it 36.
    EXPECT_EQ(own->sharedMesh->triangleCount(), 24);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(inactive->enabled());
    const Bounds& box = own->sharedMesh->bounds();
    // B, scaled by 2, reaches from -1 to 1 in x and up to 5 + 1 = 6 in z, while A ends at 5 + 0.5
    // = 5.5. Had C been fused, the lower x bound would be -5.5.
    EXPECT_NEAR(box.min().x, -1.0f, 1e-4f);
    EXPECT_NEAR(box.max().x, 5.5f, 1e-4f);
    EXPECT_NEAR(box.max().z, 6.0f, 1e-4f);
    EXPECT_NEAR(HitHeight({5.0f, 0.0f, 0.0f}), 0.5f, 1e-3f);
    EXPECT_NEAR(HitHeight({0.0f, 0.0f, 5.0f}), 1.0f, 1e-3f);
    EXPECT_EQ(HitHeight({-5.0f, 0.0f, 0.0f}), -1.0f);
}

TEST_F(MeshCompositeColliderTest, KeepsThePartsWhereTheyAreAwayFromTheOrigin) {
    Build({10.0f, 0.0f, 0.0f});
    // A sits at 10 + 5 = 15. If the root's offset were applied twice, it would turn up at 25,
    // which the next check rules out.
    EXPECT_NEAR(HitHeight({15.0f, 0.0f, 0.0f}), 0.5f, 1e-3f);
    EXPECT_EQ(HitHeight({25.0f, 0.0f, 0.0f}), -1.0f);
}

TEST_F(MeshCompositeColliderTest, WithoutAColliderOfItsOwnItLogsAndLeavesThePartsAlone) {
    MeshCollider* part = nullptr;
    Load([&](Scene& scene) {
        GameObject& root = scene.Create("Bare");
        root.AddComponent<MeshCompositeCollider>();
        part = &Part(root, "A", Vec3::zero);
    });
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a MeshCollider"));
    // The parts are switched off only when a fused mesh replaces them; otherwise the walls would
    // lose their collision altogether.
    EXPECT_TRUE(part->enabled());
}
}  // namespace
