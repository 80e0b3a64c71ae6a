/*
 * Shortens the line from a point above the target to the camera where a collider cuts it, keeping
 * the line's direction.
 */
#include "game/driving/CameraClearance.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

void CameraClearance::LateUpdate() {
    if (!target) return;
    const Vector3 eye = target->position() + Vector3(0.0f, eyeHeight, 0.0f);
    const Vector3 toCamera = transform().position() - eye;
    const float length = glm::length(toCamera);
    if (length <= margin) return;
    const Vector3 direction = toCamera / length;
    const auto hit = Physics::Raycast(eye, direction, length, occluders);
    if (!hit) return;
    // With a margin of 0.4, a hit at 3 puts the camera at 2.6; a hit at 0.2 puts it at the eye,
    // not behind it.
    transform().SetPosition(eye + direction * std::max(hit->distance - margin, 0.0f));
}
