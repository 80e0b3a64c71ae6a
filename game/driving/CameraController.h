#pragma once
// Follows the car at a fixed world offset and height, turning smoothly towards it.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class CameraController : public Behaviour {
public:
    Ref<Transform> carTransform;
    Vector3 offset{0.0f, 5.0f, -10.0f};
    float rotationSpeed = 5.0f;
    float height = 5.0f;
    float smoothSpeed = 0.125f;
    Vector3 desiredPosition{0.0f};
    Vector3 smoothedPosition{0.0f};

protected:
    void Start() override;
    void LateUpdate() override;
};
