#pragma once
// A test car moved by its own motion vector instead of forces: it steers by turning the body,
// loses grip when motion and heading part, smokes and marks the road while drifting, spins
// to a swipe while airborne and rights itself when it stays on its roof.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class Transform;
class Wheel;

class Car : public Behaviour {
public:
    Ref<Rigidbody> rb;
    float MoveSpeed = 50.0f;
    float MaxSpeed = 15.0f;
    float IncSpeed = 0.0f;
    float DecSpeed = 0.0f;
    float Drag = 0.98f;
    float SteerAngle = 20.0f;
    float Traction = 1.0f;
    Ref<GameObject> SteerWheel;
    Ref<Transform> FLWheel;
    Ref<Transform> FRWheel;
    /// At least two; the front wheels copy the roll of the first two.
    std::vector<Ref<Transform>> RearWheel;
    Vector3 MoveForce{0.0f};
    std::vector<Ref<ParticleSystem>> smokeParticle;
    std::vector<Ref<TrailRenderer>> tireMark;
    float driftThreshold = 15.0f;
    float driftSpeed = 0.6f;
    bool isDrifting = false;
    Vector3 previousPosition{0.0f};
    float flipCheckInterval = 0.5f;
    float reflipDelay = 3.0f;
    bool isFlipped = false;
    bool grounded = false;
    std::vector<Ref<Wheel>> wheels;
    LayerMask groundLayer;
    Vector3 raycastOffset{0.0f, 0.2f, 0.0f};
    float raycastDistance = 0.75f;
    bool stuntMode = false;
    float XrotationSpeed = 200.0f;
    float smoothing = 5.0f;
    RaycastHit hit;
    float touchStartX = 0.0f;
    bool isTouching = false;
    float targetYRotation = 0.0f;
    float currentYRotation = 0.0f;
    float moveInput = 0.0f;
    float steerInput = 0.0f;
    bool moving = false;
    bool braking = false;
    bool PcMode = false;
    float factor = 1.0f;

    /// Pedal button held (true) or let go.
    void OnPadel(bool index);
    /// Brake button held (true) or let go.
    void OnBrake(bool index);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ReadInput(float dt);
    void ButtonThrottle(float dt);
    void Thrust(float dt);
    void SpinWheels(float dt);
    void Turn(float dt);
    void ApplyTraction(float dt);
    void DriftEffects();
    void StuntMode(float dt);
    void Swipe();
    void FlipCheck();
    Routine Reflip();

    // This step's rotation, so that the turn and the airborne yaw build on each other.
    Quaternion rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    RoutineHandle reflip_;
    // Roll of the wheels, degrees, which the steered front wheels copy.
    float wheelSpin_ = 0.0f;
};
