// The forces of the driving model: springs, drive and brake, hand brake, steering and grip.
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/CarSystem.h"

// Treats each ray point as a damped spring whose ray reaches as far as the fully stretched spring
// plus the wheel. wheels and wheelsIsGrouned share the index of rayPoints, so both need at least
// as many entries.
void CarSystem::Suspension() {
    const float rayLength = restLength + springTravle + wheelRadius;
    for (size_t i = 0; i < rayPoints.size(); ++i) {
        Transform& point = *rayPoints[i];
        const Vector3 origin = point.position();
        const Vector3 n = point.up();
        if (auto hit = Physics::Raycast(origin, -n, rayLength, drivableLayer)) {
            wheelsIsGrouned[i] = 1;
            const Vector3 v = carRB->GetPointVelocity(origin);
            // The spring's length is the hit distance less the wheel radius. With restLength 0.5,
            // springTravle 0.2 and wheelRadius 0.3, a hit at 0.7 leaves 0.4, which is half the
            // travel, so half of springStiffness pushes up. Beyond restLength the term turns
            // negative and pulls down. The damper works against the point's speed along n, which
            // calms the bounce.
            const float force =
                springStiffness * (restLength - (hit->distance - wheelRadius)) / springTravle -
                damperStiffness * glm::dot(v, n);
            carRB->AddForceAtPosition(n * force, origin, ForceMode::Force);
            wheels[i]->SetPosition(hit->point + n * wheelRadius);
        } else {
            wheels[i]->SetPosition(origin - n * restLength);
            wheelsIsGrouned[i] = 0;
        }
    }
}

void CarSystem::Drive() {
    const Vector3 f = transform().forward();
    const Vector3 at = ThrottlePoint->position();
    // boost eases back to 1 instead of snapping, so 1.05 marks the point where it counts as over.
    // A boosted car with little, no or reverse input has moveInput raised to 0.25, and the
    // ordinary push below uses that value too.
    if (boost > 1.05f && std::abs(currentCarVelocity) < maxSpeed) {
        if (moveInput < 0.25f) moveInput = 0.25f;
        carRB->AddForceAtPosition(f * (boost * acceleration * moveInput), at, ForceMode::Acceleration);
    }
    // The limit cuts the push, not the speed: a car already above maxSpeed, as when the hand brake
    // has just lowered it, is left to slow down by other means.
    if (std::abs(currentCarVelocity) < maxSpeed)
        carRB->AddForceAtPosition(f * (acceleration * boost * moveInput), at, ForceMode::Acceleration);
}

void CarSystem::BrakeForce() {
    carRB->AddForceAtPosition(-transform().forward() * (decalaration * std::abs(moveInput)),
                              ThrottlePoint->position(), ForceMode::Acceleration);
}

void CarSystem::HandBrake(float dt) {
    if (handBraking) {
        handBrake = Mathf::Lerp(handBrake, handBrakeStrength, Mathf::Clamp01(0.45f * dt));
        // Starts from 1 on each step and does not build up: at a step of 0.02 the factor is
        // 0.9983, so the car loses about 0.17 percent of its velocity per step.
        hadnBrakeDrag = Mathf::Lerp(1.0f, 0.9f, Mathf::Clamp01(0.85f * dt));
        carRB->SetVelocity(carRB->velocity() * hadnBrakeDrag);
        // max keeps the full limit so that release can restore it; a max of 50 becomes 20 here.
        maxSpeed = max / 2.5f;
    } else {
        handBrake = Mathf::Lerp(handBrake, 1.0f, Mathf::Clamp01(5.0f * dt));
        maxSpeed = max;
        acceleration = acc;
    }
}

void CarSystem::Steering(float dt) {
    // The hand brake's steering grows with the forward speed over the braked scale, as it was tuned.
    const float brakedSpeed = carLocalVelocity.z / maxSpeed;
    steerPower = handBraking ? SteerStrength * (handBrake * (brakedSpeed * moveInput) / maxSpeed) * 2.5f
                             : SteerStrength;
    // The curve is read with the size of the speed, so the direction comes back as a sign: rolling
    // backwards, the same steer input turns the car the other way, as steered wheels do.
    const float k =
        turningCurve.Evaluate(std::abs(currentCarVelocity)) * (currentCarVelocity >= 0.0f ? 1.0f : -1.0f);
    const Vector3 u = transform().up();
    // A sideways speed of 2 already reaches the clamp, and at a step of 0.02 the correction is
    // then 0.06 of a full steer.
    const float slideCorrection =
        Mathf::Clamp(0.5f * carLocalVelocity.x, -1.0f, 1.0f) * Mathf::Clamp01(3.0f * dt);
    carRB->AddRelativeTorque(u * ((steerInput - slideCorrection) * steerPower * k), ForceMode::Acceleration);
    carRB->AddRelativeTorque(u * (steerPower * steerInput * k), ForceMode::Acceleration);
}

void CarSystem::SidewaysGrip(float dt) {
    if (std::abs(carLocalVelocity.z) < 0.25f) {
        // With almost no forward speed the sideways part is faded out directly, 6 percent per step
        // of 0.02. Working in the car's own axes leaves its forward and vertical motion alone.
        Vector3 local = transform().InverseTransformDirection(carRB->velocity());
        local.x = Mathf::Lerp(local.x, 0.0f, Mathf::Clamp01(3.0f * dt));
        carRB->SetVelocity(transform().TransformDirection(local));
    } else {
        // Pushes against the slide in proportion to it, and through the centre of mass, so that
        // grip adds no spin.
        carRB->AddForceAtPosition(transform().right() * (-carLocalVelocity.x * drag),
                                  carRB->worldCenterOfMass(), ForceMode::Acceleration);
    }
}
