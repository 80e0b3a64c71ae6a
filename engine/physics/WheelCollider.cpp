/*
 * Models a wheel as a suspension ray with tyre forces at its contact. SuspensionRay describes the
 * ray to cast, and Land turns the result into a contact and a spring length. Drive then pushes the
 * body from that contact, so it needs a Land that found ground; Coast only turns the wheel and
 * works without one. Spin and roll carry over from step to step, and GetWorldPose reads the same
 * spring length and roll angle.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Slower than this, slip ratios would divide by almost nothing.
constexpr float kSlowSpeed = 0.5f;
// Share of a free wheel's spin lost per second.
constexpr float kFreeSpinDamping = 0.25f;

float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

// The effective inverse mass of the body at a point along a direction.
float InverseMassAlong(const Rigidbody& body, const Vector3& point, const Vector3& dir) {
    const Vector3 arm = glm::cross(point - body.worldCenterOfMass(), dir);
    const Quaternion r = body.rotation();
    // The arm is turned into the body's axes, where the inertia is given per axis; an axis of zero
    // inertia adds nothing instead of dividing by zero.
    const Vector3 local = glm::inverse(r) * arm;
    const Vector3 inertia = body.inertiaTensor();
    float angular = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (inertia[i] > 0.0f) angular += local[i] * local[i] / inertia[i];
    return 1.0f / std::max(body.mass, 1e-6f) + angular;
}
}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    float value = asymptoteValue;
    // With the default sideways curve, slip 0.1 gives 0.5 on the rise and slip 0.35, halfway down
    // the fall, gives 0.875. The strict comparisons also keep both divisors above zero, even when
    // the two slips are equal.
    if (s < extremumSlip)
        value = extremumValue * s / extremumSlip;
    else if (s < asymptoteSlip)
        value =
            Mathf::Lerp(extremumValue, asymptoteValue, (s - extremumSlip) / (asymptoteSlip - extremumSlip));
    return value * stiffness;
}

WheelCollider::~WheelCollider() {
    if (world_) world_->Remove(*this);
}

void WheelCollider::OnEnable() {
    // Starts fully extended, so a pose read before the first Land shows the wheel at the bottom of
    // its travel.
    suspensionLength_ = suspensionDistance;
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->Add(*this);
}

void WheelCollider::OnDisable() {
    if (world_) world_->Remove(*this);
    hit_.reset();
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    return Rigidbody::FindAbove(gameObject());
}

float WheelCollider::rpm() const {
    return angularVelocity_ * 60.0f / (2.0f * Mathf::PI);
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    position = t.TransformPoint(center) - t.up() * suspensionLength_;
    // The rightmost turn acts first: the wheel rolls about its axle, then steers, then follows the
    // object. Swapping the first two would tilt the axle as the wheel rolls.
    rotation =
        t.rotation() * Quat::AngleAxis(steerAngle, Vec3::up) * Quat::AngleAxis(rollAngle_, Vec3::right);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!hit_) return false;
    hit = *hit_;
    return true;
}

WheelCollider::Ray WheelCollider::SuspensionRay() const {
    const Transform& t = transform();
    return {t.TransformPoint(center), -t.up(), suspensionDistance + radius};
}

void WheelCollider::Land(const std::optional<RaycastHit>& ground) {
    if (!ground) {
        hit_.reset();
        suspensionLength_ = suspensionDistance;
        return;
    }
    // With radius 0.5 and travel 0.3, ground at 0.65 leaves a length of 0.15. Ground nearer than
    // the radius counts as full compression.
    suspensionLength_ = Mathf::Clamp(ground->distance - radius, 0.0f, suspensionDistance);
    // A fresh contact has zero directions, slips and force until Drive fills them in.
    WheelHit h;
    h.point = ground->point;
    h.normal = ground->normal;
    h.collider = ground->collider;
    hit_ = h;
}

void WheelCollider::Drive(Rigidbody& body, float dt, int sharing) {
    WheelHit& h = *hit_;
    const Transform& t = transform();
    const Vector3 up = t.up();
    Vector3 groundVelocity(0.0f);
    // Slip is measured against the ground's own motion, so a wheel at rest on a moving body does
    // not count as sliding.
    if (Rigidbody* ground = h.collider ? h.collider->attachedRigidbody() : nullptr)
        groundVelocity = ground->GetPointVelocity(h.point);
    const Vector3 slide = body.GetPointVelocity(h.point) - groundVelocity;

    // The spring pushes from the target point of its travel; it never pulls the body down.
    const float compression = suspensionDistance - suspensionLength_;
    // With the default spring and travel, a compression of 0.2 is 0.05 past the target and gives
    // 1750 N; sinking at 0.1 m/s adds 450 N from the damper.
    const float load = std::max(
        0.0f, suspensionSpring.spring * (compression - suspensionSpring.targetPosition * suspensionDistance) -
                  suspensionSpring.damper * glm::dot(slide, up));

    const Quaternion heading = t.rotation() * Quat::AngleAxis(steerAngle, Vec3::up);
    h.forwardDir = Vec3::Normalized(Vec3::ProjectOnPlane(heading * Vec3::forward, h.normal));
    h.sidewaysDir = Vec3::Normalized(glm::cross(h.normal, h.forwardDir));
    const float vf = glm::dot(slide, h.forwardDir);
    const float vs = glm::dot(slide, h.sidewaysDir);
    const float share = static_cast<float>(std::max(sharing, 1));

    // Sideways: the curve's grip, but never more than stops the slide within this step.
    h.sidewaysSlip = std::atan2(vs, std::max(std::abs(vf), kSlowSpeed));
    // This is the force that cancels the slide in one step, split among the wheels so that
    // together they do not overshoot. At 0.1 m/s, an inverse mass of 1/1200, a step of 0.02 s and
    // four wheels, it is 1500 N each.
    const float stopSideways = std::abs(vs) / (InverseMassAlong(body, h.point, h.sidewaysDir) * dt * share);
    const float lateral =
        -Sign(vs) * std::min(sidewaysFriction.Evaluate(h.sidewaysSlip) * load, stopSideways);

    // Along the wheel: motor and brake, within the tyre's grip; the brake never reverses it.
    const float grip = forwardFriction.extremumValue * forwardFriction.stiffness * load;
    const float drive = motorTorque / radius;
    const float stopForward = std::abs(vf) / (InverseMassAlong(body, h.point, h.forwardDir) * dt * share);
    const float brake = -Sign(vf) * std::min(std::max(brakeTorque, 0.0f) / radius, stopForward);
    // The limit is the forward curve's peak whatever the slip, so the curve's falling part does
    // not shape this force.
    const float longitudinal = Mathf::Clamp(drive + brake, -grip, grip);

    // Drive beyond the grip spins the wheel up; a brake beyond it locks the wheel.
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
    // wheelSpin_ is the turning speed beyond rolling. With radius 0.5 and mass 20 the inertia is
    // 2.5, so 1000 N beyond the grip adds 4 rad/s in 0.02 s. Within the grip, the road draws the
    // surplus back to zero.
    if (std::abs(drive) > grip)
        wheelSpin_ += Sign(drive) * (std::abs(drive) - grip) * radius / inertia * dt;
    else
        wheelSpin_ = Mathf::MoveTowards(wheelSpin_, 0.0f, grip * radius / inertia * dt);
    const bool locked = brakeTorque / radius > grip + std::abs(drive);
    angularVelocity_ = locked ? 0.0f : vf / radius + wheelSpin_;
    const float rim = angularVelocity_ * radius;
    // Dividing by the larger speed bounds the ratio: a rim at 12.5 over a road at 10 gives 0.2.
    // The floor keeps it finite near standstill.
    h.forwardSlip = (rim - vf) / std::max({std::abs(vf), std::abs(rim), kSlowSpeed});
    h.force = load;

    body.AddForceAtPosition(up * load + h.forwardDir * longitudinal + h.sidewaysDir * lateral,
                            h.point + up * forceAppPointDistance, ForceMode::Force);
    rollAngle_ = Mathf::Repeat(rollAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
}

void WheelCollider::Coast(float dt) {
    const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
    // The surplus only has meaning against a road, so it is dropped here, and the next contact
    // starts from rolling speed.
    wheelSpin_ = 0.0f;
    angularVelocity_ += motorTorque / inertia * dt;
    angularVelocity_ = Mathf::MoveTowards(angularVelocity_, 0.0f, std::max(brakeTorque, 0.0f) / inertia * dt);
    // The lower bound keeps a very long step from reversing the spin.
    angularVelocity_ *= std::max(0.0f, 1.0f - kFreeSpinDamping * dt);
    if (hit_) hit_->forwardSlip = hit_->sidewaysSlip = 0.0f;
    rollAngle_ = Mathf::Repeat(rollAngle_ + angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
}
