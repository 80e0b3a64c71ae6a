#pragma once
// The simplest follower: closes a fixed share of the distance every frame and looks at the target.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class CamFollow : public Behaviour {
public:
    Ref<Transform> target;
    Vector3 offset{0.0f, 5.0f, -10.0f};
    /// A share of the remaining distance per frame, not per second.
    float smoothSpeed = 0.125f;

protected:
    void LateUpdate() override;
};
