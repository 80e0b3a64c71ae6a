#pragma once
#include "engine/physics/Collider.h"

/// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
};
