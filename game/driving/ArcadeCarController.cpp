/*
 * Each frame reads the finger, turns the car, moves it forward and caps its velocity. The touch
 * flag and the current turn speed link these steps: while the finger is down swipes set the turn,
 * and after release the remaining speed coasts out. The forward step sits between the two coasting
 * turns, so it uses the heading left by the first.
 */
#include "game/driving/ArcadeCarController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/TrailRenderer.h"

namespace {
// Degrees per second; a slower coast is treated as stopped.
constexpr float kStillTurn = 0.01f;
}

void ArcadeCarController::Start() {
    rb = GetComponent<Rigidbody>();
    SetTrails(false);
}

void ArcadeCarController::Update() {
    if (!rb) return;
    const float dt = Time::deltaTime;
    // A second finger is someone holding the phone, not a steer.
    if (Input::touchCount() == 1) HandleTouch(Input::GetTouch(0), dt);
    if (!isTouching && std::abs(currentRotationSpeed) > kStillTurn) {
        currentRotationSpeed =
            Mathf::SmoothDamp(currentRotationSpeed, 0.0f, rotationVelocity, smoothTime, dt);
        TurnBy(currentRotationSpeed * dt);
    }
    MoveForward(dt);
    // A second coasting turn in the same frame. At 10 degrees per second and a 0.02 s frame it
    // adds 0.25 degrees, then the fade with `forceFadeOut` at 5 brings the speed to 9.
    if (!isTouching && std::abs(currentRotationSpeed) > kStillTurn) {
        TurnBy(currentRotationSpeed * 1.25f * dt);
        currentRotationSpeed = Mathf::Lerp(currentRotationSpeed, 0.0f, dt * forceFadeOut);
    }
}

void ArcadeCarController::HandleTouch(const Touch& touch, float dt) {
    switch (touch.phase) {
        case TouchPhase::Began:
            lastTouchPosition = touch.position;
            isTouching = true;
            // A new touch stops any coast left from the previous swipe.
            currentRotationSpeed = 0.0f;
            break;
        case TouchPhase::Moved:
            if (!isTouching) break;
            // The target scales with screen width: a move of a tenth of the width at
            // `rotationSpeed` 100 aims for 10 degrees per second.
            currentRotationSpeed = Mathf::Lerp(
                currentRotationSpeed,
                rotationSpeed * (touch.position.x - lastTouchPosition.x) / static_cast<float>(Screen::width),
                dt * smoothTime);
            TurnBy(currentRotationSpeed * dt);
            // Moving the reference point makes the next swipe count from here, not from where the
            // finger landed.
            lastTouchPosition = touch.position;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            isTouching = false;
            break;
        // A resting finger adds no turn but still counts as touching, which holds back the coast.
        case TouchPhase::Stationary:
            break;
    }
}

void ArcadeCarController::MoveForward(float dt) {
    rb->MovePosition(rb->position() + transform().forward() * forwardSpeed * dt);
    Vector3 v = rb->velocity();
    if (isTouching) {
        // The slide is across the car, whichever way it points.
        const Vector3 side = transform().right();
        // With `driftFactor` at 0.95, a sideways speed of 4 loses 0.2 and keeps 3.8; forward and
        // vertical parts are untouched.
        v -= side * glm::dot(v, side) * (1.0f - driftFactor);
    }
    SetTrails(isTouching);
    // The cap applies to the whole vector, so falling speed counts towards it too.
    rb->SetVelocity(Vec3::ClampMagnitude(v, maxSpeed));
}

void ArcadeCarController::TurnBy(float degrees) {
    transform().Rotate(Vec3::up, degrees, Space::Self);
}

void ArcadeCarController::SetTrails(bool on) {
    if (trailRenderer) trailRenderer->emitting = on;
    if (trailRenderer2) trailRenderer2->emitting = on;
}
