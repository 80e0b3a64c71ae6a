// The wheel-collider test car: pedal and steering from the axes, rear-wheel drive, brakes when
// the pedal opposes the roll, the steering curve with counter-steer, and the smoke it sets up.
#include <gtest/gtest.h>

#include "TestCarsRig.h"
#include "content/cars/TestCars.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/CarController.h"

namespace {
// Feeds the virtual axes to a wheel-collider car and reads the torques, steering angles and smoke
// it sets on its wheels. The table cases float the car and dictate its velocity with Roll, so the
// input and the roll are exact. The remaining cases stand it on the ground at ride height, let it
// rest for 50 steps and then check the smoke or drive it. The car is reused from row to row within
// a table, so a row starts with the steering the previous one left.
class CarControllerTest : public TestCarsRig {
protected:
    // In the air without gravity, so the velocity a case sets is what the car reads.
    CarController& Floating() {
        Build(false, [&](Scene& s) { car = &BuildWheelColliderCar(s, {0.0f, 10.0f, 0.0f}, 0.0f); });
        body = car->GetComponent<Rigidbody>();
        body->useGravity = false;
        return *car;
    }
    // Writes the velocity again before each step, so nothing the wheels did in the last one adds
    // up over a long roll. Clearing the spin keeps the heading along world z, which makes the z of
    // the given velocity the forward speed.
    void Roll(Vector3 velocity, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            body->SetVelocity(velocity);
            body->SetAngularVelocity(Vec3::zero);
            Steps(1);
        }
    }
    WheelColliders& wheels() { return car->colliders; }

    // Null until a case builds the car; the build callback fills it.
    CarController* car = nullptr;
    // Set by Floating alone, so Roll may be used only after Floating.
    Rigidbody* body = nullptr;
};

TEST_F(CarControllerTest, PedalDrivesTheRearWheelsAndBrakesWhenItOpposesTheRoll) {
    struct Case {
        const char* name;
        float gas;
        float forwardSpeed;
        float brake;
    };
    // The brake equals the size of the pedal when it opposes the roll, so -0.6 at speed 5 brakes
    // with 0.6. At 0.4 the car counts as standing, and the same opposition brings no brake.
    const Case cases[] = {
        {"forward from standing", 1.0f, 0.0f, 0.0f},
        {"forward while rolling forward", 0.8f, 5.0f, 0.0f},
        {"back while rolling forward", -0.6f, 5.0f, 0.6f},
        {"forward while rolling back", 0.5f, -5.0f, 0.5f},
        {"back while rolling back", -1.0f, -5.0f, 0.0f},
        {"back while barely rolling", -1.0f, 0.4f, 0.0f},
    };
    Floating();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::SetVirtualAxis("Vertical", c.gas);
        Roll({0.0f, 0.0f, c.forwardSpeed});
        EXPECT_FLOAT_EQ(car->gasInput, c.gas);
        EXPECT_FLOAT_EQ(car->brakeInput, c.brake);
        // The motor torque follows the pedal even while the brake is on: -0.6 gives the rear
        // wheels -0.6 * motorPower together with their share of the brake.
        EXPECT_FLOAT_EQ(wheels().RRWheel->motorTorque, c.gas * car->motorPower);
        EXPECT_FLOAT_EQ(wheels().RLWheel->motorTorque, c.gas * car->motorPower);
        EXPECT_FLOAT_EQ(wheels().FRWheel->motorTorque, 0.0f);
        EXPECT_FLOAT_EQ(wheels().FLWheel->motorTorque, 0.0f);
        // The front wheels take 0.7 of the brake and the rear ones 0.3, so a brake of 0.6 becomes
        // 0.42 and 0.18 of brakePower.
        EXPECT_FLOAT_EQ(wheels().FRWheel->brakeTorque, car->brakePower * c.brake * 0.7f);
        EXPECT_FLOAT_EQ(wheels().FLWheel->brakeTorque, car->brakePower * c.brake * 0.7f);
        EXPECT_FLOAT_EQ(wheels().RRWheel->brakeTorque, car->brakePower * c.brake * 0.3f);
        EXPECT_FLOAT_EQ(wheels().RLWheel->brakeTorque, car->brakePower * c.brake * 0.3f);
    }
}

