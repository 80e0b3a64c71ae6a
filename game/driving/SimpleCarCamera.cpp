/*
 * Eases the camera towards an offset from the car each frame, then turns it to face the car. One
 * smoothing factor drives both, and the aim is taken from the new position.
 */
#include "game/driving/SimpleCarCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void SimpleCarCamera::Start() {
    if (!target) return;
    targetRb = target->GetComponent<Rigidbody>();
    currentOffset = followOffset;
}

void SimpleCarCamera::LateUpdate() {
    if (!target) return;
    const float t = Mathf::Clamp01(smoothSpeed * Time::deltaTime);
    const Vector3 v = targetRb ? targetRb->velocity() : Vec3::zero;
    const float s = glm::length(v);
    const bool reversing = glm::dot(target->forward(), Vec3::Normalized(v)) < 0.0f;
    const float yaw = reversing ? reverseAngle : 0.0f;
    // The offset grows from 1 times at rest to 1.75 at speed 5 and 2.5 from speed 10 on.
    const float m = std::min(s / 10.0f, 1.0f) * driftOffsetMultiplier + 1.0f;
    const Vector3 offset = Quat::AngleAxis(yaw, Vec3::up) * (followOffset * m);
    const Vector3 from = transform().position();
    const Vector3 position = from + (target->position() + offset - from) * t;
    transform().SetPosition(position);
    const Quaternion look = Quat::LookRotation(target->position() - position, Vec3::up);
    transform().SetRotation(Quat::Slerp(transform().rotation(), look, t));
}
