#pragma once
// A money pickup: pays its amount into the money wallet once, when the car drives into it.
#include "engine/core/Behaviour.h"

class AudioSource;
class Money;
class ParticleSystem;

class MoneyCollectable : public Behaviour {
public:
    int moneyAmount = 0;
    Ref<ParticleSystem> Effect;
    Ref<AudioSource> CollectSound;
    /// Remove the pickup's parent object (with its siblings) instead of hiding the pickup.
    bool destroy = false;
    Ref<Money> money;
    bool collected = false;

    void Givemoney();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
