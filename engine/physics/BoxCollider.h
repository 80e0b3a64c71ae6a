#pragma once
#include "engine/physics/Collider.h"

/// A box of edge lengths `size` around `center`, both in the object's axes.
class BoxCollider final : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};
