#pragma once
/// A wheel on a rigid body, modelled as a ray-cast suspension with a tyre: a ray from the
/// suspension top (`center` on the wheel's object) down the object's -y axis finds the ground;
/// a spring and damper carry the body; motor and brake torques and the tyre's grip push it at
/// the contact. The wheel itself has no collision shape. Forces are applied at every physics
/// step, before the bodies move. Units: metres, newtons, newton metres, degrees for steering.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

class Collider;
class PhysicsWorld;
class Rigidbody;

/// Grip as a share of the wheel load against slip: rising to the extremum, falling to the
/// asymptote and staying there; scaled by `stiffness`.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    float Evaluate(float slip) const;
};

struct JointSpring {
    /// Newtons per metre of compression beyond the target.
    float spring = 35000.0f;
    /// Newtons per metre per second of compression speed.
    float damper = 4500.0f;
    /// Rest point of the suspension: 0 fully extended, 1 fully compressed.
    float targetPosition = 0.5f;
};

struct WheelHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 forwardDir{0.0f};
    Vector3 sidewaysDir{0.0f};
    /// The suspension force, newtons.
    float force = 0.0f;
    /// Wheel spin against the road: 0 rolling, up to 1 spinning in place, -1 locked.
    float forwardSlip = 0.0f;
    /// Sideways slide angle in radians; positive when sliding to the wheel's right.
    float sidewaysSlip = 0.0f;
    Ref<Collider> collider;
};

class WheelCollider final : public Component {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    /// Travel of the suspension, metres.
    float suspensionDistance = 0.3f;
    float mass = 20.0f;
    /// Height above the contact at which the forces act.
    float forceAppPointDistance = 0.0f;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    int layerMask = Physics::DefaultRaycastLayers;

    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    /// Degrees about the object's y axis; positive steers right.
    float steerAngle = 0.0f;

    ~WheelCollider() override;

    bool isGrounded() const { return hit_.has_value(); }
    /// Revolutions per minute.
    float rpm() const;
    /// The wheel's centre and rotation (steering and roll), for placing a wheel model.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    /// The contact of the last step; false in the air.
    bool GetGroundHit(WheelHit& hit) const;
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        float length;
    };
    /// From the suspension top down the object's -y, the travel plus the radius long.
    Ray SuspensionRay() const;
    /// Takes the ground that the suspension ray found, if any.
    void Land(const std::optional<RaycastHit>& ground);
    /// Suspension and tyre forces of this step on the ground; `sharing` wheels of the body touch it.
    void Drive(Rigidbody& body, float dt, int sharing);
    /// The wheel turns freely: in the air, or on a body that forces do not move.
    void Coast(float dt);

    std::optional<WheelHit> hit_;
    float suspensionLength_ = 0.0f;
    float angularVelocity_ = 0.0f;
    float wheelSpin_ = 0.0f;
    float rollAngle_ = 0.0f;
    PhysicsWorld* world_ = nullptr;
};
