// Boost, air stunts, body roll and the wheel, skid-mark and smoke visuals.
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "game/driving/CarSystem.h"

void CarSystem::Boost(float dt) {
    if (boosting && boostAmount > 0.0f) {
        // Holding the pedal pauses the boost: multiplier and reserve stay where they are.
        if (moving) return;
        boost = Mathf::Lerp(boost, maxBoostEffect, Mathf::Clamp01(5.0f * dt));
        if (SpeedEffect && !SpeedEffect->isPlaying()) SpeedEffect->Play();
        if (VisualsCamera) ShowTopLayerOnly();
        // boostUsage is a share of the full reserve per second: at 0.25 a full reserve lasts four
        // seconds.
        boostAmount = Mathf::Clamp01(boostAmount - boostUsage * dt);
        ShowBoostReserve();
        // The step that empties the reserve falls through, so the multiplier starts to drop and
        // the effect stops at once.
        if (boostAmount > 0.0f) return;
    }
    boost = Mathf::Lerp(boost, 1.0f, Mathf::Clamp01(10.0f * dt));
    if (SpeedEffect) SpeedEffect->Stop();
}

void CarSystem::GiveBoost() {
    // The reserve tops out at 1: picking up 0.3 with 0.9 left gives 1, and the rest is lost.
    boostAmount = Mathf::Clamp01(boostAmount + boostGiveAmount);
    if (boostCollectSound) boostCollectSound->Play();
    ShowBoostReserve();
}

void CarSystem::ShowBoostReserve() {
    if (boostFill) boostFill->fillAmount = boostAmount;
}

void CarSystem::ShowTopLayerOnly() {
    const int top = LayerMask::NameToLayer("Top");
    // An unknown layer name gives a negative number, and shifting by one is undefined.
    if (top < 0) {
        Debug::LogError("Layer 'Top' does not exist. Please add it to the layers.");
        return;
    }
    // The mask has one bit per layer, so a single set bit leaves just that layer drawn.
    VisualsCamera->cullingMask = 1 << top;
}

void CarSystem::StuntStep(float dt) {
    if (!grounded) {
        stuntingMode = true;
        RotationStunt(dt);
        return;
    }
    // stuntingMode still holds the previous step's state here, so the touch point is cleared once,
    // on landing.
    if (stuntingMode) lastTouchPosition = Vector2(0.0f);
    stuntingMode = false;
}

void CarSystem::RotationStunt(float dt) {
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        // A touch whose first frame had no physics step starts here as well.
        const bool begins =
            touch.phase == TouchPhase::Began ||
            (!isTouching && (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary));
        // The first step of a touch just records its position; a difference against the old point
        // would kick the car round.
        if (begins) {
            lastTouchPosition = touch.position;
            isTouching = true;
        } else if (touch.phase == TouchPhase::Moved && isTouching && touch.position != lastTouchPosition) {
            // The travel since the last recorded point replaces the spin rate and is not added to
            // it. A finger resting on the screen leaves the last rate in force, so the car goes on
            // being turned until the touch is lifted and the damping below sets in.
            currentRotationSpeed.x = (touch.position.x - lastTouchPosition.x) * rotationSpeedSide * dt;
            currentRotationSpeed.y = -(touch.position.y - lastTouchPosition.y) * rotationSpeedUpDown * dt;
            lastTouchPosition = touch.position;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            isTouching = false;
        }
    }
    carRB->AddTorque(Vec3::up * currentRotationSpeed.x, ForceMode::Acceleration);
    carRB->AddTorque(Vec3::right * currentRotationSpeed.y, ForceMode::Acceleration);
    // Damping is per physics step: at 0.95 about 60 percent of the rate is left after ten steps.
    if (Input::touchCount() == 0) currentRotationSpeed *= rotationDamping;
}

void CarSystem::Tilt(float dt) {
    // A sideways speed of 10 or more gives the full maxTiltAngle, and 5 gives half of it.
    const float a = Mathf::Clamp(carLocalVelocity.x / 10.0f, -1.0f, 1.0f);
    targetTilt = maxTiltAngle * a;
    const Vector3 e = transform().localEulerAngles();
    // Pitch and yaw are taken from the present rotation, so the blend works on the roll alone.
    const Quaternion target = Quat::Euler(e.x, e.y, -targetTilt);
    transform().SetLocalRotation(
        Quat::Lerp(transform().localRotation(), target, Mathf::Clamp01(dt * tiltSpeed)));
}

void CarSystem::SkidMarksAndSmoke() {
    const bool on = grounded && drifting;
    for (auto& trail : SkidMark)
        if (trail) trail->emitting = on;
    for (auto& smoke : DriftingSmoke) {
        if (!smoke) continue;
        if (on)
            smoke->Play();
        else
            smoke->Stop();
    }
}

void CarSystem::WheelVisuals(float dt) {
    // The slide part is full from a sideways speed of 5 and has the opposite sign to it.
    const float c = -Mathf::Clamp(carLocalVelocity.x / 5.0f, -1.0f, 1.0f);
    // targetAngle is both last step's result and this step's start: it is eased towards the slide
    // angle, then the steer input is added and the sum is held within maxSteerAngle. With no
    // steer, no slide and a step of 0.02, an angle of 10 becomes 8.
    targetAngle = Mathf::Clamp(maxSteerAngle * steerInput + (targetAngle + (maxSteerAngle * c - targetAngle) *
                                                                               Mathf::Clamp01(dt / 0.1f)),
                               -maxSteerAngle, maxSteerAngle);
    const float frontSpin = TireSpeed * currentCarVelocity * dt;
    // The rear wheels follow the throttle: up to half input they turn at half the front wheels'
    // rate, and at full input they match it.
    const float rearSpin = dt * currentCarVelocity * TireSpeed * Mathf::Clamp(moveInput, 0.5f, 1.0f);
    for (size_t i = 0; i < wheels.size(); ++i) {
        // The order of wheels matters: the first two are the front pair, which spin freely and
        // also steer.
        wheels[i]->Rotate(Vec3::right, i < 2 ? frontSpin : rearSpin, Space::Self);
        // frountWheels may hold fewer than two entries, so its size is tested before the index is
        // used.
        if (i >= 2 || i >= frountWheels.size()) continue;
        const Vector3 e = frountWheels[i]->localEulerAngles();
        // Just the yaw is replaced; the other two angles are written back as they were read.
        frountWheels[i]->SetLocalEulerAngles({e.x, targetAngle, e.z});
    }
}
