#pragma once
/// What `OnCollisionEnter` receives: the other side of a new contact. Valid during the call.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

struct ContactPoint {
    Vector3 point{0.0f};
    /// Points from the other collider towards this one.
    Vector3 normal{0.0f};
    /// Negative while the shapes overlap.
    float separation = 0.0f;
};

class Collision {
public:
    /// The other collider, and its body (empty when it is static).
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    /// The other side's velocity minus this side's, at the contact point, as they met.
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    /// The other collider's object, whose tag and layer tell what was hit.
    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};
