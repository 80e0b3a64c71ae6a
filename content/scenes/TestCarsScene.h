#pragma once
// A flat yard for the alternative test cars: walls, a ramp, the three test cars side by side,
// an on-screen joystick, pedal and brake buttons and a chase camera on the wheel-collider car.
// The keys and the joystick drive the wheel-collider car and steer the others.
inline constexpr const char* kTestCarsScene = "testcars";
inline constexpr int kTestCarsBuildIndex = 87;

void RegisterTestCarsScene();
