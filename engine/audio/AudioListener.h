#pragma once
/// The global volume of everything the game plays, 0..1 (pausing the game sets it to 0).
class AudioListener {
public:
    static inline float volume = 1.0f;
};
