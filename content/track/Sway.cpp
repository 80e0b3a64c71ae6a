/*
 * Leans the object around the local rotation it had at Start, with a phase derived from its
 * position.
 */
#include "content/track/Sway.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Sway::Start() {
    rest_ = transform().localRotation();
    const Vector3 at = transform().position();
    phase_ = std::fmod(std::abs(at.x * 0.37f + at.z * 0.21f), 2.0f * Mathf::PI);
}

void Sway::Update() {
    const float t = static_cast<float>(Time::time) * 2.0f * Mathf::PI / period + phase_;
    // Always applied to the stored rest pose, so the lean cannot accumulate from frame to frame.
    const Quaternion lean =
        Quat::Euler({std::sin(t) * degrees, 0.0f, std::sin(t * 0.7f + 1.0f) * degrees * 0.6f});
    transform().SetLocalRotation(rest_ * lean);
}
