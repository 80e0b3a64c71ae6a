#pragma once
/// A camera's (or the light's) matrices in GL's clip space, and the frustum test. The world and
/// the cameras are left-handed; the z flip to GL's right-handed view space happens here only.
#include "engine/math/Math.h"

class Camera;

struct View {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Matrix4x4 viewProjection{1.0f};
    Vector3 position{0.0f};
    /// Frustum planes (xyz normal pointing inside, w offset).
    Vector4 planes[6];

    static View ForCamera(const Camera& camera, float aspect);
    /// A view from a left-handed pose (position, rotation) with any projection.
    static View FromPose(const Vector3& position, const Quaternion& rotation, const Matrix4x4& projection);
    bool SphereVisible(const Vector3& center, float radius) const;
};
