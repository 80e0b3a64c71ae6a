#pragma once
// Low-poly car meshes made in code, in the car's axes (x right, y up, z forward), with the
// ride height's origin: the springs' ray points sit at y = 0, the wheel centres below it.
#include "content/tuning/CarsTuning.h"
#include "engine/render/Mesh.h"

namespace CarMeshes {
/// Vertical offset of the wheel centres from the car's origin at rest.
inline constexpr float kWheelDrop = -0.285f;

/// Chassis, cabin with glass, roof, bumpers; a spoiler on the coupe. Vertex-coloured.
Mesh Body(const CarTuning& car);
/// Head and tail lights, drawn with a glowing material.
Mesh Lights(const CarTuning& car);
/// A tyre with a rim and a spoke bar (so the spin shows), its axle along x.
Mesh Wheel(const CarTuning& car, float radius);
}  // namespace CarMeshes
