/*
 * Places the camera at its offset from the car on start, then eases its position and its rotation
 * towards the car each frame. Neither method tests carTransform, so it has to be set before Start.
 */
#include "game/driving/CameraController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CameraController::Start() {
    desiredPosition = carTransform->position() + offset;
    transform().SetPosition(desiredPosition);
}

void CameraController::LateUpdate() {
    const float dt = Time::deltaTime;
    const Vector3 car = carTransform->position();
    desiredPosition = {car.x + offset.x, car.y + height, car.z + offset.z};
    const Vector3 from = transform().position();
    smoothedPosition = from + (desiredPosition - from) * Mathf::Clamp01(smoothSpeed * dt);
    transform().SetPosition(smoothedPosition);
    // Aims from the position just set, so the turn already takes in this frame's move.
    const Quaternion look = Quat::LookRotation(car - smoothedPosition, Vec3::up);
    transform().SetRotation(Quat::Slerp(transform().rotation(), look, rotationSpeed * dt));
}
