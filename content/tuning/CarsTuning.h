#pragma once
// The two cars: how they drive and how they look. The first is a light, grippy hatchback; the
// second a heavier, faster coupe with less grip that slides sooner and further. Lengths in
// metres, masses in kilograms, colours as 0xRRGGBB.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

enum class CarBodyStyle { Hatchback, Coupe };

struct CarTuning {
    /// The car's object name, which the garage stores under "last_car_selected".
    std::string name;
    std::string healthKey;

    // Body and handling.
    float mass = 1100.0f;
    /// Linear damping per second: with the drive it sets the top speed.
    float drag = 0.4f;
    /// Yaw damping per second: with the steering torque it sets the turn rate.
    float angularDrag = 3.6f;
    Vector3 centerOfMass{0.0f, -0.25f, 0.0f};
    float acceleration = 25.0f;
    /// Normalises the forward speed for the turning curve, the hand brake and the speedometer;
    /// the top speed is about twice this.
    float maxSpeed = 20.0f;
    /// km/h shown at a forward speed of `maxSpeed` (3.6 times it reads true km/h).
    float speedFactor = 72.0f;
    /// Sideways grip: how fast a slide is bled off, per second.
    float grip = 2.0f;
    /// Sideways speed (m/s) above which a grounded car counts as drifting and earns drift money;
    /// a fifth of the top speed, so a committed slide through a bend pays.
    float driftSideSpeed = 5.0f;
    float steerStrength = 15.0f;
    /// Steering factor over the normalised forward speed (0 standing, 1 at `maxSpeed`, about 2
    /// at the top speed).
    std::vector<std::pair<float, float>> turningCurve;
    float boostUsage = 0.5f;
    float maxBoostEffect = 1.35f;
    float springStiffness = 20000.0f;
    float damperStiffness = 2000.0f;

    // Shape.
    CarBodyStyle style = CarBodyStyle::Hatchback;
    float length = 3.9f;
    float width = 1.7f;
    float wheelBase = 2.45f;
    float track = 1.55f;
    float wheelWidth = 0.26f;
    uint32_t paint = 0xe2412f;
    uint32_t trim = 0x24272d;
    uint32_t glass = 0x9fd3f0;
    uint32_t rim = 0xc9ccd1;

    bool operator==(const CarTuning&) const = default;
};

namespace CarsTuning {
/// Both cars, in the order of the car front's list ("Car 1", "Car 2").
const std::array<CarTuning, 2>& Cars();
}  // namespace CarsTuning
