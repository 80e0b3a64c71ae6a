#pragma once
// The low-poly test cars for the alternative controllers, each on its own rigid body with the
// game's car meshes: the kinematic arcade `Car` on wheel sensors, the wheel-collider
// `CarController` and the always-forward `ArcadeCarController`. `at` is the car's origin and
// `yaw` its heading in degrees.
#include "engine/math/Math.h"

class ArcadeCarController;
class Car;
class CarController;
class Scene;

/// Height over the road at which a test car's origin rests on its wheels.
inline constexpr float kTestCarRideHeight = 0.6f;

Car& BuildTestCar(Scene& scene, Vector3 at, float yaw);
CarController& BuildWheelColliderCar(Scene& scene, Vector3 at, float yaw);
ArcadeCarController& BuildArcadeCar(Scene& scene, Vector3 at, float yaw);
