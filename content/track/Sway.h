#pragma once
// A slow sway about the object's base, as wind moves trees: a few degrees, each tree on its own
// phase so a row of them does not move as one.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class Sway : public Behaviour {
public:
    float degrees = 2.5f;
    float period = 3.2f;

protected:
    void Start() override;
    void Update() override;

private:
    Quaternion rest_{1.0f, 0.0f, 0.0f, 0.0f};
    float phase_ = 0.0f;
};
