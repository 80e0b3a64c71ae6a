#pragma once
// A camera that rides behind the car: it turns with the car's heading (the direction of travel
// once the car moves, so a drift shows the car's flank at an angle rather than side-on), pulls
// back and widens its field of view with speed, and shakes briefly on a boost (a surge of speed)
// or a landing (a fall stopped short).
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class Camera;
class Rigidbody;

class ChaseCamera : public Behaviour {
public:
    Ref<Transform> target;
    /// Behind and above the car at rest, and the extra distance at `fastSpeed`.
    float distance = 6.5f;
    float height = 2.4f;
    float speedPullBack = 2.5f;
    /// Field of view at rest and at `fastSpeed` (units per second).
    float fieldOfView = 60.0f;
    float fastFieldOfView = 74.0f;
    float fastSpeed = 34.0f;
    /// How fast the heading and the height follow the car, per second.
    float turnRate = 4.0f;
    /// Point looked at, above the car and ahead of it.
    float lookHeight = 1.0f;
    float lookAhead = 2.0f;
    /// Gain of speed per second that reads as a boost, and falling speed that makes a landing.
    float surge = 14.0f;
    float hardLanding = 5.0f;

    /// A short shake of `strength` units that dies away over `seconds`.
    void Shake(float strength, float seconds = 0.35f);

protected:
    void Start() override;
    void LateUpdate() override;
    /// Hands the camera back with its resting field of view.
    void OnDisable() override;

private:
    Ref<Rigidbody> body_;
    Ref<Camera> camera_;
    float yaw_ = 0.0f;
    float y_ = 0.0f;
    float shake_ = 0.0f;
    float shakeLeft_ = 0.0f;
    float shakeTime_ = 0.0f;
    float lastSpeed_ = 0.0f;
    float lastFall_ = 0.0f;
};
