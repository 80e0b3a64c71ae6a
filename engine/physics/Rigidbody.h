#pragma once
/// A rigid body: the object moves under forces, gravity and contacts, and its `Transform`
/// follows after every physics step. Colliders on its object and below (down to the next body)
/// make up its shape. Moving the transform in code teleports the body. Units: kilograms,
/// metres, seconds, radians per second for angular velocity; vectors in world axes unless a
/// name says "Relative". Public fields are read at every physics step. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class GameObject;
class PhysicsWorld;
namespace physics_detail {
struct BodySlot;
}

enum class ForceMode {
    Force,           ///< newtons, applied over the next step; divided by the mass
    Acceleration,    ///< metres per second squared over the next step; ignores the mass
    Impulse,         ///< newton seconds, at once; divided by the mass
    VelocityChange,  ///< metres per second, at once; ignores the mass
};

class Rigidbody final : public Component {
public:
    float mass = 1.0f;
    /// Linear and angular damping per second.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by code (MovePosition, the transform); pushes moving bodies, is never pushed.
    bool isKinematic = false;

    ~Rigidbody() override;

    /// The enabled body nearest above an object (the object's own first), or null.
    static Rigidbody* FindAbove(const GameObject& object);

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& w);

    /// In the object's axes relative to its origin; by default the middle of the colliders.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    /// Back to the middle of the colliders.
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    /// Principal moments of inertia about the centre of mass, in the body's axes.
    Vector3 inertiaTensor() const;

    Vector3 position() const;
    Quaternion rotation() const;
    /// The velocity of the body at a point in world space, spin included.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A force at a world point: the force, plus the torque it makes about the centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    /// Moves the body there at the next step: a kinematic body sweeps there (pushing what is in
    /// the way); a moving body is placed there with its velocity kept.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const { return sleeping_; }
    void WakeUp() { wakeRequested_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void BuildPending() const;

    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    Vector3 centerOfMass_{0.0f};
    bool customCenterOfMass_ = false;
    Vector3 inertia_{1.0f};
    bool sleeping_ = false;
    bool wakeRequested_ = false;

    // Accumulated until the next step: linear acceleration and velocity change, torque and
    // angular impulse (turned into spin by the inertia then), angular acceleration and change.
    Vector3 acceleration_{0.0f};
    Vector3 deltaVelocity_{0.0f};
    Vector3 torque_{0.0f};
    Vector3 angularImpulse_{0.0f};
    Vector3 angularAcceleration_{0.0f};
    Vector3 deltaAngularVelocity_{0.0f};

    bool hasTargetPosition_ = false;
    bool hasTargetRotation_ = false;
    Vector3 targetPosition_{0.0f};
    Quaternion targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};

    PhysicsWorld* world_ = nullptr;
    physics_detail::BodySlot* slot_ = nullptr;
};
