/*
 * Checks which objects receive collision and trigger calls when two colliders meet, and what those
 * calls carry. Test scenes are built inside Load, where ContactRecorder components are attached
 * and their pointers kept. Bodies are then given a velocity and stepped, and the recorded entries
 * are compared with what the geometry predicts. PairRuleTest repeats one crossing for several
 * combinations of body type and trigger flag, with Carrier moving the objects that velocity does
 * not. Pickup covers the case where a receiver deactivates itself in the middle of a callback.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

namespace {
class ContactEventsTest : public PhysicsFixture {
protected:
    // The base constructor has already installed the physics system, so the reference is valid
    // here. Without gravity the bodies travel in a straight line along z, and arrival times follow
    // from distance and speed alone.
    ContactEventsTest() { physics.gravity = Vec3::zero; }
};

TEST_F(ContactEventsTest, CollisionReportsTheOthersTagRelativeVelocityAndContact) {
    ContactRecorder* ballLog = nullptr;
    ContactRecorder* wallLog = nullptr;
    Rigidbody* ball = nullptr;
    Load([&](Scene& s) {
        GameObject& wall = Box(s, "Wall", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
        wall.tag = "Side";
        wallLog = &wall.AddComponent<ContactRecorder>();
        GameObject& g = s.Create("Ball");
        g.AddComponent<SphereCollider>();
        ball = &Body(g, 2.0f);
        ballLog = &g.AddComponent<ContactRecorder>();
    });
    ball->SetVelocity({0.0f, 0.0f, 10.0f});
    StepSeconds(1.0f);

    // An ASSERT, because entries[0] is read next and an empty log must end the test first.
    ASSERT_EQ(ballLog->entries.size(), 1u);
    const auto& hit = ballLog->entries[0];
    EXPECT_FALSE(hit.trigger);
    EXPECT_EQ(hit.other, "Wall");
    EXPECT_EQ(hit.tag, "Side");
    // Relative velocity is the other object's velocity minus the receiver's own: 0 - 10 = -10 for
    // the ball, and 10 - 0 = 10 in the wall's entry below. The normal points from the other object
    // towards the receiver, hence -z.
    EXPECT_NEAR(glm::distance(hit.relativeVelocity, Vector3(0.0f, 0.0f, -10.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.contact.normal, Vector3(0.0f, 0.0f, -1.0f)), 0.0f, 1e-3f);
    // The wall is 1 deep around z = 5, so its near face lies at 4.5.
    EXPECT_NEAR(hit.contact.point.z, 4.5f, 0.05f);

    ASSERT_EQ(wallLog->entries.size(), 1u);
    EXPECT_EQ(wallLog->entries[0].other, "Ball");
    EXPECT_EQ(wallLog->entries[0].tag, "Untagged");
    EXPECT_NEAR(glm::distance(wallLog->entries[0].relativeVelocity, Vector3(0.0f, 0.0f, 10.0f)), 0.0f, 1e-3f);
    EXPECT_LT(ball->velocity().z, 0.1f) << "the wall stops the ball";
}

TEST_F(ContactEventsTest, OnePassThroughATriggerReportsOneEnter) {
    ContactRecorder* gateLog = nullptr;
    ContactRecorder* carLog = nullptr;
    Rigidbody* car = nullptr;
    Load([&](Scene& s) {
        GameObject& gate = Box(s, "Gate", {0.0f, 0.0f, 5.0f}, {3.0f, 3.0f, 0.5f});
        gate.GetComponent<BoxCollider>()->isTrigger = true;
        gate.tag = "Money Bag";
        gateLog = &gate.AddComponent<ContactRecorder>();
        GameObject& g = Box(s, "Car", Vec3::zero, {1.0f, 1.0f, 2.0f});
        g.tag = "Player";
        car = &Body(g);
        carLog = &g.AddComponent<ContactRecorder>();
    });
    car->SetVelocity({0.0f, 0.0f, 4.0f});
    StepSeconds(3.0f);

    // At 4 units per second for 3 seconds the car reaches about z = 12. It overlaps the gate while
    // its centre goes from 3.75 to 6.25, which takes many steps, so a single entry shows that
    // staying inside does not report again.
    EXPECT_GT(car->position().z, 10.0f) << "a trigger does not stop the car";
    EXPECT_NEAR(car->velocity().z, 4.0f, 1e-5f);
    ASSERT_EQ(gateLog->entries.size(), 1u);
    EXPECT_TRUE(gateLog->entries[0].trigger);
    EXPECT_EQ(gateLog->entries[0].tag, "Player");
    ASSERT_EQ(carLog->entries.size(), 1u);
    EXPECT_EQ(carLog->entries[0].tag, "Money Bag");
}

TEST_F(ContactEventsTest, ChildCollidersReportToTheBodysObject) {
    ContactRecorder* carLog = nullptr;
    ContactRecorder* bumperLog = nullptr;
    Rigidbody* car = nullptr;
    Load([&](Scene& s) {
        Box(s, "Wall", {0.0f, 0.0f, 6.0f}, {4.0f, 4.0f, 1.0f});
        GameObject& root = s.Create("Car");
        car = &Body(root);
        carLog = &root.AddComponent<ContactRecorder>();
        GameObject& bumper = Box(s, "Bumper", {0.0f, 0.0f, 1.0f});
        bumper.transform().SetParent(&root.transform());
        bumperLog = &bumper.AddComponent<ContactRecorder>();
    });
    car->SetVelocity({0.0f, 0.0f, 5.0f});
    // The bumper's front starts at z = 1.5 and the wall's face is at 5.5, so contact comes after 4
    // units, or 0.8 seconds. The root has no collider itself, yet its body makes it the receiver.
    StepSeconds(1.5f);
    ASSERT_EQ(carLog->entries.size(), 1u);
    EXPECT_EQ(carLog->entries[0].other, "Wall");
    EXPECT_TRUE(bumperLog->entries.empty());
}

enum class Mover { Static, Kinematic, Dynamic };

struct PairCase {
    const char* name;
    Mover mover;
    bool moverIsTrigger;
    bool targetIsTrigger;
    int expectedEnters;
};
// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter in its messages.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries its object through the target along z: by transform, by MovePosition or by velocity.
class Carrier : public Behaviour {
public:
    Mover mover = Mover::Static;

protected:
    void FixedUpdate() override {
        // With a 0.02 second step, 0.1 per step equals the 5 units per second given to dynamic
        // movers. In 1.5 seconds an unobstructed mover covers about 7.5 units and so passes right
        // through the target at z = 3.
        const Vector3 next = transform().position() + Vector3(0.0f, 0.0f, 0.1f);
        if (mover == Mover::Static) transform().SetPosition(next);
        // The component is looked up in this branch alone, since a static mover has no Rigidbody.
        // A dynamic mover matches neither branch and travels by its velocity.
        if (mover == Mover::Kinematic) GetComponent<Rigidbody>()->MovePosition(next);
    }
};

// WithParamInterface adds just the parameter, because the fixture already brings the test base
// class that TestWithParam would add a second time.
class PairRuleTest : public ContactEventsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRuleTest, WhichPairsReport) {
    ContactRecorder* targetLog = nullptr;
    Load([&](Scene& s) {
        GameObject& target = Box(s, "Target", {0.0f, 0.0f, 3.0f});
        target.GetComponent<BoxCollider>()->isTrigger = GetParam().targetIsTrigger;
        targetLog = &target.AddComponent<ContactRecorder>();
        GameObject& m = Box(s, "Mover", Vec3::zero, Vector3(0.5f));
        m.GetComponent<BoxCollider>()->isTrigger = GetParam().moverIsTrigger;
        m.AddComponent<Carrier>().mover = GetParam().mover;
        if (GetParam().mover != Mover::Static) {
            Rigidbody& rb = Body(m);
            rb.isKinematic = GetParam().mover == Mover::Kinematic;
            rb.SetVelocity({0.0f, 0.0f, 5.0f});
        }
    });
    StepSeconds(1.5f);
    EXPECT_EQ(static_cast<int>(targetLog->entries.size()), GetParam().expectedEnters);
}

// The expected counts follow two rules. If either collider is a trigger, one side needs a
// Rigidbody, kinematic or not. If both are solid, one side needs a dynamic body, so a kinematic
// mover through a static box gives 0 and a dynamic one gives 1. The last argument turns the case
// name into the test name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, PairRuleTest,
    ::testing::Values(PairCase{"StaticThroughStatic", Mover::Static, false, false, 0},
                      PairCase{"StaticThroughTrigger", Mover::Static, false, true, 0},
                      PairCase{"KinematicThroughStatic", Mover::Kinematic, false, false, 0},
                      PairCase{"KinematicThroughTrigger", Mover::Kinematic, false, true, 1},
                      PairCase{"KinematicTriggerThroughStatic", Mover::Kinematic, true, false, 1},
                      PairCase{"DynamicIntoStatic", Mover::Dynamic, false, false, 1},
                      PairCase{"DynamicThroughTrigger", Mover::Dynamic, false, true, 1},
                      PairCase{"DynamicTriggerThroughStatic", Mover::Dynamic, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Deactivates itself on its first trigger call, as a collected pickup does.
class Pickup : public Behaviour {
protected:
    void OnTriggerEnter(Collider&) override { gameObject().SetActive(false); }
};

TEST_F(ContactEventsTest, PickupSwitchedOffInItsOwnCallbackLeavesTheWorldSafely) {
    ContactRecorder* carLog = nullptr;
    Rigidbody* car = nullptr;
    Load([&](Scene& s) {
        // The coins' near faces are at 2.75 and 2.95, so the car, with its front at 0.5, reaches
        // them 0.2 units apart. The second coin is met just after the first has left the
        // simulation from within its callback.
        for (float z : {3.0f, 3.2f}) {
            GameObject& p = Box(s, "Coin", {0.0f, 0.0f, z}, Vector3(0.5f));
            p.GetComponent<BoxCollider>()->isTrigger = true;
            p.AddComponent<Pickup>();
        }
        GameObject& g = Box(s, "Car", Vec3::zero);
        car = &Body(g);
        carLog = &g.AddComponent<ContactRecorder>();
    });
    car->SetVelocity({0.0f, 0.0f, 5.0f});
    StepSeconds(1.5f);
    // The car must still get its own call for both coins, even though a coin may already be
    // inactive by then.
    EXPECT_EQ(carLog->Count(true), 2);
    // The coins are deactivated, not destroyed, so this relies on Find passing over inactive
    // objects.
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);
}
}  // namespace
