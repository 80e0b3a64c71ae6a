// The car's start, its physics-step order, the control inputs and the health scaling.
#include "game/driving/CarSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/driving/ActiveCar.h"
#include "game/settings/SettingsManager.h"

// The order matters: activeCar is found before LoadHealth, which ends the run through it when the
// stored health is zero. The undamaged speed, acceleration and speedFactor are kept before
// SetUpStat scales them, since it works from those copies.
void CarSystem::Start() {
    GameObject* parent = gameObject().parentObject();
    activeCar = parent ? parent->GetComponent<ActiveCar>() : nullptr;
    carRB = GetComponent<Rigidbody>();
    CrashSystem.Init(*this);
    CrashSystem.LoadHealth();
    acc = actualSpeed = acceleration;
    max = actualMaxSpeed = maxSpeed;
    startSpeedFactor_ = speedFactor;
    SetUpStat();
    if (VisualsCamera) VisualsCamera->gameObject().SetActive(false);
    Invoke("ShowVisualsCamera", 0.5f, [this] {
        if (!VisualsCamera) return;
        ShowTopLayerOnly();
        VisualsCamera->gameObject().SetActive(true);
    });
    Invoke("CanCheckForGround", 2.75f, [this] { canCheckForGround = true; });
    // Drops the sideways part of the starting velocity, so the car does not begin in a slide.
    Vector3 local = transform().InverseTransformDirection(carRB->velocity());
    local.x = 0.0f;
    carRB->SetVelocity(transform().TransformDirection(local));
}

void CarSystem::SetUpStat() {
    // Health only rises above 85 again when a wreck is forgiven: the car gets its power back.
    if (CrashSystem.health > 85.0f) {
        speedFactor = startSpeedFactor_;
        if (activeCar) activeCar->speedFactor = speedFactor;
        max = maxSpeed = actualMaxSpeed;
        acc = acceleration = actualSpeed;
        return;
    }
    // At health 50, h is 0.5: top speed falls to 0.575 of its start value, while acceleration (0.5
    // * 1.15 * 2.2 = 1.265, held at 1) stays whole. At health 30 they are 0.345 and 0.85, and
    // lower health weakens them no further.
    const float h = Mathf::Clamp(CrashSystem.health / 100.0f, 0.3f, 0.85f);
    const float f = std::max(h, 0.55f);
    speedFactor = Mathf::Clamp(speedFactor * f, 10.0f, 150.0f);
    if (activeCar) activeCar->speedFactor = speedFactor;
    max = maxSpeed = h * 1.15f * actualMaxSpeed;
    acc = acceleration = Mathf::Clamp(h * 1.15f * 2.2f, 0.85f, 1.0f) * actualSpeed;
}

void CarSystem::Update() {
    jumpWentDown_ = jumpWentDown_ || Input::GetButtonDown("Jump");
    jumpWentUp_ = jumpWentUp_ || Input::GetButtonUp("Jump");
}

void CarSystem::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    // Until the delay set in Start has passed, stunts and the ground check wait, and Movement
    // stops before Drive.
    if (canCheckForGround) {
        grounded = std::ranges::find(wheelsIsGrouned, 1) != wheelsIsGrouned.end();
        StuntStep(dt);
    }
    // Uses the local velocity measured in the previous step, as it is refreshed only after
    // Suspension.
    drifting = grounded && std::abs(carLocalVelocity.x) > minSidewayVelocityDrifting;
    Suspension();
    carLocalVelocity = transform().InverseTransformDirection(carRB->velocity());
    // The unbraked scale: the hand brake lowers `maxSpeed`, not the car's speed.
    currentCarVelocity = carLocalVelocity.z / max;
    Movement(dt);
    SkidMarksAndSmoke();
    Boost(dt);
    Tilt(dt);
}

