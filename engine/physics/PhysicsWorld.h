#pragma once
/// The rigid-body world of a `World`, on Bullet: install it once with
/// `world.AddSystem(std::make_unique<PhysicsWorld>())` before scenes load. Every fixed step it
/// takes the transforms that code moved, runs the wheels, moves the bodies one step of exactly
/// `dt` (no sub-steps), writes the bodies back to their transforms and then calls
/// `OnCollisionEnter` / `OnTriggerEnter` on the objects of every pair that began to touch,
/// ordered by the pair's colliders in the order they entered the world. The same scene and
/// inputs give the same motion bit for bit on the same build. Main thread only.
///
/// Which pairs report: a trigger reports any collider of a body (kinematic or not) entering it,
/// and a trigger on a body reports static colliders too; a moving body reports whatever it
/// touches. Two static colliders, or a kinematic body and a static collider, report nothing.
/// Events go to the behaviours on the body's object (for colliders under a body) or on the
/// collider's own object.
///
/// Colliders and bodies that are enabled or disabled count at once. Moved transforms and edited
/// shape fields are taken at every step and by the first query after a step or a frame start;
/// later edits in the same step reach queries at the next step.
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld final : public WorldSystem {
public:
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The physics world of the current `World`; null, with one logged error per world, if none.
    static PhysicsWorld* Get();

    void BeginFrame() override;
    void FixedStep(float dt) override;

    /// The nearest non-trigger collider on `layerMask` along the ray; `ignore`'s colliders are
    /// passed through (a body's own wheels and sensors).
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      int layerMask, const Rigidbody* ignore = nullptr);

    /// Kept up to date by the components as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    /// The body's centre of mass or mass distribution changed.
    void MassChanged(Rigidbody& body);
    /// A static collider's shape fields changed (Collider::Refresh).
    void Refresh(Collider& collider);
    /// Builds what components added or changed since the last step; bodies call it before
    /// they report their centre of mass and inertia.
    void BuildPending();

    int colliderCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
