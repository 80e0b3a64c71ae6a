/*
 * Checks that colliders and bodies follow the scene objects they belong to, through changes of
 * shape, scale, parent, mesh and lifetime. A test loads a small scene, steps it where needed, and
 * reads the result from body positions or a ray cast downwards. With a ray from 10 m up, a surface
 * at height h is found at 10 - h. Edits of transforms and meshes are followed by a fixed step
 * before they are measured, while switching a collider off or on is measured at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {
class ColliderTest : public PhysicsFixture {
protected:
    // Distance from 10 m above the point straight down to the first collider.
    float DropDistance(const Vector3& at = Vec3::zero) {
        // The ray is 20 m long, so it also finds surfaces down to 10 m below the point.
        auto hit = Physics::Raycast(at + Vector3(0.0f, 10.0f, 0.0f), Vec3::down, 20.0f);
        // A real distance is not negative, so callers test for less than zero to mean that nothing
        // was hit.
        return hit ? hit->distance : -1.0f;
    }
};

TEST_F(ColliderTest, DroppedBoxLandsAndRestsOnAMeshFloor) {
    ContactRecorder* recorder = nullptr;
    Rigidbody* box = nullptr;
    Load([&](Scene& s) {
        Floor(s).tag = "Ground";
        GameObject& g = Box(s, "Crate", {0.3f, 3.0f, -0.2f});
        // The turn about y has to survive the landing; a box that tipped or spun on contact would
        // fail the angle check below.
        g.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        box = &Body(g, 5.0f);
        recorder = &g.AddComponent<ContactRecorder>();
    });
    StepSeconds(4.0f);
    // The box is 1 m high, so its centre rests half a metre above the floor at height 0.
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->position().x, 0.3f, 0.01f);
    EXPECT_LT(glm::length(box->velocity()), 0.05f);
    EXPECT_NEAR(box->transform().eulerAngles().y, 30.0f, 0.5f);
    ASSERT_EQ(recorder->Count(false), 1) << "resting contact must not report again";
    EXPECT_EQ(recorder->entries[0].tag, "Ground");
}

// One shape to build and the height of its top straight above the origin, where the ray comes
// down.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> add;
    float expectedTop;
};
// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapeTest : public ColliderTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, RayFindsTheTopOfTheShape) {
    Load([&](Scene& s) { GetParam().add(s.Create("Shape")); });
    // No step runs between loading and the ray, so a collider must be in the physics world as soon
    // as the scene is loaded.
    EXPECT_NEAR(DropDistance(), 10.0f - GetParam().expectedTop, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShapeTest,
    ::testing::Values(ShapeCase{"Box",
                                [](GameObject& g) {
                                    // Half of the height of 1 lies above the origin, which puts
                                    // the top at 0.5.
                                    g.AddComponent<BoxCollider>().size = {2.0f, 1.0f, 2.0f};
                                },
                                0.5f},
                      ShapeCase{"BoxCentreAndScale",
                                [](GameObject& g) {
                                    // Scale acts on the offset as well as on the size: the centre
                                    // moves to 1 * 2 = 2 and the half-height grows to 0.5 * 2 = 1,
                                    // so the top is at 3.
                                    g.transform().SetLocalScale({1.0f, 2.0f, 1.0f});
                                    g.AddComponent<BoxCollider>().center = {0.0f, 1.0f, 0.0f};
                                },
                                3.0f},
                      ShapeCase{"SphereScaled",
                                [](GameObject& g) {
                                    // The default radius of 0.5 doubles to 1.
                                    g.transform().SetLocalScale(Vector3(2.0f));
                                    g.AddComponent<SphereCollider>();
                                },
                                1.0f},
                      ShapeCase{"CapsuleUpright",
                                [](GameObject& g) { g.AddComponent<CapsuleCollider>().height = 3.0f; }, 1.5f},
                      ShapeCase{"CapsuleAlongX",
                                [](GameObject& g) {
                                    auto& c = g.AddComponent<CapsuleCollider>();
                                    c.height = 3.0f;
                                    // Lying along x, the capsule reaches up by its radius of 0.5
                                    // only; the height of 3 now runs sideways.
                                    c.direction = 0;
                                },
                                0.5f},
                      ShapeCase{"MeshRaised",
                                [](GameObject& g) {
                                    g.transform().SetPosition({0.0f, 1.25f, 0.0f});
                                    g.AddComponent<MeshCollider>().sharedMesh = FloorMesh(5.0f, 3);
                                },
                                1.25f},
                      // A hull keeps a 4 mm skin.
                      ShapeCase{"ConvexMesh",
                                [](GameObject& g) {
                                    auto& m = g.AddComponent<MeshCollider>();
                                    // The flat mesh lies at 0.75, and the skin adds 0.004 to give
                                    // the expected 0.754.
                                    m.sharedMesh = FloorMesh(1.0f, 2, 0.75f);
                                    m.convex = true;
                                },
                                0.754f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, DestroyedObjectsColliderLeavesTheWorld) {
    Rigidbody* box = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        box = &Body(Box(s, "Crate", {0.0f, 0.5f, 0.0f}));
    });
    StepSeconds(0.5f);
    // Taken before the destruction, so the difference of one belongs to the floor alone.
    const int before = physics.colliderCount();
    ASSERT_NEAR(box->position().y, 0.5f, 0.02f);
    Destroy(GameObject::Find("Floor"));
    Step();
    EXPECT_EQ(physics.colliderCount(), before - 1);
    StepSeconds(0.5f);
    // The crate had come to rest, so it falls only if losing its support sets it moving again.
    EXPECT_LT(box->position().y, -0.5f);
    // Probes well away from the crate, which could otherwise be hit in place of the missing floor.
    EXPECT_LT(DropDistance({5.0f, 0.0f, 5.0f}), 0.0f);
}

TEST_F(ColliderTest, DisabledColliderLeavesAndComesBack) {
    BoxCollider* box = nullptr;
    Load([&](Scene& s) { box = Box(s, "Block", Vec3::zero).GetComponent<BoxCollider>(); });
    ASSERT_NEAR(DropDistance(), 9.5f, 1e-3f);
    // No step follows these switches, so queries must see each of them at once.
    box->SetEnabled(false);
    EXPECT_LT(DropDistance(), 0.0f);
    box->SetEnabled(true);
    EXPECT_NEAR(DropDistance(), 9.5f, 1e-3f);
    // Deactivating the whole object has to remove the collider just as disabling the component
    // does.
    box->gameObject().SetActive(false);
    EXPECT_LT(DropDistance(), 0.0f);
}

TEST_F(ColliderTest, ReplacedMeshColliderTakesEffect) {
    MeshCollider* floor = nullptr;
    Rigidbody* crate = nullptr;
    Load([&](Scene& s) {
        floor = Floor(s).GetComponent<MeshCollider>();
        crate = &Body(Box(s, "Crate", {0.0f, 0.5f, 0.0f}));
    });
    StepSeconds(0.5f);
    // The probe stands off to the side, because the crate at the origin would be hit first at
    // about 9.
    ASSERT_NEAR(DropDistance({3.0f, 0.0f, 3.0f}), 10.0f, 1e-3f);

    floor->sharedMesh = FloorMesh(20.0f, 8, 2.0f);
    floor->Refresh();
    StepFixed();
    // The new mesh lies at height 2, hence 10 - 2 = 8.
    EXPECT_NEAR(DropDistance({3.0f, 0.0f, 3.0f}), 8.0f, 1e-3f);
    // The same mesh edited in place counts once it is marked.
    floor->sharedMesh->vertices = FloorMesh(20.0f, 8, -1.0f)->vertices;
    StepFixed();
    EXPECT_NEAR(DropDistance({3.0f, 0.0f, 3.0f}), 8.0f, 1e-3f);
    floor->sharedMesh->MarkModified();
    StepFixed();
    EXPECT_NEAR(DropDistance({3.0f, 0.0f, 3.0f}), 11.0f, 1e-3f);
    StepSeconds(1.0f);
    // The crate drops to the lowered floor at -1 and rests with its centre half a metre above it.
    EXPECT_NEAR(crate->position().y, -0.5f, 0.02f);
}

// Floors of the same triangles share their shape; each still answers for its own mesh, scale
// and place, also after one of them is edited.
TEST_F(ColliderTest, FloorsOfTheSameTrianglesKeepTheirOwnGeometry) {
    MeshCollider* floors[3] = {};
    Load([&](Scene& s) {
        for (int i = 0; i < 3; ++i) {
            GameObject& g = s.Create("Floor " + std::to_string(i));
            // 30 m between the floors keeps each probe on its own floor.
            g.transform().SetPosition({30.0f * static_cast<float>(i), 0.0f, 0.0f});
            floors[i] = &g.AddComponent<MeshCollider>();
            floors[i]->sharedMesh = FloorMesh(5.0f, 2, 1.0f);
        }
        // Scaling by 3 lifts this mesh from height 1 to 3, so its ray measures 7 while the other
        // two measure 9.
        floors[2]->transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    });
    StepFixed();
    EXPECT_NEAR(DropDistance({0.0f, 0.0f, 2.0f}), 9.0f, 1e-3f);
    EXPECT_NEAR(DropDistance({30.0f, 0.0f, 2.0f}), 9.0f, 1e-3f);
    EXPECT_NEAR(DropDistance({60.0f, 0.0f, 2.0f}), 7.0f, 1e-3f);

    floors[0]->sharedMesh->vertices = FloorMesh(5.0f, 2, 4.0f)->vertices;
    floors[0]->sharedMesh->MarkModified();
    StepFixed();
    // The edited mesh now lies at 4, giving 6. The other two distances must stay as they were, or
    // the edit has leaked through the shared shape.
    EXPECT_NEAR(DropDistance({0.0f, 0.0f, 2.0f}), 6.0f, 1e-3f);
    EXPECT_NEAR(DropDistance({30.0f, 0.0f, 2.0f}), 9.0f, 1e-3f);
    EXPECT_NEAR(DropDistance({60.0f, 0.0f, 2.0f}), 7.0f, 1e-3f);

    Destroy(&floors[1]->gameObject());
    Step();
    EXPECT_LT(DropDistance({30.0f, 0.0f, 2.0f}), 0.0f);
    // Destroying one sharer must leave the shapes of the others usable.
    EXPECT_NEAR(DropDistance({0.0f, 0.0f, 2.0f}), 6.0f, 1e-3f);
}

TEST_F(ColliderTest, ScaleChangeRebuildsTheShape) {
    GameObject* block = nullptr;
    Load([&](Scene& s) { block = &Box(s, "Block", Vec3::zero); });
    ASSERT_NEAR(DropDistance(), 9.5f, 1e-3f);
    block->transform().SetLocalScale({1.0f, 4.0f, 1.0f});
    StepFixed();
    // The block now reaches from -2 to 2, so the ray stops at 8.
    EXPECT_NEAR(DropDistance(), 8.0f, 1e-3f);
}

TEST_F(ColliderTest, StaticCollidersFollowMovesOfTheirOwnAndOfTheirAncestors) {
    GameObject* holder = nullptr;
    GameObject* other = nullptr;
    GameObject* block = nullptr;
    Load([&](Scene& s) {
        holder = &s.Create("Holder");
        other = &s.Create("Other");
        other->transform().SetPosition({5.0f, 0.0f, 0.0f});
        block = &Box(s, "Block", Vec3::zero);
        block->transform().SetParent(&holder->transform());
    });
    StepFixed();
    ASSERT_NEAR(DropDistance(), 9.5f, 1e-3f);
    // The block's own transform is not touched; only its parent's move puts its top at 2.5 and the
    // distance at 7.5.
    holder->transform().SetPosition({0.0f, 2.0f, 0.0f});
    StepFixed();
    EXPECT_NEAR(DropDistance(), 7.5f, 1e-3f);
    // Passing false keeps the local position of zero, so the block jumps to the new parent at x =
    // 5 instead of staying where it was.
    block->transform().SetParent(&other->transform(), false);
    StepFixed();
    EXPECT_LT(DropDistance(), 0.0f);
    EXPECT_NEAR(DropDistance({5.0f, 0.0f, 0.0f}), 9.5f, 1e-3f);
    // Moves of the old parent no longer reach it; the new parent's do.
    holder->transform().SetPosition({5.0f, 4.0f, 0.0f});
    // Following this parent puts the top at 1.5 and the distance at 8.5. The old parent, now at
    // height 4 in the same column, would have given 5.5.
    other->transform().SetPosition({5.0f, 1.0f, 0.0f});
    StepFixed();
    EXPECT_NEAR(DropDistance({5.0f, 0.0f, 0.0f}), 8.5f, 1e-3f);
    // A move noticed and then destroyed before the step is forgotten with its object.
    block->transform().SetPosition({5.0f, 3.0f, 0.0f});
    Destroy(block);
    StepFixed(2);
    EXPECT_LT(DropDistance({5.0f, 0.0f, 0.0f}), 0.0f);
}

// Lifts its kinematic body by 1 m per second.
class Lift : public Behaviour {
protected:
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        // Adding the fixed time step on every physics step sums to 1 m per second, whatever the
        // step length is.
        rb->MovePosition(rb->position() + Vector3(0.0f, Time::fixedDeltaTime, 0.0f));
    }
};

TEST_F(ColliderTest, TriangleMeshOnAKinematicBodyCarriesWhatStandsOnIt) {
    Rigidbody* crate = nullptr;
    Lift* lift = nullptr;
    Load([&](Scene& s) {
        GameObject& platform = Floor(s, 5.0f, 4);
        Body(platform).isKinematic = true;
        lift = &platform.AddComponent<Lift>();
        // Held still until the crate has settled, so the rise is measured from a known height.
        lift->SetEnabled(false);
        crate = &Body(Box(s, "Crate", {0.0f, 0.5f, 0.0f}));
    });
    StepSeconds(0.5f);
    ASSERT_NEAR(crate->position().y, 0.5f, 0.02f);
    lift->SetEnabled(true);
    StepSeconds(1.0f);
    // Both rise by 1 m in the second: the crate from 0.5 to 1.5, and the platform from 0 to 1,
    // which the ray beside the crate finds at 9.
    EXPECT_NEAR(crate->position().y, 1.5f, 0.05f);
    EXPECT_NEAR(DropDistance({4.0f, 0.0f, 4.0f}), 9.0f, 0.03f);
}

TEST_F(ColliderTest, ChildCollidersRideOnTheirBody) {
    Rigidbody* body = nullptr;
    Load([&](Scene& s) {
        GameObject& root = s.Create("Cart");
        body = &Body(root);
        // Without gravity the cart keeps its height, and its set velocity accounts for the 3 m
        // travelled along x.
        body->useGravity = false;
        GameObject& child = Box(s, "Bumper", {0.0f, 0.0f, 2.0f});
        child.transform().SetParent(&root.transform());
    });
    body->SetVelocity({3.0f, 0.0f, 0.0f});
    StepSeconds(1.0f);
    const float x = body->position().x;
    EXPECT_NEAR(x, 3.0f, 0.07f);
    // Aims at the child, 2 m along z from the cart's origin, at the x the body has reached.
    auto hit = Physics::Raycast({x, 10.0f, 2.0f}, Vec3::down, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Bumper");
    // The collider belongs to the child, but the hit must report the body on the parent that
    // carries it.
    EXPECT_EQ(hit->rigidbody(), body);
    // The bumper is the body's one collider, so the centre of mass sits at its offset. It is given
    // in the body's own space, as the 3 m of travel does not show in it.
    EXPECT_NEAR(glm::distance(body->centerOfMass(), Vector3(0.0f, 0.0f, 2.0f)), 0.0f, 1e-5f);
}
}  // namespace
