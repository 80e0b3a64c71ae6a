/*
 * Checks how a Rigidbody turns forces, torques, gravity, drag and direct moves into motion.
 * Expected values are worked out by hand for steps of 0.02 seconds, so tests queue an action, run
 * a known number of fixed steps and compare. ForceModeTest runs the linear and the angular check
 * once per force mode. MovedKinematic and Turntable issue their moves from FixedUpdate, so that a
 * kinematic body gets a new target in each step.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {
// Must equal Time::fixedDeltaTime, which StepFixed uses. If the two differ, the expected values
// below no longer fit.
constexpr float kStep = 0.02f;

class RigidbodyTest : public PhysicsFixture {
protected:
    Rigidbody* body = nullptr;

    // Gives a unit box at the origin with no gravity, so that just the action under test changes
    // its motion. Tests that need gravity call Load themselves.
    void LoadBody(float mass) {
        physics.gravity = Vec3::zero;
        Load([&](Scene& s) { body = &Body(Box(s, "Body", Vec3::zero), mass); });
    }
};

struct ForceCase {
    ForceMode mode;
    float expected;  // velocity after one step of 10 units on a 2 kg body
};
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode);
}

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, LinearVelocityChangesByModeMassAndStep) {
    LoadBody(2.0f);
    body->AddForce({10.0f, 0.0f, 0.0f}, GetParam().mode);
    StepFixed();
    EXPECT_NEAR(body->velocity().x, GetParam().expected, 1e-5f);
    // Position advances with the velocity already updated in this step. For Force that is 0.1 *
    // 0.02 = 0.002, where using the old velocity would give 0.
    EXPECT_NEAR(body->position().x, GetParam().expected * kStep, 1e-5f);
    // Forces last one step only.
    StepFixed();
    EXPECT_NEAR(body->velocity().x, GetParam().expected, 1e-5f);
}

TEST_P(ForceModeTest, AngularVelocityChangesByModeInertiaAndStep) {
    LoadBody(2.0f);
    const float inertia = body->inertiaTensor().y;
    // Force and Impulse are divided by inertia, Force and Acceleration are multiplied by the step,
    // and VelocityChange is applied as it is. With an inertia of 1/3, for example, Force gives 10
    // * 0.02 * 3 = 0.6 and Impulse gives 30.
    const bool byInertia = GetParam().mode == ForceMode::Force || GetParam().mode == ForceMode::Impulse;
    const bool overStep = GetParam().mode == ForceMode::Force || GetParam().mode == ForceMode::Acceleration;
    body->AddTorque({0.0f, 10.0f, 0.0f}, GetParam().mode);
    StepFixed();
    const float expected = 10.0f * (overStep ? kStep : 1.0f) / (byInertia ? inertia : 1.0f);
    // The tolerance grows with expected values above 1, as float rounding error does.
    EXPECT_NEAR(body->angularVelocity().y, expected, 1e-4f * std::max(1.0f, expected));
}

// For 10 units on 2 kg: Force 10 / 2 * 0.02 = 0.1, Acceleration 10 * 0.02 = 0.2, Impulse 10 / 2 =
// 5, VelocityChange 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f},
                                           ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(RigidbodyTest, PositiveSpinAboutUpTurnsForwardTowardsRight) {
    LoadBody(1.0f);
    body->AddRelativeTorque({0.0f, 2.0f, 0.0f}, ForceMode::VelocityChange);
    StepFixed(10);
    // A spin of 2 radians per second for 10 steps turns the body 0.4 radians, about 22.9 degrees,
    // and the sine of that is about 0.39.
    EXPECT_GT(body->transform().forward().x, 0.3f);
    EXPECT_NEAR(body->transform().eulerAngles().y, 2.0f * 10 * kStep * Mathf::Rad2Deg, 0.05f);
    // The front of the spinning body moves to the right.
    EXPECT_GT(body->GetPointVelocity(body->position() + body->transform().forward()).x, 0.0f);
}

TEST_F(RigidbodyTest, ForceAtPositionSpinsAboutTheCentreOfMass) {
    LoadBody(1.0f);
    body->SetCenterOfMass({0.0f, 0.0f, -0.5f});
    StepFixed();
    // At the centre of mass: no spin; at the front, pushed right: a right turn.
    body->AddForceAtPosition({1.0f, 0.0f, 0.0f}, body->worldCenterOfMass(), ForceMode::VelocityChange);
    StepFixed();
    EXPECT_FLOAT_EQ(body->angularVelocity().y, 0.0f);
    // The lever arm runs from the centre of mass at z = -0.5 to z = 1, so it is 1.5 long, and
    // Acceleration ignores inertia. The earlier push lets the body drift along x, but that is
    // parallel to the force and adds no torque.
    body->AddForceAtPosition({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, ForceMode::Acceleration);
    StepFixed();
    EXPECT_NEAR(body->angularVelocity().y, 1.5f * kStep, 1e-5f);
}

TEST_F(RigidbodyTest, CentreOfMassDefaultsToTheMiddleOfTheColliders) {
    physics.gravity = Vec3::zero;
    Load([&](Scene& s) {
        GameObject& g = s.Create("Car");
        // The quarter turn makes local and world results differ: the local centre (0, 1, 2) lands
        // at (2, 1, 0) in the world.
        g.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        g.AddComponent<BoxCollider>().center = {0.0f, 1.0f, 2.0f};
        body = &Body(g);
    });
    StepFixed();
    EXPECT_NEAR(glm::distance(body->centerOfMass(), Vector3(0.0f, 1.0f, 2.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(body->worldCenterOfMass(), Vector3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, GravityAndDragActOverTheStep) {
    Load([&](Scene& s) {
        Rigidbody& falling = Body(Box(s, "Falling", {0.0f, 10.0f, 0.0f}));
        falling.drag = 5.0f;
        body = &Body(Box(s, "Floating", {5.0f, 10.0f, 0.0f}));
        body->useGravity = false;
    });
    auto* falling = GameObject::Find("Falling")->GetComponent<Rigidbody>();
    StepFixed();
    // Gravity is added first and drag then scales the result: -0.1962 * (1 - 0.1) = -0.17658. The
    // opposite order would leave the full -0.1962 after a step from rest.
    EXPECT_NEAR(falling->velocity().y, -9.81f * kStep * (1.0f - 5.0f * kStep), 1e-5f);
    EXPECT_EQ(body->velocity(), Vec3::zero);
}

TEST_F(RigidbodyTest, MovingTheTransformInCodeMovesTheBody) {
    Load([&](Scene& s) { body = &Body(Box(s, "Body", {0.0f, 10.0f, 0.0f})); });
    StepFixed(5);
    body->transform().SetPosition({30.0f, 50.0f, 0.0f});
    StepFixed();
    EXPECT_NEAR(body->position().x, 30.0f, 1e-4f);
    // The body keeps the fall speed it had gained, about 1.2 units per second after six steps, so
    // it drops roughly 0.02 below its new place. The bounds accept that one step of falling.
    EXPECT_LT(body->position().y, 50.0f);
    EXPECT_GT(body->position().y, 49.9f);
    // The ray confirms that the collider moved along with the body's reported position.
    auto hit = physics.Raycast({30.0f, 60.0f, 0.0f}, Vec3::down, 20.0f, Physics::AllLayers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "Body");
}

// Sweeps a kinematic box along x into a free box.
class MovedKinematic : public Behaviour {
public:
    Rigidbody* body = nullptr;
    int steps = 0;

protected:
    void FixedUpdate() override {
        // The target is computed from the step count and not from the current position, so
        // rounding errors do not add up. It runs from -2.9 in step 1 to 1.0 in step 40.
        body->MovePosition({-3.0f + 0.1f * static_cast<float>(++steps), 0.0f, 0.0f});
    }
};

TEST_F(RigidbodyTest, KinematicBodyIsMovedNotPushed) {
    MovedKinematic* mover = nullptr;
    Rigidbody* free = nullptr;
    Load([&](Scene& s) {
        GameObject& k = Box(s, "Kinematic", {-3.0f, 0.0f, 0.0f});
        mover = &k.AddComponent<MovedKinematic>();
        mover->body = &Body(k, 1.0f);
        mover->body->isKinematic = true;
        // At 1000 times the mover's mass this box would hold back a dynamic body. The two unit
        // boxes touch when the mover reaches x = -1, in about step 20.
        free = &Body(Box(s, "Free", {0.0f, 0.0f, 0.0f}), 1000.0f);
        free->useGravity = false;
    });
    for (int i = 1; i <= 40; ++i) {
        // A large sideways velocity change is requested before each step, and the z check below
        // shows that a kinematic body ignores it.
        mover->body->AddForce({0.0f, 0.0f, 1000.0f}, ForceMode::VelocityChange);
        StepFixed();
        ASSERT_NEAR(mover->body->position().x, -3.0f + 0.1f * i, 1e-5f) << "step " << i;
        ASSERT_NEAR(mover->body->position().y, 0.0f, 1e-6f);
        ASSERT_NEAR(mover->body->position().z, 0.0f, 1e-6f);
    }
    EXPECT_GT(free->position().x, 0.5f);
    EXPECT_GT(free->velocity().x, 1.0f);
    // A kinematic body's velocity comes from its moves: 0.1 per step of 0.02 seconds is 5.
    EXPECT_NEAR(mover->body->velocity().x, 5.0f, 1e-3f);
}
// Turns its kinematic body by one degree per step about y.
class Turntable : public Behaviour {
protected:
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody>();
        // Turns from the current rotation, so the single degrees add up to 30 after 30 steps.
        rb->MoveRotation(rb->rotation() * Quat::AngleAxis(1.0f, Vec3::up));
    }
};

TEST_F(RigidbodyTest, MoveRotationTurnsAKinematicBodyAndGivesItsSpin) {
    Load([&](Scene& s) {
        GameObject& g = Box(s, "Turntable", Vec3::zero);
        body = &Body(g);
        body->isKinematic = true;
        g.AddComponent<Turntable>();
    });
    StepFixed(30);
    EXPECT_NEAR(body->transform().eulerAngles().y, 30.0f, 1e-3f);
    // One degree per 0.02 seconds is 50 degrees, or about 0.873 radians, per second.
    EXPECT_NEAR(body->angularVelocity().y, Mathf::Deg2Rad / kStep, 1e-3f);
    EXPECT_EQ(body->position(), Vec3::zero) << "gravity does not move a kinematic body";
}

TEST_F(RigidbodyTest, MovePositionPlacesAMovingBodyAndKeepsItsVelocity) {
    LoadBody(1.0f);
    body->SetVelocity({0.0f, 0.0f, 2.0f});
    body->MovePosition({5.0f, 0.0f, 0.0f});
    StepFixed();
    // The move is applied before the velocity acts, so the body ends at the target plus one step
    // of travel: 2 * 0.02 = 0.04 along z.
    EXPECT_NEAR(glm::distance(body->position(), Vector3(5.0f, 0.0f, 2.0f * kStep)), 0.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 2.0f, 1e-5f);
}
}  // namespace
