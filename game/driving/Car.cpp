/*
 * Drives a car from MoveForce, a velocity vector kept between physics steps and added straight to
 * the body's position. FixedUpdate reads the input, judges drift and ground contact, adds thrust,
 * moves and turns the body, then damps the vector and bends it towards the new heading. rotation_
 * is read once as the step begins, so Turn, ApplyTraction and StuntMode share one pending
 * rotation. While isFlipped is set the body is not moved along, though the vector still decays.
 */
#include "game/driving/Car.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/driving/Wheel.h"

namespace {
// One turn of a 0.3 m wheel.
constexpr float kWheelCircumference = 1.8849558f;
}  // namespace

void Car::OnPadel(bool index) {
    moving = index;
    Debug::Log(index ? "Movin" : "not Movin");
    Debug::Log("Being Clicked");
}

void Car::OnBrake(bool index) {
    braking = index;
    if (index) Debug::Log("brakin");
    Debug::Log("Being Clicked");
}

void Car::Start() {
    rb = GetComponent<Rigidbody>();
    previousPosition = transform().position();
    InvokeRepeating("FlipCheck", flipCheckInterval, flipCheckInterval, [this] { FlipCheck(); });
}

void Car::FixedUpdate() {
    if (!rb) return;
    const float dt = Time::fixedDeltaTime;
    rotation_ = transform().rotation();
    ReadInput(dt);

    const Vector3 v = (transform().position() - previousPosition) / dt;
    // The 0.1 floor keeps an almost still car, whose direction of motion means little, from
    // counting as drifting.
    isDrifting = Vec3::Angle(v, transform().forward()) > driftThreshold && glm::length(v) > 0.1f;
    grounded =
        std::any_of(wheels.begin(), wheels.end(), [](const Ref<Wheel>& w) { return w && w->WheelGrounded; });

    // Thrust needs the ground; the car keeps its motion through the air.
    if (!isFlipped) {
        if (grounded) Thrust(dt);
        rb->MovePosition(rb->position() + MoveForce * dt);
    }
    SpinWheels(dt);
    Turn(dt);
    // Drag applies per step, not per second: at 0.98 a length of 10 falls to 9.8. The clamp comes
    // last, so the stored vector is no longer than MaxSpeed.
    MoveForce = Vec3::ClampMagnitude(MoveForce * Drag, MaxSpeed);
    ApplyTraction(dt);
    DriftEffects();
    StuntMode(dt);
    previousPosition = transform().position();
}

void Car::ReadInput(float dt) {
    if (PcMode) {
        moveInput = Input::GetAxis("Vertical");
        steerInput = Input::GetAxis("Horizontal");
        return;
    }
    ButtonThrottle(dt);
    steerInput = Input::GetVirtualAxis("Horizontal");
}

void Car::ButtonThrottle(float dt) {
    // The throttle ramps instead of jumping: it climbs by IncSpeed a second while held and falls
    // by DecSpeed a second when let go. Braking with the pedal released therefore lowers it at
    // three times DecSpeed.
    moveInput += (moving ? IncSpeed : -DecSpeed) * dt;
    if (braking) {
        moveInput -= 2.0f * DecSpeed * dt;
        // The car's motion is its own vector, so the brake bites on that as well as the body.
        rb->SetVelocity(rb->velocity() - rb->velocity() * 0.1f * dt);
        MoveForce -= MoveForce * 0.1f * dt;
    }
    moveInput = Mathf::Clamp01(moveInput);
}

void Car::Thrust(float dt) {
    // Thrust fades towards driftSpeed in a drift and recovers to 1 afterwards; at 0.6 a long drift
    // drives with about 60 percent.
    factor = isDrifting ? Mathf::Lerp(factor, driftSpeed, dt * 1.5f) : Mathf::Lerp(factor, 1.0f, dt * 1.25f);
    MoveForce += transform().forward() * MoveSpeed * moveInput * dt * factor;
}

void Car::SpinWheels(float dt) {
    // Distance over circumference gives turns: a MoveForce of 15 rolls the wheels about 2865
    // degrees a second.
    const float roll = glm::length(MoveForce) * 360.0f / kWheelCircumference * dt;
    wheelSpin_ = Mathf::Repeat(wheelSpin_ + roll, 360.0f);
    for (const Ref<Transform>& w : RearWheel)
        if (w) w->Rotate(Vec3::right, roll, Space::Self);
    // The front wheels have their angles set outright to hold this yaw, so they need the summed
    // roll, while the rear ones take just this step's share.
    const float yaw = 1.5f * steerInput * SteerAngle;
    for (Transform* front : {FRWheel.get(), FLWheel.get()})
        if (front) front->SetLocalEulerAngles({wheelSpin_, yaw, 0.0f});
}

void Car::Turn(float dt) {
    // Turning scales with speed, so a standing car does not turn.
    const float degrees = steerInput * glm::length(MoveForce) * SteerAngle * dt;
    rotation_ = rotation_ * Quat::AngleAxis(degrees, Vec3::up);
    rb->MoveRotation(rotation_);
}

void Car::ApplyTraction(float dt) {
    const float length = glm::length(MoveForce);
    // A zero vector has no direction, and the division below would fail on it.
    if (length <= 0.0f) return;
    // Full steer leaves the low grip and straight driving gets the high one: with Traction 1 that
    // is 0.5 to 1 normally, 0.25 to 0.75 in a drift.
    const float high = isDrifting ? 0.75f * Traction : Traction;
    const float low = isDrifting ? 0.25f * Traction : 0.5f * Traction;
    const float grip = low + (high - low) * Mathf::Clamp01(1.0f - std::abs(steerInput));
    const Vector3 direction = MoveForce / length;
    const Vector3 heading = rotation_ * Vec3::forward;
    // Just the direction is blended; the old length is put back, so cornering costs no speed.
    MoveForce = Vec3::Normalized(glm::mix(direction, heading, Mathf::Clamp01(grip * dt))) * length;
}

void Car::DriftEffects() {
    // Stricter than grounded, which is content with one wheel: a single lifted or unset wheel
    // stops the smoke and marks.
    const bool allDown =
        std::all_of(wheels.begin(), wheels.end(), [](const Ref<Wheel>& w) { return w && w->WheelGrounded; });
    const bool show = isDrifting && allDown && !isFlipped;
    for (const Ref<ParticleSystem>& smoke : smokeParticle) {
        if (!smoke) continue;
        if (show)
            smoke->Play();
        else
            smoke->Stop();
    }
    for (const Ref<TrailRenderer>& mark : tireMark)
        if (mark) mark->emitting = show;
}
