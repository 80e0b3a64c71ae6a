#pragma once
/// A view into the scene. Cameras draw in order of `depth`; each draws the objects whose layer is
/// in its culling mask. A camera that clears only depth draws on top of the ones before it.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    /// Bit n set: objects on layer n are drawn.
    int cullingMask = ~0;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Hex(0x314d79);

    bool Renders(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1) != 0; }

    /// The first active, enabled camera tagged "MainCamera" in the active scene, or null.
    static Camera* main();

    /// Width over height of the screen it draws to.
    static float aspect();
    /// World to the camera's own axes (x right, y up, z forward; left-handed like the world).
    Matrix4x4 worldToCameraMatrix() const;
    /// The point in screen pixels (origin bottom left); z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
};
