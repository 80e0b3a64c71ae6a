#pragma once
// Drives the player's car along the track pieces' centre lines with the controls a player has:
// the keyboard axes in PC mode, otherwise the pedal and brake buttons and the on-screen steering
// wheel. It takes the bends fast enough to slide through them, holds the slide on the line,
// lines up straight for jumps and lets go once the run is over. The player's stored steering
// choice, which it changes to take the wheel, is given back when it leaves.
#include <string>

#include "content/autopilot/DrivingLine.h"
#include "engine/core/Behaviour.h"

class ActiveCar;
class CarSystem;

class Autopilot : public Behaviour {
public:
    Ref<ActiveCar> activeCar;
    /// Speed aimed for, metres per second: fast enough that the bends are slides.
    float cruiseSpeed = 32.0f;
    /// Speed for a jump ahead: enough to clear the gap, slow enough to land on the slope.
    float jumpSpeed = 24.0f;
    /// Look ahead this far, plus `lookAheadPerSpeed` seconds of travel, for the point to aim at.
    float lookAhead = 8.0f;
    float lookAheadPerSpeed = 0.7f;
    /// Heading error (degrees) that asks for full steering, and the yaw-rate damping.
    float fullSteerError = 30.0f;
    float yawDamping = 0.35f;
    /// Sine of the largest slide angle it asks for.
    float maxSlip = 0.6f;

    /// True when the program runs with the autopilot (AppSettings "autopilot" is "1").
    static bool Enabled();
    /// Puts an autopilot on the car front when enabled.
    static void AddIfEnabled(ActiveCar& front);

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct Command {
        float throttle = 0.0f;
        float steer = 0.0f;
    };
    Command Decide(const CarSystem& car);
    float SpeedAhead(float speed) const;
    void Apply(CarSystem& car, const Command& command);
    void PressThrottle(CarSystem& car, float throttle);
    void PressSteering(CarSystem& car, float steer);
    void Release(CarSystem& car);

    DrivingLine line_;
    float along_ = 0.0f;
    bool released_ = false;
    /// The stored steering choice before the wheel was taken, under its key; -1 while untouched.
    int playerControls_ = -1;
    std::string controlsKey_;
};
