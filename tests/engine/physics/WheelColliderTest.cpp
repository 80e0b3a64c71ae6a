/*
 * Drives a small car on wheel colliders and checks its suspension, drive, brakes, steering,
 * sideways grip and what a wheel reports in the air. LoadCar builds the scene and lets the car
 * settle, and it has to run first because it fills the pointers that the other helpers and the
 * tests use. Inputs are set on the wheels and take effect over the steps that follow. Results are
 * then read from the body's motion and from each wheel's ground hit and pose.
 */
#include <gtest/gtest.h>

#include <array>

#include "PhysicsFixture.h"
#include "engine/physics/WheelCollider.h"

namespace {
constexpr float kMass = 1200.0f;
constexpr float kRadius = 0.35f;

// A box-bodied car on four wheels, front pair first, standing on a wide static slab.
class WheelColliderTest : public PhysicsFixture {
protected:
    Rigidbody* car = nullptr;
    std::array<WheelCollider*, 4> wheels{};

    void LoadCar() {
        Load([&](Scene& s) {
            // The slab is 1 thick and centred at -0.5, so its top is at y = 0 and heights in the
            // tests are heights above the ground.
            Box(s, "Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
            GameObject& body = Box(s, "Car", {0.0f, 1.0f, 0.0f}, {1.6f, 0.5f, 3.6f});
            car = &Body(body, kMass);
            car->angularDrag = 0.05f;
            car->SetCenterOfMass({0.0f, -0.2f, 0.0f});
            // Forward is +z and right is +x, so the order is front right, front left, rear right,
            // rear left. Motor and Steer rely on it by index.
            const std::array<Vector3, 4> corners{Vector3(0.8f, 0.0f, 1.3f), Vector3(-0.8f, 0.0f, 1.3f),
                                                 Vector3(0.8f, 0.0f, -1.3f), Vector3(-0.8f, 0.0f, -1.3f)};
            for (int i = 0; i < 4; ++i) {
                GameObject& w = s.Create("Wheel " + std::to_string(i));
                w.transform().SetParent(&body.transform(), false);
                w.transform().SetLocalPosition(corners[i]);
                wheels[i] = &w.AddComponent<WheelCollider>();
                wheels[i]->radius = kRadius;
                wheels[i]->suspensionDistance = 0.3f;
            }
        });
        // The car starts above its resting height; two seconds let the springs come to rest before
        // a test measures anything.
        StepSeconds(2.0f);
    }
    // Drives the rear pair only, so the steered wheels roll freely.
    void Motor(float torque) {
        for (int i = 2; i < 4; ++i) wheels[i]->motorTorque = torque;
    }
    void Steer(float degrees) {
        for (int i = 0; i < 2; ++i) wheels[i]->steerAngle = degrees;
    }
};

TEST_F(WheelColliderTest, SuspensionSettlesWhereTheSpringsCarryTheCar) {
    LoadCar();
    // Spring force k (c - c_target) per wheel carries a quarter of the weight.
    const float compression = 0.15f + kMass * 9.81f / 4.0f / wheels[0]->suspensionSpring.spring;
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, kMass * 9.81f / 4.0f, 0.05f * kMass * 9.81f / 4.0f);
        EXPECT_NEAR(glm::distance(hit.normal, Vec3::up), 0.0f, 1e-3f);
        Vector3 p;
        Quaternion q;
        w->GetWorldPose(p, q);
        EXPECT_NEAR(p.y, kRadius, 0.01f) << "the wheel stands on the ground";
    }
    // A fully extended wheel hangs 0.3 below its mount, and compression takes that much off. The
    // mounts are at the body's own height, so the body stands at radius + 0.3 - compression.
    EXPECT_NEAR(car->position().y, kRadius + 0.3f - compression, 0.01f);
    EXPECT_LT(glm::length(car->velocity()), 0.02f);
}

TEST_F(WheelColliderTest, MotorDrivesForwardAndBrakesStop) {
    LoadCar();
    Motor(800.0f);
    StepSeconds(3.0f);
    const float speed = car->velocity().z;
    EXPECT_GT(speed, 3.0f);
    EXPECT_LT(std::abs(car->velocity().x), 0.05f);
    // Rolling: the wheel turns with the road (as of the step before, while the car speeds up).
    const float rollingRpm = speed / kRadius * 60.0f / (2.0f * Mathf::PI);
    // For example, 3.5 units a second on a radius of 0.35 is 10 radians a second, about 95.5 turns
    // a minute.
    EXPECT_NEAR(wheels[2]->rpm(), rollingRpm, 0.01f * rollingRpm);
    WheelHit hit;
    ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
    EXPECT_NEAR(hit.forwardSlip, 0.0f, 1e-3f);
    // More torque than the tyre can put down spins the wheel.
    Motor(6000.0f);
    StepSeconds(0.5f);
    // The hit is a snapshot filled by the call, so it is asked for again after stepping.
    ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.2f);

    // The motor is taken off first, so the brakes alone have to bring the car to rest.
    Motor(0.0f);
    for (WheelCollider* w : wheels) w->brakeTorque = 3000.0f;
    StepSeconds(3.0f);
    EXPECT_LT(glm::length(car->velocity()), 0.05f);
}

TEST_F(WheelColliderTest, PositiveSteerAngleTurnsRight) {
    LoadCar();
    Motor(600.0f);
    Steer(20.0f);
    StepSeconds(3.0f);
    EXPECT_GT(car->transform().forward().x, 0.1f);
    EXPECT_GT(car->position().x, 0.1f);
    Vector3 p;
    Quaternion q;
    wheels[0]->GetWorldPose(p, q);
    // Measured from the car's right to the wheel's axle around the car's up, so the angle does not
    // depend on how far the car has turned by now.
    EXPECT_NEAR(Vec3::SignedAngle(car->transform().right(), q * Vec3::right, car->transform().up()), 20.0f,
                0.01f);
}

TEST_F(WheelColliderTest, SidewaysSlideIsReportedAndGripped) {
    LoadCar();
    // The car faces +z, so this velocity is all sideways. The slip is read after a single step,
    // before the tyres have slowed the slide.
    car->SetVelocity({4.0f, 0.0f, 0.0f});
    StepFixed();
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_GT(hit.sidewaysSlip, 0.5f);
    StepSeconds(2.0f);
    EXPECT_LT(std::abs(car->velocity().x), 0.1f);
}

TEST_F(WheelColliderTest, WheelInTheAirHasNoGroundHit) {
    LoadCar();
    car->transform().SetPosition({0.0f, 5.0f, 0.0f});
    StepFixed();
    WheelHit hit;
    EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
    EXPECT_FALSE(wheels[0]->isGrounded());
    Vector3 p;
    Quaternion q;
    wheels[0]->GetWorldPose(p, q);
    // With no ground to push it up, the wheel hangs at the full travel of 0.3 below its mount. The
    // mount is taken from the car's present pose, as the car may have moved during the step.
    EXPECT_NEAR(p.y, car->transform().TransformPoint({0.8f, 0.0f, 1.3f}).y - 0.3f, 1e-3f);
}
}  // namespace
