/*
 * Turns two changes in the driven car's state, a new hit and a touchdown after enough air time,
 * into a gamepad rumble. Both are tracked before the rumble setting is checked, so switching it on
 * mid-drive does not fire a stale one. A hit wins when both fall in the same physics step.
 */
#include "game/driving/CarRumble.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/settings/RumbleSettings.h"

namespace {
constexpr float kHitSeconds = 0.25f;
constexpr float kLandingSeconds = 0.18f;
}  // namespace

void CarRumble::FixedUpdate() {
    const CarSystem* car = activeCar ? activeCar->GetCar() : nullptr;
    if (!car) return;
    // A hit that sounds starts the car's hit-sound cool-down: its rising edge is a hit.
    const bool hit = car->cullDown && !wasHitting_;
    wasHitting_ = car->cullDown;
    bool landed = false;
    float strength = 0.0f;
    if (car->canCheckForGround) {
        if (!car->grounded) airTime_ += Time::fixedDeltaTime;
        landed = car->grounded && !wasGrounded_ && airTime_ >= minAirTime;
        // With fullAirTime at 1.5, 0.6 s in the air gives 0.4; 0.36 s gives 0.24, raised to 0.3.
        if (landed) strength = Mathf::Clamp(airTime_ / fullAirTime, 0.3f, 1.0f);
        if (car->grounded) airTime_ = 0.0f;
        wasGrounded_ = car->grounded;
    }
    if (!(hit || landed) || !RumbleSettings::On()) return;
    if (hit)
        Input::RumbleGamepads(0.9f, 0.6f, kHitSeconds);
    else
        Input::RumbleGamepads(strength, 0.3f * strength, kLandingSeconds);
}
