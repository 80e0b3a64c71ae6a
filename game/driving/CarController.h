#pragma once
// A test car on the physics engine's wheel colliders: rear-wheel drive, steering scaled by a
// speed curve with counter-steer into a slide, front-biased brakes that catch the car when the
// pedal opposes its roll, and smoke and rear trails where the tyres slip.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/math/Curves.h"

class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class WheelCollider;

// One item per wheel, front right, front left, rear right, rear left.
template <class T>
struct PerWheel {
    Ref<T> FRWheel;
    Ref<T> FLWheel;
    Ref<T> RRWheel;
    Ref<T> RLWheel;

    std::array<Ref<T>*, 4> all() { return {&FRWheel, &FLWheel, &RRWheel, &RLWheel}; }
};
struct WheelColliders : PerWheel<WheelCollider> {};
struct WheelMeshes : PerWheel<MeshRenderer> {};
struct WheelParticles : PerWheel<ParticleSystem> {};

struct WheelTrail {
    Ref<TrailRenderer> RRWheelT;
    Ref<TrailRenderer> RLWheelT;
};

class CarController : public Behaviour {
public:
    Ref<Rigidbody> playerRB;
    WheelColliders colliders;
    WheelMeshes wheelMeshes;
    WheelParticles wheelParticles;
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steeringInput = 0.0f;
    /// Copied under every wheel at start; its root carries the smoke's particle system.
    Prefab smokePrefab;
    float motorPower = 0.0f;
    float brakePower = 0.0f;
    /// Degrees between the heading and the motion.
    float slipAngle = 0.0f;
    float speed = 0.0f;
    /// Speed to steering degrees at full input.
    AnimationCurve steeringCurve;
    float steeringSensitivity = 7.0f;
    ::WheelTrail WheelTrail;

protected:
    void Start() override;
    void Update() override;

private:
    void CheckInput(const Vector3& velocity);
    void ApplyMotor();
    void ApplySteering(const Vector3& velocity, float dt);
    void ApplyBrake();
    void CheckParticles();
    void UpdateWheels();
};
