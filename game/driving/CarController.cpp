/*
 * Turns the input axes into motor, brake and steering values on four wheel colliders each frame,
 * then copies the colliders' poses to the visible meshes. Speed is taken first and CheckInput runs
 * next, because the later steps read the speed, gas, slip angle and brake they leave in the
 * fields. Colliders, meshes and smoke are matched by their place in PerWheel::all(), so the order
 * there must stay the same for all three. Without a Rigidbody, Update does nothing.
 */
#include "game/driving/CarController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {
constexpr float kSlipForEffects = 0.5f;
// Above this slip angle the car is going backwards or spinning; counter-steer would fight it.
constexpr float kCounterSteerLimit = 120.0f;

// Adds the sizes of both slips so that opposite signs cannot cancel out. A missing or airborne
// wheel gives 0, which keeps its effects off.
float Slip(const WheelCollider* wheel) {
    WheelHit hit;
    if (!wheel || !wheel->GetGroundHit(hit)) return 0.0f;
    return std::abs(hit.sidewaysSlip) + std::abs(hit.forwardSlip);
}
}  // namespace

void CarController::Start() {
    playerRB = GetComponent<Rigidbody>();
    // Sits 0.1 below the body's origin; the lower the centre of mass, the harder the car is to tip
    // over.
    if (playerRB) playerRB->SetCenterOfMass({0.0f, -0.1f, 0.0f});
    auto wheels = colliders.all();
    auto smokes = wheelParticles.all();
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* wheel = wheels[i]->get();
        if (!wheel || !smokePrefab) continue;
        // One radius below the wheel's centre is the bottom of the tyre, where the smoke should
        // rise.
        const Vector3 at = wheel->transform().position() - Vec3::up * wheel->radius;
        GameObject& smoke = Instantiate(smokePrefab, at, Quat::identity, &wheel->transform());
        *smokes[i] = smoke.GetComponent<ParticleSystem>();
    }
}

void CarController::Update() {
    if (!playerRB) return;
    const Vector3 velocity = playerRB->velocity();
    speed = glm::length(velocity);
    CheckInput(velocity);
    ApplyMotor();
    ApplySteering(velocity, Time::deltaTime);
    ApplyBrake();
    CheckParticles();
    UpdateWheels();
}

void CarController::CheckInput(const Vector3& velocity) {
    // Both axes take the keys and the on-screen joystick alike.
    gasInput = Input::GetAxis("Vertical");
    steeringInput = Input::GetAxis("Horizontal");
    const Vector3 heading = transform().forward();
    // At rest the difference is the reversed heading, giving 180 degrees, which is past the limit
    // in ApplySteering and keeps counter-steer off.
    slipAngle = Vec3::Angle(heading, velocity - heading);
    // The pedal against the roll brakes instead of driving.
    const float along = glm::dot(heading, velocity);
    // Within 0.5 of standstill the pedal does not count as opposing, so the car can set off in
    // either direction.
    const bool opposing = (along < -0.5f && gasInput > 0.0f) || (along > 0.5f && gasInput < 0.0f);
    brakeInput = opposing ? std::abs(gasInput) : 0.0f;
}

void CarController::ApplyMotor() {
    const float torque = gasInput * motorPower;
    for (WheelCollider* rear : {colliders.RRWheel.get(), colliders.RLWheel.get()})
        if (rear) rear->motorTorque = torque;
    for (WheelCollider* front : {colliders.FRWheel.get(), colliders.FLWheel.get()})
        if (front) front->motorTorque = 0.0f;
}

void CarController::ApplySteering(const Vector3& velocity, float dt) {
    float s = steeringInput * steeringCurve.Evaluate(speed);
    const Vector3 heading = transform().forward();
    // Adding the unit heading damps the angle at low speed, where the motion's direction is
    // unsteady: sliding purely sideways at 1 unit a second gives 45 degrees, and faster slides
    // come closer to 90.
    if (slipAngle < kCounterSteerLimit) s += Vec3::SignedAngle(heading, velocity + heading, Vec3::up);
    s = Mathf::Clamp(s, -90.0f, 90.0f);
    WheelCollider* right = colliders.FRWheel.get();
    // The right wheel holds the smoothed angle between frames and the left copies it, so without
    // the right one neither is steered.
    if (!right) return;
    // At 60 frames a second a sensitivity of 7 closes about 12 percent of the gap per frame.
    right->steerAngle = Mathf::Lerp(right->steerAngle, s, dt * steeringSensitivity);
    if (WheelCollider* left = colliders.FLWheel.get()) left->steerAngle = right->steerAngle;
}

void CarController::ApplyBrake() {
    // Braking shifts weight onto the front tyres, so they take the larger part: brakePower 1000 at
    // half input gives each front wheel 350 and each rear wheel 150.
    const float front = brakePower * brakeInput * 0.7f;
    const float rear = brakePower * brakeInput * 0.3f;
    for (WheelCollider* w : {colliders.FRWheel.get(), colliders.FLWheel.get()})
        if (w) w->brakeTorque = front;
    for (WheelCollider* w : {colliders.RRWheel.get(), colliders.RLWheel.get()})
        if (w) w->brakeTorque = rear;
}

void CarController::CheckParticles() {
    auto wheels = colliders.all();
    auto smokes = wheelParticles.all();
    for (size_t i = 0; i < wheels.size(); ++i) {
        const bool slipping = Slip(wheels[i]->get()) > kSlipForEffects;
        if (ParticleSystem* smoke = smokes[i]->get()) {
            if (slipping)
                smoke->Play();
            else
                smoke->Stop();
        }
        // all() hands out the addresses of the members, so comparing pointers tells which wheel
        // this is; the front wheels have no trails.
        if (wheels[i] == &colliders.RRWheel && WheelTrail.RRWheelT) WheelTrail.RRWheelT->emitting = slipping;
        if (wheels[i] == &colliders.RLWheel && WheelTrail.RLWheelT) WheelTrail.RLWheelT->emitting = slipping;
    }
}

void CarController::UpdateWheels() {
    auto wheels = colliders.all();
    auto meshes = wheelMeshes.all();
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* wheel = wheels[i]->get();
        MeshRenderer* mesh = meshes[i]->get();
        // If either half is missing, that wheel's mesh stays where it was.
        if (!wheel || !mesh) continue;
        Vector3 position;
        Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        mesh->transform().SetPositionAndRotation(position, rotation);
    }
}
