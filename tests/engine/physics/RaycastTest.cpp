/*
 * Checks what a physics ray reports and which colliders it passes over: other layers, triggers and
 * a collider the ray starts in. Most scenes line up unit boxes along z, so the expected hit is the
 * nearest eligible face, half a unit before a box's centre. One longer test changes the scene
 * between rays and compares the first hit soon after a change with the hit once the scene has been
 * still. The last two tests use no fixture and cover casting without a physics system and the
 * table of layer names.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

namespace {
class RaycastTest : public PhysicsFixture {};

TEST_F(RaycastTest, HitReportsDistancePointNormalAndCollider) {
    Load([&](Scene& s) {
        Box(s, "Near", {0.0f, 0.0f, 5.0f});
        Box(s, "Far", {0.0f, 0.0f, 9.0f});
    });
    // The direction has length 2, yet the expected distance is 4.5 (5 minus half the box), so
    // distance is in world units and not in multiples of the direction.
    auto hit = Physics::Raycast({0.0f, 0.2f, 0.0f}, {0.0f, 0.0f, 2.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->point, Vector3(0.0f, 0.2f, 4.5f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit->normal, Vector3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-3f);
    EXPECT_EQ(hit->collider->gameObject().name, "Near");
    EXPECT_EQ(hit->rigidbody(), nullptr);
    // A limit of 4.4 ends just short of the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.2f, 0.0f}, Vec3::forward, 4.4f));
}

TEST_F(RaycastTest, LayerMaskFiltersColliders) {
    // Layer names are shared by the whole process, so the name is registered only when it is not
    // there yet.
    ASSERT_TRUE(LayerMask::NameToLayer("Ground") >= 0 || LayerMask::SetLayerName(6, "Ground"));
    const int ground = LayerMask::NameToLayer("Ground");
    Load([&](Scene& s) {
        Box(s, "Wall", {0.0f, 0.0f, 3.0f}).layer = 0;
        Box(s, "Road", {0.0f, 0.0f, 6.0f}).layer = ground;
        Box(s, "Hidden", {0.0f, 0.0f, 9.0f}).layer = 2;
    });
    struct Case {
        int mask;
        const char* expected;
    };
    // The near faces are at 2.5, 5.5 and 8.5. A mask must let the ray go through nearer boxes on
    // other layers, and the last mask matches none of the three.
    for (const Case& c :
         {Case{Physics::DefaultRaycastLayers, "Wall"}, Case{LayerMask::GetMask("Ground"), "Road"},
          Case{LayerMask::GetMask("Ignore Raycast"), "Hidden"},
          Case{LayerMask::GetMask("Water", "UI"), nullptr}}) {
        auto hit = Physics::Raycast(Vec3::zero, Vec3::forward, 100.0f, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit) << "mask " << c.mask;
        } else {
            ASSERT_TRUE(hit) << "mask " << c.mask;
            EXPECT_EQ(hit->collider->gameObject().name, c.expected);
        }
    }
    // Layers are read at the cast: moving an object to another layer takes effect at once.
    GameObject::Find("Wall")->layer = ground;
    // No step runs after the layer change. The wall at 2.5 now hides the road at 5.5 from the same
    // mask.
    EXPECT_NEAR(Physics::Raycast(Vec3::zero, Vec3::forward, 100.0f, LayerMask::GetMask("Ground"))->distance,
                2.5f, 1e-3f);
}

TEST_F(RaycastTest, ChildColliderOfABodyIsFilteredByItsOwnLayer) {
    Load([&](Scene& s) {
        GameObject& car = Box(s, "Car", {0.0f, 0.0f, 3.0f});
        Body(car).useGravity = false;
        GameObject& roof = Box(s, "Roof", {0.0f, 0.0f, 1.0f});
        roof.transform().SetParent(&car.transform());
        roof.layer = 2;
    });
    // The roof's face at 0.5 is nearer than the car's at 2.5, but the default mask leaves out
    // layer 2. Casting with AllLayers then finds the roof.
    auto hit = Physics::Raycast(Vec3::zero, Vec3::forward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Car");
    EXPECT_EQ(
        Physics::Raycast(Vec3::zero, Vec3::forward, 100.0f, Physics::AllLayers)->collider->gameObject().name,
        "Roof");
}

TEST_F(RaycastTest, TriggersAreNotHit) {
    Load([&](Scene& s) {
        Box(s, "Gate", {0.0f, 0.0f, 2.0f}).GetComponent<BoxCollider>()->isTrigger = true;
        Box(s, "Wall", {0.0f, 0.0f, 6.0f});
    });
    // AllLayers rules out the layer as the reason the gate is passed over.
    auto hit = Physics::Raycast(Vec3::zero, Vec3::forward, 100.0f, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Wall");
}

TEST_F(RaycastTest, RayStartingInsideAColliderPassesOutOfIt) {
    Load([&](Scene& s) {
        // This box spans -1 to 1, so the ray begins at its centre and must not report the side it
        // leaves through.
        Box(s, "Around", Vec3::zero, Vector3(2.0f));
        Box(s, "Ahead", {0.0f, 0.0f, 5.0f});
    });
    auto hit = Physics::Raycast(Vec3::zero, Vec3::forward, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Ahead");
}

// Rays that follow one another near the same place, as a car's wheels do, keep seeing every
// change of the still colliders around them: one that comes, leaves, moves in or away.
TEST_F(RaycastTest, RepeatedRaysSeeTheStillCollidersChange) {
    GameObject* near = nullptr;
    GameObject* visitor = nullptr;
    Load([&](Scene& s) {
        near = &Box(s, "Near", {0.0f, 0.0f, 3.0f});
        Box(s, "Far", {0.0f, 0.0f, 8.0f});
        // Parked at x = 30, far off the rays, until a later change brings it into line.
        visitor = &Box(s, "Visitor", {30.0f, 0.0f, 3.0f});
        // Neighbours beside the line, so that the still colliders make a tree of some depth.
        for (int i = 0; i < 24; ++i)
            Box(s, "Side " + std::to_string(i), {i % 2 ? 2.0f : -2.0f, 0.0f, static_cast<float>(i)});
    });
    StepFixed(3);
    int ray = 0;
    // The counter shifts the origin through x = 0, 0.05 and 0.1, and all three still meet the
    // boxes in the line. A miss returns an empty string, which fails the name comparison without
    // reading an empty result.
    auto firstHit = [&] {
        // Origins a little apart, all near the first one.
        const float x = 0.05f * static_cast<float>(ray++ % 3);
        auto hit = Physics::Raycast({x, 0.0f, 0.0f}, Vec3::forward, 12.0f);
        return hit ? hit->collider->gameObject().name : std::string();
    };
    // The first hit after a change, checked again once the colliders have been still a while.
    auto after = [&](auto&& change) {
        change();
        // One step lets physics take in the change before the ray. The three further steps below
        // leave the scene still, and the answer must stay the same.
        StepFixed();
        const std::string next = firstHit();
        StepFixed(3);
        EXPECT_EQ(firstHit(), next) << "once still again";
        return next;
    };
    EXPECT_EQ(firstHit(), "Near");
    EXPECT_EQ(firstHit(), "Near");
    GameObject* gate = nullptr;
    // The gate's face at 1.0 comes before Near's at 2.5. Removing it must bring Near back.
    EXPECT_EQ(after([&] { gate = &Box(scene(), "Gate", {0.0f, 0.0f, 1.5f}); }), "Gate");
    EXPECT_EQ(after([&] { Destroy(gate); }), "Near");
    EXPECT_EQ(after([&] { visitor->transform().SetPosition({0.0f, 0.0f, 1.5f}); }), "Visitor");
    EXPECT_EQ(after([&] { visitor->transform().SetPosition({30.0f, 0.0f, 1.5f}); }), "Near");
    // With Near inactive the next face in line is Far's at 7.5, inside the ray's reach of 12.
    EXPECT_EQ(after([&] { near->SetActive(false); }), "Far");
    EXPECT_EQ(after([&] { near->SetActive(true); }), "Near");
}

TEST(RaycastWithoutPhysics, LogsOneErrorAndFindsNothing) {
    Debug::SetConsoleEnabled(false);
    // Declared outside the inner block so that it also captures messages logged while the world is
    // destroyed.
    LogCapture log;
    {
        World world;
        world.LoadSceneNow("Bare", [](Scene& s) { s.Create("Block").AddComponent<BoxCollider>(); });
        EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward));
        // The second cast shows that the error is logged once and not per call.
        EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward));
        world.Frame(0.02f);
    }
    EXPECT_EQ(log.Count("No PhysicsWorld is installed"), 1);
    Debug::SetConsoleEnabled(true);
}

TEST(LayerMaskNames, DefaultsLookupsAndUserLayers) {
    Debug::SetConsoleEnabled(false);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    EXPECT_TRUE(LayerMask::SetLayerName(31, "Scenery"));
    EXPECT_EQ(LayerMask::NameToLayer("Scenery"), 31);
    // An unknown name adds no bit. The shift is done on an unsigned 1 because bit 31 is the sign
    // bit of int.
    EXPECT_EQ(LayerMask::GetMask("Default", "Scenery", "No Such Layer"), static_cast<int>(1u | (1u << 31)));
    // These three are refused for different reasons: a built-in layer, a name already used by
    // layer 31, and an index past the last layer, 31.
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Renamed"));
    EXPECT_FALSE(LayerMask::SetLayerName(30, "Scenery"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    Debug::SetConsoleEnabled(true);
}
}  // namespace
