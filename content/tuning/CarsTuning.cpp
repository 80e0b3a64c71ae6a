/*
 * Supplies the two cars' settings, each written as changes to the CarTuning defaults. The position
 * in the list matters: other code takes the second car by index and derives a car's number from
 * its place.
 */
#include "content/tuning/CarsTuning.h"

namespace {
CarTuning FirstCar() {
    CarTuning t;
    t.name = "Car 1";
    t.healthKey = "-car1_-health";
    // Zero at standstill, so a parked car gets no steering; the factor peaks at a quarter of
    // maxSpeed (5 m/s here) and then eases off.
    t.turningCurve = {{0.0f, 0.0f}, {0.25f, 0.32f}, {0.75f, 0.26f}, {1.5f, 0.2f}, {2.2f, 0.17f}};
    return t;
}

CarTuning SecondCar() {
    CarTuning t;
    t.name = "Car 2";
    t.healthKey = "-car2_-health";
    t.mass = 1450.0f;
    t.drag = 0.38f;
    t.angularDrag = 3.2f;
    t.centerOfMass = {0.0f, -0.2f, -0.1f};
    t.acceleration = 27.0f;
    t.maxSpeed = 22.0f;
    // 3.6 x 22, so it has to change together with maxSpeed to keep the speedometer true.
    t.speedFactor = 79.2f;
    t.grip = 1.5f;
    t.turningCurve = {{0.0f, 0.0f}, {0.25f, 0.3f}, {0.75f, 0.25f}, {1.5f, 0.19f}, {2.2f, 0.16f}};
    t.boostUsage = 0.4f;
    t.maxBoostEffect = 1.4f;
    t.springStiffness = 24000.0f;
    t.damperStiffness = 2600.0f;
    t.style = CarBodyStyle::Coupe;
    t.length = 4.4f;
    t.width = 1.85f;
    t.wheelBase = 2.7f;
    t.track = 1.65f;
    t.wheelWidth = 0.3f;
    t.paint = 0x2f6fe0;
    t.trim = 0x1b1d22;
    t.glass = 0x7fb8dc;
    t.rim = 0xf0c23a;
    return t;
}
}  // namespace

namespace CarsTuning {
const std::array<CarTuning, 2>& Cars() {
    static const std::array<CarTuning, 2> cars{FirstCar(), SecondCar()};
    return cars;
}
}  // namespace CarsTuning
