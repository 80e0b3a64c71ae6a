/*
 * Moves, ages, removes and spawns particles. Simulate first advances the existing particles and
 * drops the expired ones, then, while emitting, fires bursts and turns the rate into whole
 * particles, both through Spawn. emitting_ covers the time in which a cycle makes particles, while
 * playing_ lasts until the last of them has died, unless Stop ends both. Play and Emit ask for
 * updates again, since Update switches them off once the system is idle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kGravity = 9.81f;
}

unsigned ParticleSystem::NextSeed() {
    // Each system its own fixed sequence: runs repeat, and the game's random numbers stay untouched.
    static unsigned counter = 0;
    return 0x9e3779b9u * ++counter;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime);
    // Idle until played or emitted again: most of a track's emitters wait for a pickup.
    if (!emitting_ && particles_.empty()) SetUpdateWanted(false);
}

void ParticleSystem::Play() {
    SetUpdateWanted(true);
    if (playing_) return;
    playing_ = emitting_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    // Starting from the current place keeps the first step from spreading particles along a path
    // travelled before Play.
    lastEmitterPosition_ = simulationSpace == SimulationSpace::World ? transform().position() : Vec3::zero;
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    SetUpdateWanted(true);
    Vector3 at = simulationSpace == SimulationSpace::World ? transform().position() : Vec3::zero;
    for (int i = 0; i < count; ++i) Spawn(at, 0.0f);
}

float ParticleSystem::Pick(const MinMax& range) {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return range.min + (range.max - range.min) * d(rng_);
}

void ParticleSystem::Spawn(const Vector3& emitterPosition, float ageOffset) {
    // A full system drops the new particle instead of replacing an old one.
    if (particleCount() >= maxParticles) return;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 dir, offset;
    if (shape == ParticleShape::Sphere) {
        // Redrawing points outside the unit ball keeps directions even, where a cube would favour
        // its corners; the lower bound keeps normalize away from zero length.
        do dir = {unit(rng_), unit(rng_), unit(rng_)};
        while (glm::dot(dir, dir) > 1.0f || glm::dot(dir, dir) < 1e-4f);
        dir = glm::normalize(dir);
        offset = dir * shapeRadius;
    } else {
        // A point in the base disc, leaning outwards by its distance from the centre.
        float a = Mathf::PI * unit(rng_), r = std::sqrt(Pick({0.0f, 1.0f}));
        // The square root spreads points evenly over the disc: a quarter of them get r below 0.5,
        // matching that circle's quarter of the area.
        Vector3 radial{std::cos(a) * r, std::sin(a) * r, 0.0f};
        offset = radial * shapeRadius;
        float lean = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
        dir = glm::normalize(Vec3::forward + radial * lean);
    }
    Particle p;
    if (simulationSpace == SimulationSpace::World) {
        Quaternion q = transform().rotation();
        p.position = emitterPosition + q * offset;
        dir = q * dir;
    } else {
        p.position = offset;
    }
    p.velocity = dir * Pick(startSpeed);
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    p.size = Pick(startSize);
    p.color = startColor;
    p.age = 0.0f;
    particles_.push_back(p);
    if (ageOffset > 0.0f) {
        particles_.back().position += particles_.back().velocity * ageOffset;
        particles_.back().age = ageOffset;
    }
}

// The half-open interval fires a burst on the border of two steps once, and a burst timed at or
// after the duration never fires.
void ParticleSystem::FireBursts(float from, float to, const Vector3& at) {
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to)
            for (int i = 0; i < b.count; ++i) Spawn(at, 0.0f);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Most of a track's emitters sit idle; they cost a test, not a pass over their state.
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        return;
    }
    Vector3 gravity = Vec3::down * (kGravity * gravityModifier);
    if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
    // Clamped at 0 so that strong drag over a long step stops a particle instead of reversing it.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        Vector3 now = simulationSpace == SimulationSpace::World ? transform().position() : Vec3::zero;
        float cycle = std::max(duration, 1e-3f);
        float end = time_ + dt;
        FireBursts(time_, std::min(end, cycle), now);
        // Spread this frame's particles along the emitter's path, each aged by when it left.
        emitDebt_ += rateOverTime * dt;
        // Fractions carry over: at 28 a second and steps of 0.016 s the debt runs 0.448, 0.896,
        // 1.344, which emits one and keeps 0.344.
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            // With n = 2, t is 0.5 then 1: the first starts halfway along the path, aged dt / 2,
            // the second at the emitter with age 0.
            float t = (static_cast<float>(i) + 1.0f) / static_cast<float>(n);
            Spawn(glm::mix(lastEmitterPosition_, now, t), (1.0f - t) * dt);
        }
        lastEmitterPosition_ = now;
        if (end >= cycle && looping) {
            // A 5 s cycle reaching 5.01 goes on at 0.01, and the bursts of those first 0.01 s fire
            // in this same step.
            end = std::fmod(end, cycle);
            FireBursts(0.0f, end, now);
        } else if (end >= cycle) {
            emitting_ = false;
            end = cycle;
        }
        time_ = end;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}
