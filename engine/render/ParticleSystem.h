#pragma once
/// A particle emitter simulated on the CPU in the per-frame update, on game time, so its state
/// (playing, emitting, particle count) is the same with or without a renderer.
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Curves.h"
#include "engine/math/Math.h"

/// A value picked at random between two ends for each new particle.
struct MinMax {
    float min = 0.0f, max = 0.0f;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    /// Seconds after the cycle starts.
    float time = 0.0f;
    int count = 10;
};

enum class ParticleShape { Cone, Sphere };
enum class SimulationSpace { World, Local };
enum class ParticleRenderMode { Billboard, Stretched };

struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white;
};

class ParticleSystem : public Behaviour {
public:
    // Cycle
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    // New particles
    MinMax startLifetime{1.5f};
    MinMax startSpeed{2.0f};
    MinMax startSize{0.5f};
    Color startColor = Color::white;
    int maxParticles = 500;
    // Motion: gravity is 9.81 m/s^2 downwards times the modifier; drag slows by that share a second.
    float gravityModifier = 0.0f;
    float drag = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::World;
    // Emission
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape: a cone opening along the object's forward axis, or every direction from a sphere.
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;
    float shapeRadius = 0.1f;
    // Over the lifetime (0 to 1): size factor and colour factor; empty leaves them as they start.
    AnimationCurve sizeOverLifetime;
    Gradient colorOverLifetime;
    // Drawing: round soft sprites facing the camera, or streaks along the velocity.
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2.0f;
    bool additive = false;

    /// Starts a new cycle; does nothing while already playing.
    void Play();
    /// Stops emitting; the particles that exist live out their lifetime.
    void Stop();
    /// Removes every particle at once.
    void Clear();
    /// Emits `count` particles now, whatever the state.
    void Emit(int count);

    /// From Play until Stop, or until a cycle that does not loop has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Not playing and no particle left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    /// In world space, or in the object's space when simulating locally.
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Advances by `dt` seconds of game time.
    void Simulate(float dt);
    void Spawn(const Vector3& emitterPosition, float ageOffset);
    /// Bursts due in [from, to) of the cycle.
    void FireBursts(float from, float to, const Vector3& at);
    float Pick(const MinMax& range);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    Vector3 lastEmitterPosition_{0.0f};
    std::minstd_rand rng_{NextSeed()};

    static unsigned NextSeed();
};
