#pragma once
// Private to engine/physics: conversions between the engine's math and Bullet's. Both use the
// same coordinates; only the picture of "clockwise" differs, so nothing is mirrored.
#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace physics_detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 ToVec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion ToQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A placement without scale: rotate, then translate.
struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    Pose Inverse() const {
        Quaternion inv = glm::inverse(rotation);
        return {inv * -position, inv};
    }
    btTransform bt() const { return btTransform(ToBt(rotation), ToBt(position)); }

    static Pose Offset(const Vector3& p) { return {p, Quat::identity}; }
    static Pose Of(const btTransform& t) { return {ToVec(t.getOrigin()), ToQuat(t.getRotation())}; }
    static Pose Of(const Transform& t) { return {t.position(), t.rotation()}; }
};

}  // namespace physics_detail
