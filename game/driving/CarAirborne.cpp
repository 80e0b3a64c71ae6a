// The test car in the air and on its roof: the swipe spin and the righting after a flip.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "game/driving/Car.h"

void Car::StuntMode(float dt) {
    const Vector3 origin = transform().TransformPoint({raycastOffset.x, raycastOffset.y, -raycastOffset.z});
    // The ray follows the car's own down, so on its roof it points away from the road and the car
    // is treated as airborne.
    const auto ground = Physics::Raycast(origin, rotation_ * Vec3::down, raycastDistance, groundLayer);
    if (ground) {
        hit = *ground;
        stuntMode = false;
        if (SteerWheel) SteerWheel->SetActive(true);
        return;
    }
    // On the first airborne step both yaws take the present heading; otherwise the car would swing
    // towards an angle left over from the last jump.
    if (!stuntMode) currentYRotation = targetYRotation = Quat::ToEuler(rotation_).y;
    stuntMode = true;
    if (SteerWheel) SteerWheel->SetActive(false);
    Swipe();
    currentYRotation = Mathf::Lerp(currentYRotation, targetYRotation, dt * smoothing);
    const Vector3 e = Quat::ToEuler(rotation_);
    rotation_ = Quat::Euler(e.x, currentYRotation, e.z);
    rb->MoveRotation(rotation_);
}

void Car::Swipe() {
    if (Input::touchCount() == 0 || isFlipped) return;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        isTouching = false;
    } else if (t.phase == TouchPhase::Moved && isTouching) {
        // The start point moves along with the finger, so each step adds just the new travel: a
        // swipe across half the screen adds 100 degrees at an XrotationSpeed of 200, however many
        // steps it takes.
        targetYRotation += (t.position.x - touchStartX) / static_cast<float>(Screen::width) * XrotationSpeed;
        touchStartX = t.position.x;
    } else if (t.phase == TouchPhase::Began) {
        touchStartX = t.position.x;
        isTouching = true;
    }
}

void Car::FlipCheck() {
    // A dot product of 0.1 is a tilt of about 84 degrees, so lying on a side counts as flipped
    // too.
    if (glm::dot(transform().up(), Vec3::up) < 0.1f) {
        // The wait is already running; starting another would right the car twice.
        if (isFlipped) return;
        isFlipped = true;
        reflip_ = StartRoutine(Reflip());
        return;
    }
    isFlipped = false;
    // A flip that ended must not right a later one early.
    StopRoutine(reflip_);
}

Routine Car::Reflip() {
    co_await Wait(reflipDelay);
    if (!isFlipped) co_return;
    // Keeps the heading and drops pitch and roll; the velocities are cleared so that the old
    // tumble does not carry on.
    transform().SetRotation(Quat::Euler(0.0f, Quat::ToEuler(transform().rotation()).y, 0.0f));
    rb->SetVelocity(Vec3::zero);
    rb->SetAngularVelocity(Vec3::zero);
    isFlipped = false;
}