// Reads the controls first, even in the air, so throttle and steering are up to date on landing.
// The driving forces after the early return need ground contact and a run that has not ended.
void CarSystem::Movement(float dt) {
    if (PcMode) {
        moveInput = Input::GetAxis("Vertical");
        steerInput = Input::GetAxis("Horizontal");
    } else {
        ButtonThrottle(dt);
        if (!KeySteering(dt)) {
            if (settings && settings->ControlSettings.ArrowSmoothUI &&
                settings->ControlSettings.ArrowSmoothUI->activeInHierarchy())
                ButtonSteering(dt);
            else
                steerInput = Input::GetVirtualAxis("Horizontal");
        }
    }
    // Coasting takes 2% off the whole velocity per physics step, in the air too, so the slowing
    // depends on the step length.
    if (moveInput == 0.0f) carRB->SetVelocity(carRB->velocity() * 0.98f);
    // Presses seen since the last step are spent here, whether or not the car can use them.
    const bool jumpDown = std::exchange(jumpWentDown_, false);
    const bool jumpUp = std::exchange(jumpWentUp_, false);
    if (!canCheckForGround || !grounded || RunEnded()) return;
    Drive();
    BrakeForce();
    if (jumpDown) handBraking = true;
    if (jumpUp && PcMode) handBraking = false;
    HandBrake(dt);
    Steering(dt);
    SidewaysGrip(dt);
    WheelVisuals(dt);
}

// Ramps moveInput from the pedals. At an IncSpeed of 0.35 a held throttle needs about 2.9 s from 0
// to 1; boosting or wait stops it from rising further.
void CarSystem::ButtonThrottle(float dt) {
    float m = moveInput;
    if (moving && !boosting && !wait) m = Mathf::Clamp(m + IncSpeed * dt, 0.0f, 1.0f);
    if (!moving && !braking) m = Mathf::Clamp(m - DecSpeed * dt, 0.0f, 1.0f);
    // Braking carries on past zero down to -0.25. With the throttle released and DecSpeed at 0.2
    // it takes off 0.1 per second.
    if (braking)
        m = Mathf::Clamp(m - 0.5f * DecSpeed * dt, -0.25f, 1.0f);
    else if (!moving)
        m = Mathf::Clamp(m + 0.5f * DecSpeed * dt, -0.25f, 0.0f);
    moveInput = m;
}

// Ramps steerInput towards the held arrow. The clamp to that arrow's half drops any opposite
// steering at once: holding right at -0.6 gives 0 in the first step, then climbs. With no arrow
// held it returns to 0 at steerReturnSpeed.
void CarSystem::ButtonSteering(float dt) {
    float& s = steerInput;
    if (steerRight && !steerLeft) {
        if (s < 1.0f) s += steerSpeed * dt;
        s = Mathf::Clamp(s, 0.0f, 1.0f);
    } else if (steerLeft && !steerRight) {
        if (s > -1.0f) s -= steerSpeed * dt;
        s = Mathf::Clamp(s, -1.0f, 0.0f);
    } else if (!steerLeft && !steerRight) {
        s = Mathf::MoveTowards(s, 0.0f, steerReturnSpeed * dt);
    }
}

bool CarSystem::RunEnded() const {
    // A car without a run supervisor (a test drive) drives freely.
    if (!activeCar || !activeCar->gameManager) return false;
    return activeCar->gameManager->RunEnded();
}

// The pedal, brake and hand brake handlers do nothing in PcMode, where Movement takes its input
// from the axes.
void CarSystem::OnPadel(bool index) {
    if (!PcMode) moving = index;
}

void CarSystem::OnBrake(bool index) {
    if (!PcMode) braking = index;
}

void CarSystem::OnHandBrake(bool index) {
    if (!PcMode) handBraking = index;
}

// The arrow pressed first wins: while right is held, calls for left are ignored, and a press
// ignored that way is not picked up later. A press also takes the steering back from the keys.
void CarSystem::SteerLeft(bool index) {
    if (!steerRight) steerLeft = index;
    if (index) keysSteer_ = false;
}

void CarSystem::SteerRight(bool index) {
    if (!steerLeft) steerRight = index;
    if (index) keysSteer_ = false;
}

// Only a press claims the steering. Letting go leaves keysSteer_ set, so KeySteering goes on to
// settle the slide.
void CarSystem::KeySteerLeft(bool held) {
    keyLeft = held;
    if (held) keysSteer_ = true;
}

// A centred stick does not claim the steering, so reporting 0 repeatedly leaves the on-screen
// controls in charge.
void CarSystem::PadSteer(float value) {
    padSteer = value;
    if (value != 0.0f) keysSteer_ = true;
}

void CarSystem::KeySteerRight(bool held) {
    keyRight = held;
    if (held) keysSteer_ = true;
}

// A press with an empty reserve is refused.
void CarSystem::OnBoost(bool index) {
    boosting = index && boostAmount > 0.0f;
}
