#pragma once
/// Ready settings for the common emitters; scenes adjust what they need afterwards.
class ParticleSystem;

namespace ParticlePresets {
/// Soft grey puffs that grow, rise a little and fade: tyre and exhaust smoke.
void Smoke(ParticleSystem& ps);
/// One burst of short bright streaks that fall: hits and scrapes. Does not loop or play on awake.
void Sparks(ParticleSystem& ps);
/// Thin bright streaks rushing along the emitter's forward axis from a wide disc (wind past a
/// fast camera); emits nothing until its rate is raised.
void SpeedLines(ParticleSystem& ps);
}  // namespace ParticlePresets
