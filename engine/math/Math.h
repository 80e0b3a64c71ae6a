#pragma once
/// The engine's math: GLM types with the world's conventions. Left-handed axes, y up, z forward,
/// x right; angles in degrees in every API; Euler angles are applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Vec3 {
inline const Vector3 zero{0.0f, 0.0f, 0.0f};
inline const Vector3 one{1.0f, 1.0f, 1.0f};
inline const Vector3 up{0.0f, 1.0f, 0.0f};
inline const Vector3 down{0.0f, -1.0f, 0.0f};
inline const Vector3 right{1.0f, 0.0f, 0.0f};
inline const Vector3 left{-1.0f, 0.0f, 0.0f};
inline const Vector3 forward{0.0f, 0.0f, 1.0f};
inline const Vector3 back{0.0f, 0.0f, -1.0f};

/// Length 1, or zero when the vector is (nearly) zero.
Vector3 Normalized(const Vector3& v);
/// Unsigned angle in degrees between two directions.
float Angle(const Vector3& from, const Vector3& to);
/// Signed angle in degrees from `from` to `to` about `axis` (positive is clockwise seen along axis).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = INFINITY);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
}  // namespace Vec3

namespace Quat {
inline const Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};

/// Rotation from Euler angles in degrees: z first, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
/// Euler angles in degrees, each in [0, 360).
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose z axis looks along `forward` and whose y axis is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// Normalised linear interpolation, t clamped to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
/// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
}  // namespace Quat

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
/// Interpolation with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
/// Shortest difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Loops t into [0, length).
float Repeat(float t, float length);
float PingPong(float t, float length);
/// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
bool Approximately(float a, float b);
/// Critically damped spring towards target; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
/// Nearest integer, halves to even.
int RoundToInt(float v);
}  // namespace Mathf
