#pragma once
/// Low-poly meshes made in code, centred on the origin, in one vertex colour. Faces do not
/// share vertices, so every face keeps its own normal.
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace Primitives {
Mesh Box(const Vector3& size, const Color& color = Color::white);
/// Lies in the xz plane, facing up, split into `cells` x `cells` quads.
Mesh Plane(float width, float depth, int cells = 1, const Color& color = Color::white);
/// Stands on the y axis.
Mesh Cylinder(float radius, float height, int segments = 12, const Color& color = Color::white);
Mesh Sphere(float radius, int segments = 12, int rings = 8, const Color& color = Color::white);
}  // namespace Primitives
