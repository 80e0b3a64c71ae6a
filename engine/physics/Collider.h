#pragma once
/// The base of the collision shapes. A collider on an object with a `Rigidbody` above it (on the
/// same object or an ancestor) moves with that body; without one it is static. Triggers report
/// `OnTriggerEnter` and block nothing; rays pass through them. The collider's object carries the
/// tag and layer that collisions and ray casts report. A collider on a body reads its shape fields
/// at every physics step. A static one reads them when it is enabled, after a move or scale
/// change of its object or an ancestor, after MarkModified of any mesh, and after `Refresh()`:
/// call that after changing a static collider's fields. Changes take effect at the next step.
/// Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class Mesh;
class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderSlot;
}

/// What a collider asks the physics world to build, in its object's axes before scaling.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh, Terrain };
    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    std::shared_ptr<const Mesh> mesh;
    unsigned long long meshVersion = 0;
    bool convex = false;
    // A terrain's grid (its cell size is `radius`, its first point `center`).
    int columns = 0;
    int rows = 0;
    std::shared_ptr<const std::vector<float>> heights;

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;

    ~Collider() override;
    /// The enabled rigidbody nearest above this collider (its own object first), or null.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;
    /// Have the physics read the shape fields again at the next step.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderSlot* slot_ = nullptr;
};
