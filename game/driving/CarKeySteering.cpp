// Steering from the keys (and a gamepad's stick): a quick ramp towards the held side that eases off as the
// slide grows (so a held key holds a slide instead of spinning the car) and, with no key held, a small
// counter-steer that turns the nose back along the slide.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/CarSystem.h"

bool CarSystem::KeySteering(float dt) {
    // The wheel or the snap arrows take the steering back.
    if (keysSteer_ && Input::GetVirtualAxis("Horizontal") != 0.0f && !keyLeft && !keyRight)
        keysSteer_ = false;
    if (!keysSteer_) return false;
    const float keys = (keyRight ? 1.0f : 0.0f) - (keyLeft ? 1.0f : 0.0f);
    const float held = keys != 0.0f ? keys : padSteer;
    const Vector3& v = carLocalVelocity;
    // Degrees the nose points past the way the car goes, towards the held side.
    const bool sliding = grounded && std::abs(v.z) > kKeySlideSpeed;
    const float slide = sliding ? std::atan2(-v.x, std::abs(v.z)) * Mathf::Rad2Deg : 0.0f;
    float target = 0.0f;
    if (held != 0.0f)
        target =
            held * Mathf::Clamp(1.0f - Mathf::Sign(held) * slide / keyHoldSlide, -counterSteerHelpMax, 1.0f);
    else if (grounded)
        target = Mathf::Clamp(counterSteerHelp * v.x - counterSteerYawHelp * carRB->angularVelocity().y,
                              -counterSteerHelpMax, counterSteerHelpMax);
    steerInput = Mathf::MoveTowards(steerInput, target, keySteerSpeed * dt);
    return true;
}
