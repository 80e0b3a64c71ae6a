/*
 * Implements the vector, rotation and scalar helpers on top of GLM, taking and returning degrees
 * and using radians inside. The functions keep no state of their own: SmoothDamp carries motion
 * from call to call through the caller's velocity. The rotation helpers build on one another, with
 * RotateTowards measuring by Angle and moving by Slerp, and ToEuler undoing the order in which
 * Euler composes.
 */
#include "engine/math/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace {
// Element of a rotation matrix by row and column (glm stores columns first).
float At(const glm::mat3& m, int row, int col) {
    return m[col][row];
}

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 becomes 270 after the addition. A tiny negative value can round
    // up to exactly 360 there, which the last test brings back to 0.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

namespace Vec3 {
Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : zero;
}

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    float d = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    float s = glm::dot(axis, glm::cross(from, to));
    // The cross product's side of the axis picks the sign; a zero result, as for opposite vectors,
    // counts as positive.
    return s < 0.0f ? -angle : angle;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    float sq = glm::dot(n, n);
    if (sq < Mathf::Epsilon) return v;
    // Dividing by the squared length means n need not be unit length: (1, 2, 0) with n = (0, 2, 0)
    // gives (1, 0, 0).
    return v - n * (glm::dot(v, n) / sq);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float dist = glm::length(d);
    // The zero test matters for a negative maxDelta, where the first test fails and the step would
    // divide by zero.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

// Each axis runs its own spring, so maxSpeed applies per component and not to the vector's length.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}
}  // namespace Vec3

namespace Quat {
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}

Quaternion Euler(float x, float y, float z) {
    // The rightmost factor acts first. ToEuler's matrix formulas depend on this order, so the two
    // must change together.
    return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}

Quaternion Euler(const Vector3& d) {
    return Euler(d.x, d.y, d.z);
}

Vector3 ToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz, so R[1][2] = -sin(x), R[0][2] / R[2][2] give y and R[1][0] / R[1][1] give z.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Clamped because rounding could take the sine outside asin's range.
    float sx = std::clamp(-At(m, 1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(At(m, 0, 2), At(m, 2, 2));
        z = std::atan2(At(m, 1, 0), At(m, 1, 1));
    } else {
        // Gimbal lock: only y - z (or y + z) is defined; put it all in y.
        y = std::atan2(-At(m, 2, 0), At(m, 0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec3::Normalized(forward);
    if (glm::length(f) == 0.0f) return identity;
    // In this order the cross product of y and z gives x, which keeps the basis a proper rotation
    // that quat_cast can convert.
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: any right axis perpendicular to f will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? Vec3::right : Vec3::forward, f);
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
    float d = glm::dot(a, b);
    if (d > 0.999999f) return identity;
    // Opposite directions have no unique rotation axis, so take one perpendicular to a, using up
    // when a lies along right.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vec3::right, a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
        return AngleAxis(180.0f, axis);
    }
    return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter arc.
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal. The cutoff below reports angles under roughly
    // 0.16 degrees as 0, so RotateTowards then returns its target directly.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the whole angle: 30 out of 90 degrees gives t = 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
}  // namespace Quat

namespace Mathf {
float InverseLerp(float a, float b, float v) {
    // Also works when a is larger than b: 10, 0 and 7.5 give 0.25.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the doubled range back on itself: with length 3, t = 4 gives 3 - 1 = 2.
    return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 this is 20; from 10 to 350 it is 340, which the next line turns into -20.
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aiming at current + delta takes the short way round: 350 towards 10 by 5 gives 355. The
    // result is not wrapped to 360.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and the Epsilon term
    // lets two zeros compare equal.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. The working target moves to match, while original
    // keeps the real one for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the real target on the side it was approaching, so the result
    // stops there instead of oscillating.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / deltaTime;
    }
    return out;
}

int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
}  // namespace Mathf
