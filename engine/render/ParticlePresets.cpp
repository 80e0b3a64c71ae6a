/*
 * Fills the public fields of an emitter and starts nothing itself; the emitter reads the values
 * later, when it simulates and spawns. Each preset writes only the fields its look depends on, so
 * a field it leaves out keeps whatever the emitter already had, which on a new ParticleSystem is
 * the default.
 */
#include "engine/render/ParticlePresets.h"

#include "engine/render/ParticleSystem.h"

namespace ParticlePresets {
void Smoke(ParticleSystem& ps) {
    ps.looping = true;
    ps.rateOverTime = 28.0f;
    ps.startLifetime = {1.2f, 2.0f};
    ps.startSpeed = {0.4f, 1.4f};
    ps.startSize = {0.5f, 0.9f};
    ps.startColor = Color(0.86f, 0.86f, 0.88f, 0.55f);
    // Negative, so gravity pulls upwards at about 0.39 m/s^2 (0.04 * 9.81).
    ps.gravityModifier = -0.04f;
    ps.drag = 0.8f;
    ps.shape = ParticleShape::Cone;
    ps.shapeAngle = 35.0f;
    ps.shapeRadius = 0.2f;
    ps.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    ps.colorOverLifetime.colorKeys = {{Color::white, 0.0f}, {Color::white, 1.0f}};
    ps.colorOverLifetime.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.12f}, {0.0f, 1.0f}};
    ps.renderMode = ParticleRenderMode::Billboard;
    ps.additive = false;
}

void Sparks(ParticleSystem& ps) {
    ps.looping = false;
    ps.playOnAwake = false;
    ps.duration = 0.25f;
    ps.rateOverTime = 0.0f;
    // All 40 leave in the first simulated step, because time 0 falls in the cycle's opening
    // interval; with the rate at 0 nothing follows.
    ps.bursts = {{0.0f, 40}};
    ps.startLifetime = {0.25f, 0.6f};
    ps.startSpeed = {4.0f, 10.0f};
    ps.startSize = {0.05f, 0.1f};
    ps.startColor = Color(1.0f, 0.72f, 0.3f, 1.0f);
    ps.gravityModifier = 1.0f;
    ps.drag = 0.5f;
    ps.shape = ParticleShape::Sphere;
    ps.shapeRadius = 0.05f;
    ps.colorOverLifetime.colorKeys = {{Color::white, 0.0f}, {Color(1.0f, 0.4f, 0.1f), 1.0f}};
    ps.colorOverLifetime.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    ps.renderMode = ParticleRenderMode::Stretched;
    ps.lengthScale = 0.04f;
    ps.additive = true;
}

void SpeedLines(ParticleSystem& ps) {
    ps.looping = true;
    ps.rateOverTime = 0.0f;
    // Caps the live streaks however far the rate is raised: at a mean lifetime of 0.325 s the cap
    // is reached near 370 a second.
    ps.maxParticles = 120;
    ps.startLifetime = {0.25f, 0.4f};
    ps.startSpeed = {28.0f, 40.0f};
    ps.startSize = {0.03f, 0.05f};
    ps.startColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    ps.shape = ParticleShape::Cone;
    ps.shapeAngle = 4.0f;
    ps.shapeRadius = 7.0f;
    ps.colorOverLifetime.colorKeys = {{Color::white, 0.0f}, {Color::white, 1.0f}};
    ps.colorOverLifetime.alphaKeys = {{0.0f, 0.0f}, {1.0f, 0.3f}, {0.0f, 1.0f}};
    ps.renderMode = ParticleRenderMode::Stretched;
    ps.lengthScale = 0.08f;
    ps.additive = true;
}
}  // namespace ParticlePresets
