/*
 * Starts one hit sound per call, louder for a faster impact but no louder than the entry's own
 * limit. A random entry is tried first, then the list in order.
 */
#include "game/driving/CollisonSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/util/Random.h"

namespace {
void Start(const carHitSound& entry, float volume) {
    entry.sound->volume = Mathf::Clamp(volume, 0.0f, entry.maxVolium);
    entry.sound->Play();
}
}  // namespace

void CollisonSound::PlaySound(float _carSpeed) {
    if (sounds.empty()) return;
    // Reaches the 0.75 ceiling at a speed of 3.
    const float volume = Mathf::Clamp(0.25f * _carSpeed, 0.15f, 0.75f);
    const carHitSound& picked =
        sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(sounds.size())))];
    if (!picked.sound->isPlaying()) {
        Start(picked, volume);
        return;
    }
    // When every source is busy the hit stays silent rather than cutting one off.
    for (const carHitSound& entry : sounds) {
        if (entry.sound->isPlaying()) continue;
        Start(entry, volume);
        Debug::Log("Spacial Played: " + entry.sound->gameObject().name);
        return;
    }
}
