#pragma once
#include "engine/physics/Collider.h"

/// A capsule along one of the object's axes (`direction` 0 x, 1 y, 2 z); `height` is end to end.
class CapsuleCollider final : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};
