#pragma once
// Rumbles a connected gamepad when the driven car hits a wall or an obstacle hard enough to sound
// and when it lands from a jump, unless the rumble setting is off. It watches the car and starts
// nothing itself.
#include "engine/core/Behaviour.h"

class ActiveCar;

class CarRumble : public Behaviour {
public:
    Ref<ActiveCar> activeCar;
    /// Seconds in the air below which touching down is not a landing (bumps and kerbs).
    float minAirTime = 0.35f;
    /// Air time at which a landing rumbles at full strength.
    float fullAirTime = 1.5f;

protected:
    void FixedUpdate() override;

private:
    bool wasHitting_ = false;
    bool wasGrounded_ = true;
    float airTime_ = 0.0f;
};
