#pragma once
// A flat arena for trying the cars: walls, obstacles, a spike strip, boost pickups, a money bag,
// a ramp, a small HUD and a chase camera. "testdrive" drives with the keyboard (PC mode; the
// on-screen buttons feed the same axes); "testdrive touch" drives with the on-screen controls
// only, with a picker for the three control schemes.
inline constexpr const char* kTestDriveScene = "testdrive";
inline constexpr const char* kTestDriveTouchScene = "testdrive touch";
inline constexpr int kTestDriveBuildIndex = 85;
inline constexpr int kTestDriveTouchBuildIndex = 86;

void RegisterTestDriveScene();
