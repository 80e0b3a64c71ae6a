#pragma once
/// The global volume of everything the game plays, 0..1 (pausing the game sets it to 0).
#include "engine/core/StaticState.h"

class AudioListener {
public:
    static inline float volume = 1.0f;
};

inline const bool kAudioListenerResets = StaticState::Register([] { AudioListener::volume = 1.0f; });
