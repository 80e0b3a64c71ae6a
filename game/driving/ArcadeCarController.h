#pragma once
// A test car that always drives forward at one speed and turns to horizontal swipes of one
// finger, sliding a little and leaving tyre trails while the finger is down.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class Rigidbody;
class TrailRenderer;
struct Touch;

class ArcadeCarController : public Behaviour {
public:
    /// Degrees per second per full screen width of swipe in a frame.
    float rotationSpeed = 100.0f;
    float forwardSpeed = 10.0f;
    /// Share of the sideways velocity kept each frame while the finger is down.
    float driftFactor = 0.95f;
    float forceFadeOut = 5.0f;
    float smoothTime = 0.2f;
    float rotationVelocity = 0.0f;
    float maxSpeed = 20.0f;
    Vector2 lastTouchPosition{0.0f, 0.0f};
    bool isTouching = false;
    float currentRotationSpeed = 0.0f;
    Ref<Rigidbody> rb;
    Ref<TrailRenderer> trailRenderer;
    Ref<TrailRenderer> trailRenderer2;

protected:
    void Start() override;
    void Update() override;

private:
    void HandleTouch(const Touch& touch, float dt);
    void MoveForward(float dt);
    void TurnBy(float degrees);
    void SetTrails(bool on);
};
