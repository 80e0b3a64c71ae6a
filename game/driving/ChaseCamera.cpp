/*
 * Places the camera after the car has moved, from a smoothed yaw and height kept between frames.
 * LateUpdate eases both towards the car, compares speed and fall with the last frame to start
 * shakes, then derives position, aim and field of view. Start seeds yaw and height, so the view
 * does not swing in from zero.
 */
#include "game/driving/ChaseCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace {
// Below this speed the car's nose gives the heading; above it, the direction of travel.
constexpr float kTravelSpeed = 3.0f;

// Degrees about the up axis: 0 along +z, 90 along +x.
float YawOf(const Vector3& direction) {
    return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
}
}  // namespace

void ChaseCamera::Shake(float strength, float seconds) {
    shake_ = std::max(shake_, strength);
    shakeLeft_ = std::max(shakeLeft_, seconds);
    // The floor keeps LateUpdate from dividing by zero.
    shakeTime_ = std::max(seconds, 0.01f);
}

void ChaseCamera::Start() {
    camera_ = GetComponent<Camera>();
    if (!target) return;
    body_ = target->GetComponent<Rigidbody>();
    yaw_ = YawOf(target->forward());
    y_ = target->position().y;
}

void ChaseCamera::LateUpdate() {
    if (!target) return;
    const float dt = Time::deltaTime;
    const Vector3 velocity = body_ ? body_->velocity() : Vec3::zero;
    const Vector3 flat{velocity.x, 0.0f, velocity.z};
    const float speed = glm::length(flat);
    Vector3 forward = target->forward();
    // Reversing keeps the camera behind the nose; moving forwards it follows the travel.
    if (speed > kTravelSpeed && glm::dot(flat, forward) > 0.0f) forward = flat;
    // The clamp stops a long frame from overshooting the target.
    const float t = Mathf::Clamp01(turnRate * dt);
    yaw_ += Mathf::DeltaAngle(yaw_, YawOf(forward)) * t;
    // Height follows gently, so jumps and landings do not yank the view.
    y_ += (target->position().y - y_) * Mathf::Clamp01(turnRate * 0.75f * dt);

    // While time is stopped dt is 0, and the surge test would divide by it.
    if (dt > 0.0f) {
        if ((speed - lastSpeed_) / dt > surge) Shake(0.08f);
        // A landing is a fast fall in the last frame that has nearly stopped in this one. A fall
        // at 8 gives 0.24; from 10 on it stays at 0.3.
        if (lastFall_ > hardLanding && velocity.y > -1.0f) Shake(std::min(0.3f, lastFall_ * 0.03f));
        lastSpeed_ = speed;
        lastFall_ = -velocity.y;
    }
    const float fast = Mathf::Clamp01(speed / fastSpeed);
    const Quaternion heading = Quat::AngleAxis(yaw_, Vec3::up);
    const Vector3 base{target->position().x, y_, target->position().z};
    Vector3 position = base + heading * Vector3(0.0f, height, -(distance + speedPullBack * fast));
    if (shakeLeft_ > 0.0f && dt > 0.0f) {
        shakeLeft_ -= dt;
        const float k = shake_ * std::max(shakeLeft_, 0.0f) / shakeTime_;
        const float phase = static_cast<float>(Time::time) * 57.0f;
        position += heading * Vector3(std::sin(phase) * k, std::cos(phase * 1.3f) * k, 0.0f);
    }
    transform().SetPosition(position);
    // Aims from the car's real height, not the smoothed y_, so the camera tilts after the car in a
    // jump.
    const Vector3 look =
        target->position() + Vector3(0.0f, lookHeight, 0.0f) + heading * Vector3(0, 0, lookAhead);
    transform().SetRotation(Quat::LookRotation(look - position, Vec3::up));
    if (camera_) camera_->fieldOfView = Mathf::Lerp(fieldOfView, fastFieldOfView, fast);
}

void ChaseCamera::OnDisable() {
    if (camera_) camera_->fieldOfView = fieldOfView;
}
