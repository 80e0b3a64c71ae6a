#pragma once
// Chase camera whose world offset stretches with speed and swings aside while reversing.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class Rigidbody;

class SimpleCarCamera : public Behaviour {
public:
    Ref<Transform> target;
    float smoothSpeed = 5.0f;
    Vector3 followOffset{0.0f, 2.5f, -6.8f};
    float driftOffsetMultiplier = 1.5f;
    float reverseAngle = 10.0f;
    Ref<Rigidbody> targetRb;
    Vector3 currentOffset{0.0f};

protected:
    void Start() override;
    void LateUpdate() override;
};
