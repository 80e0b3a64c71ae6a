#pragma once
// The player car's driving model: four ray-cast springs hold the body up, the throttle point
// pushes it, a torque shaped by the turning curve steers it and a grip force bleeds off the
// slide. Also the boost, air stunts, body roll, wheel visuals, skid marks and smoke, and what
// the car does when it hits or drives into tagged objects.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Curves.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/driving/CollisonSound.h"
#include "game/driving/CrashSystem.h"

class ActiveCar;
class AudioSource;
class Camera;
class Image;
class ParticleSystem;
class Rigidbody;
class SettingsManager;
class TrailRenderer;
class Transform;

class CarSystem : public Behaviour {
public:
    Ref<Rigidbody> carRB;
    std::vector<Ref<Transform>> rayPoints;
    std::vector<Ref<Transform>> wheels;
    std::vector<Ref<Transform>> frountWheels;
    LayerMask drivableLayer;
    Ref<Transform> ThrottlePoint;
    std::vector<Ref<ParticleSystem>> DriftingSmoke;
    std::vector<Ref<TrailRenderer>> SkidMark;
    Ref<SettingsManager> settings;
    Ref<Camera> VisualsCamera;
    float springStiffness = 20000.0f;
    float damperStiffness = 2000.0f;
    float restLength = 0.3f;
    float springTravle = 0.1f;
    float wheelRadius = 0.325f;
    float wheelUpwardOffset = 0.5f;
    float moveInput = 0.0f;
    float steerInput = 0.0f;
    float SteerStrength = 15.0f;
    AnimationCurve turningCurve;
    float handBrakeStrength = 1.25f;
    float IncSpeed = 0.35f;
    float DecSpeed = 0.2f;
    bool PcMode = false;
    float maxSpeed = 100.0f;
    float acceleration = 25.0f;
    float decalaration = 8.5f;
    float drag = 1.0f;
    Ref<AudioSource> boostCollectSound;
    Ref<Image> boostFill;
    float boostAmount = 0.0f;
    float boostUsage = 0.25f;
    float boostGiveAmount = 1.0f;
    float maxBoostEffect = 1.35f;
    bool boosting = false;
    float boost = 1.0f;
    Vector3 carLocalVelocity{0.0f};
    float currentCarVelocity = 0.0f;
    std::vector<int> wheelsIsGrouned{0, 0, 0, 0};
    bool grounded = false;
    float TireSpeed = 3000.0f;
    float maxSteerAngle = 30.0f;
    float minSidewayVelocityDrifting = 10.0f;
    Ref<ParticleSystem> SpeedEffect;
    bool drifting = false;
    float rotationSpeedSide = 590.0f;
    float rotationSpeedUpDown = 180.0f;
    Vector2 lastTouchPosition{0.0f};
    Vector2 currentRotationSpeed{0.0f};
    bool isTouching = false;
    float rotationDamping = 0.95f;
    bool moving = false;
    bool braking = false;
    bool handBraking = false;
    float handBrake = 1.0f;
    float hadnBrakeDrag = 1.0f;
    float steerPower = 0.0f;
    float acc = 0.0f;
    float max = 0.0f;
    bool stuntingMode = false;
    float steerSpeed = 1.0f;
    float steerReturnSpeed = 0.85f;
    bool steerLeft = false;
    bool steerRight = false;
    ::CollisonSound CollisonSound;
    ::CrashSystem CrashSystem;
    float maxTiltAngle = 10.0f;
    float tiltSpeed = 5.5f;
    float targetTilt = 0.0f;
    float speedFactor = 10.0f;
    bool cullDown = false;
    bool canCheckForGround = false;
    Ref<ActiveCar> activeCar;
    bool wait = false;
    float actualSpeed = 0.0f;
    float actualMaxSpeed = 0.0f;
    float targetAngle = 0.0f;
    /// Steering keys: they ramp the steering at `keySteerSpeed` per second (far quicker than the
    /// on-screen arrows, so a slide can be held with taps) and, let go, settle it at a counter-steer
    /// of `counterSteerHelp` per unit of sideways speed (at most `counterSteerHelpMax`), which
    /// catches a slide unless the player steers on.
    bool keyLeft = false;
    bool keyRight = false;
    /// A gamepad stick's steering, -1..1, through the same path (0 when centred).
    float padSteer = 0.0f;
    float keySteerSpeed = 6.0f;
    /// Slide angle (degrees) at which a held key has eased the steering to straight.
    float keyHoldSlide = 24.0f;
    float counterSteerHelp = 0.05f;
    float counterSteerYawHelp = 0.6f;
    float counterSteerHelpMax = 0.35f;

    // On-screen controls (through ActiveCar).
    void OnPadel(bool index);
    void OnBrake(bool index);
    void OnHandBrake(bool index);
    void SteerLeft(bool index);
    void SteerRight(bool index);
    void OnBoost(bool index);
    /// The steering keys, held or let go.
    void KeySteerLeft(bool held);
    void KeySteerRight(bool held);
    void PadSteer(float value);

    /// Weakens the car for its health, or gives it its start power back above 85; called at
    /// start, after every hit and when a wreck is forgiven.
    void SetUpStat();
    /// One boost pickup: fills the reserve by `boostGiveAmount`.
    void GiveBoost();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    // The physics step's parts, in the order it runs them.
    void StuntStep(float dt);
    void RotationStunt(float dt);
    void Suspension();
    void Movement(float dt);
    void ButtonThrottle(float dt);
    void ButtonSteering(float dt);
    /// False when the keys do not steer (the on-screen controls do).
    bool KeySteering(float dt);
    void Drive();
    void BrakeForce();
    void HandBrake(float dt);
    void Steering(float dt);
    void SidewaysGrip(float dt);
    void WheelVisuals(float dt);
    void SkidMarksAndSmoke();
    void Boost(float dt);
    void Tilt(float dt);

    void ShowTopLayerOnly();
    void ShowBoostReserve();
    void PlayHitSound(float impactSpeed);
    bool RunEnded() const;

    // "Jump" edges latched by the frame's update and spent by the next physics step, so a press in
    // a frame without a physics step still counts.
    bool jumpWentDown_ = false;
    bool jumpWentUp_ = false;
    /// The speedometer scale as the car started, before any damage lowered it.
    float startSpeedFactor_ = 10.0f;
    // Below this forward speed (m/s) the slide angle means nothing and keys steer plainly.
    static constexpr float kKeySlideSpeed = 4.0f;
    // The keys steered last, so the steering stays theirs (and the help holds) until the
    // on-screen controls are used again.
    bool keysSteer_ = false;
};
