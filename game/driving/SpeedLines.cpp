/*
 * Sets the particle rate each frame, rising linearly from none at fromSpeed to fullRate at
 * fullSpeed.
 */
#include "game/driving/SpeedLines.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

void SpeedLines::Update() {
    if (!lines) return;
    const float speed = car ? glm::length(car->velocity()) : 0.0f;
    lines->rateOverTime = fullRate * Mathf::Clamp01((speed - fromSpeed) / (fullSpeed - fromSpeed));
}
