#pragma once
// Ground sensor of a test car's wheel: a short ray straight down from the sensor's position.
#include "engine/core/Behaviour.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class Wheel : public Behaviour {
public:
    bool WheelGrounded = false;
    float raycastDistance = 0.075f;
    LayerMask groundLayer;
    RaycastHit hit;

protected:
    void Update() override;
};
