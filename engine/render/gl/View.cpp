/*
 * Builds the matrices and six frustum planes that a pass needs from a pose and a projection.
 * ForCamera only supplies a perspective projection and hands over to FromPose, so both routes
 * share the z flip and the plane setup that SphereVisible relies on.
 */
#include "engine/render/gl/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

View View::FromPose(const Vector3& position, const Quaternion& rotation, const Matrix4x4& projection) {
    View v;
    Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
    Matrix4x4 flipZ = glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    // A point 5 units ahead has z = 5 in the pose's own space and -5 after the flip, as GL looks
    // down -z.
    v.view = flipZ * glm::inverse(pose);
    v.projection = projection;
    v.viewProjection = projection * v.view;
    v.position = position;
    // Rows of the combined matrix give the planes (Gribb and Hartmann).
    Matrix4x4 m = glm::transpose(v.viewProjection);
    v.planes[0] = m[3] + m[0];
    v.planes[1] = m[3] - m[0];
    v.planes[2] = m[3] + m[1];
    v.planes[3] = m[3] - m[1];
    v.planes[4] = m[3] + m[2];
    v.planes[5] = m[3] - m[2];
    // Unit normals make the plane test a true distance, comparable with a radius.
    for (Vector4& p : v.planes) p /= glm::length(Vector3(p));
    return v;
}

View View::ForCamera(const Camera& camera, float aspect) {
    Matrix4x4 projection =
        glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, camera.farClipPlane);
    return FromPose(camera.transform().position(), camera.transform().rotation(), projection);
}

bool View::SphereVisible(const Vector3& center, float radius) const {
    // Outside one plane is enough to reject; a sphere near a frustum corner may still pass.
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), center) + p.w < -radius) return false;
    return true;
}
