#pragma once
// The car's hit sounds: a few sources of which a free one plays at a volume set by the impact.
#include <vector>

#include "engine/core/Object.h"

class AudioSource;

// One hit sound and the loudest it may be played.
struct carHitSound {
    Ref<AudioSource> sound;
    float maxVolium = 0.5f;
};

class CollisonSound {
public:
    std::vector<carHitSound> sounds;

    /// Plays a random free entry; when the picked one is busy, the first free one instead.
    void PlaySound(float _carSpeed);
};
