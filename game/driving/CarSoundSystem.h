#pragma once
// The car's two loops: the engine, whose pitch rises with speed and slide, and the tyre squeal,
// which fades in while drifting. Both play all the time; only volume and pitch change.
#include "engine/core/Behaviour.h"

class AudioSource;
class CarSystem;

class CarSoundSystem : public Behaviour {
public:
    Ref<CarSystem> car;
    float idleSound = 1.0f;
    float maxSound = 1.5f;
    float factor = 0.75f;
    float maxCarVolium = 0.6f;
    float minPitch = 0.925f;
    float maxPitch = 1.35f;
    float drift_factor = 0.75f;
    float drift_sound_factor = 0.5f;
    float maxVolium = 1.0f;
    Ref<AudioSource> CarSound;
    Ref<AudioSource> CarDriftSound;

protected:
    void Start() override;
    void Update() override;
};