TEST_F(CarControllerTest, SteersByTheCurveAndCountersASlideBelow120Degrees) {
    struct Case {
        const char* name;
        float input;
        Vector3 velocity;
        float steer;
    };
    // Full input is worth 30 degrees, and the slide angle is added to it. In the last row velocity
    // plus heading is (-10, 0, 2), about -78.7 degrees; with -30 from the input that makes -108.7,
    // which is held at -90. The backwards row points about 153 degrees off the heading, beyond the
    // 120 limit, so nothing is added.
    const Case cases[] = {
        {"standing, full right", 1.0f, Vec3::zero, 30.0f},
        {"standing, half left", -0.5f, Vec3::zero, -15.0f},
        // atan(5 / 6): the angle from the heading to velocity plus heading.
        {"sliding right, no input: steers into the slide", 0.0f, {5.0f, 0.0f, 5.0f}, 39.806f},
        {"going backwards: no assist", 0.0f, {2.0f, 0.0f, -5.0f}, 0.0f},
        {"sliding hard left, full left: clamped", -1.0f, {-10.0f, 0.0f, 1.0f}, -90.0f},
    };
    Floating();
    Input::SetVirtualAxis("Horizontal", 1.0f);
    Roll(Vec3::zero);
    EXPECT_NEAR(wheels().FRWheel->steerAngle, 30.0f * kStep * car->steeringSensitivity, 1e-3f)
        << "the wheels ease towards the target";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::SetVirtualAxis("Horizontal", c.input);
        // 120 frames give the easing time to close in on the target from wherever the last row
        // left the wheels.
        Roll(c.velocity, 120);
        EXPECT_NEAR(wheels().FRWheel->steerAngle, c.steer, 0.05f);
        EXPECT_FLOAT_EQ(wheels().FLWheel->steerAngle, wheels().FRWheel->steerAngle);
    }
}

TEST_F(CarControllerTest, PutsASmokeUnderEveryWheelAndKeepsItOffWhileGripping) {
    Build(true, [&](Scene& s) { car = &BuildWheelColliderCar(s, {0.0f, kTestCarRideHeight, 0.0f}, 0.0f); });
    Steps(50);
    auto all = wheels().all();
    auto smokes = car->wheelParticles.all();
    // Smokes and wheels are paired by index, which relies on both all() lists naming the wheels in
    // the same order.
    for (size_t i = 0; i < all.size(); ++i) {
        WheelCollider& wheel = **all[i];
        ParticleSystem* smoke = smokes[i]->get();
        // An assertion, because the lines below dereference the smoke.
        ASSERT_NE(smoke, nullptr);
        EXPECT_EQ(smoke->transform().parent(), &wheel.transform());
        EXPECT_FALSE(smoke->isPlaying()) << "a resting car does not slip";
    }
    // The lowest point of the wheel: its centre less one radius.
    const Vector3 under = wheels().FRWheel->transform().position() - Vec3::up * wheels().FRWheel->radius;
    EXPECT_LT(glm::distance(car->wheelParticles.FRWheel->transform().position(), under), 0.2f);
}

TEST_F(CarControllerTest, DrivesForwardAndTurnsRight) {
    Build(true, [&](Scene& s) { car = &BuildWheelColliderCar(s, {0.0f, kTestCarRideHeight, 0.0f}, 0.0f); });
    Steps(50);
    Input::SetVirtualAxis("Vertical", 1.0f);
    Steps(150);
    const Vector3 p = car->transform().position();
    EXPECT_GT(p.z, 5.0f);
    // A straight run has to stay within half a unit of its line, which shows that neither side
    // pulls harder.
    EXPECT_NEAR(p.x, 0.0f, 0.5f);
    EXPECT_GT(car->speed, 3.0f);

    Input::SetVirtualAxis("Horizontal", 1.0f);
    // The pedal axis is still at 1, so the car turns under power.
    Steps(75);
    EXPECT_GT(Yaw(car->transform()), 30.0f);
    Vector3 at;
    Quaternion rotation;
    // Fills both arguments with the collider's pose; the position is what the model is compared
    // with.
    wheels().FLWheel->GetWorldPose(at, rotation);
    EXPECT_LT(glm::distance(car->wheelMeshes.FLWheel->transform().position(), at), 1e-4f)
        << "wheel models follow their colliders";
}
}  // namespace
