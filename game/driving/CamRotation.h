#pragma once
// Turntable view: horizontal swipes (or mouse drags) turn the object about its vertical axis.
#include "engine/core/Behaviour.h"

class CamRotation : public Behaviour {
public:
    /// Degrees per second per unit of swipe.
    float rotationSpeed = 200.0f;

protected:
    void Update() override;
};
