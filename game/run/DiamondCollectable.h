#pragma once
// A diamond pickup: pays its amount into the diamond wallet once, when the car drives into it.
#include "engine/core/Behaviour.h"

class AudioSource;
class Diamond;
class ParticleSystem;

class DiamondCollectable : public Behaviour {
public:
    int DiamondAmount = 0;
    Ref<ParticleSystem> Effect;
    Ref<AudioSource> CollectSound;
    /// Remove the pickup's parent object (with its siblings) instead of hiding the pickup.
    bool destroy = false;
    Ref<Diamond> diamond;
    bool collected = false;

    void GiveDiamond();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
