#pragma once
// Wind streaks past the camera once the car is fast: the emitter's rate grows from nothing at
// `fromSpeed` to `fullRate` at `fullSpeed` (units per second).
#include "engine/core/Behaviour.h"

class ParticleSystem;
class Rigidbody;

class SpeedLines : public Behaviour {
public:
    Ref<ParticleSystem> lines;
    Ref<Rigidbody> car;
    float fromSpeed = 20.0f;
    float fullSpeed = 34.0f;
    float fullRate = 90.0f;

protected:
    void Update() override;
};
