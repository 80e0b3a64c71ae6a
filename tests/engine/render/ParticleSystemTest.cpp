// Particle systems as game code sees them, with no renderer: playing, stopping, bursts, the
// end of a cycle that does not loop, the particle cap and standing still at time scale 0.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "support/WorldFixture.h"

namespace {
class ParticleTest : public WorldFixture {
protected:
    ParticleSystem& Emitter(const std::function<void(ParticleSystem&)>& setup) {
        ParticleSystem* ps = nullptr;
        Load([&](Scene& s) {
            ps = &s.Create("Emitter").AddComponent<ParticleSystem>();
            setup(*ps);
        });
        return *ps;
    }
};

TEST_F(ParticleTest, PlaysOnAwakeEmitsAtItsRateAndStopsEmittingOnStop) {
    ParticleSystem& ps = Emitter([](ParticleSystem& p) {
        p.rateOverTime = 30.0f;
        p.startLifetime = 2.0f;
    });
    EXPECT_TRUE(ps.isPlaying());
    StepSeconds(1.0f);
    EXPECT_NEAR(ps.particleCount(), 30, 1);

    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_FALSE(ps.isStopped());  // the puffs already out live on
    StepSeconds(1.5f);             // those out before half a second have died
    EXPECT_NEAR(ps.particleCount(), 15, 1);
    StepSeconds(0.6f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());

    ps.Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_NEAR(ps.particleCount(), 15, 1);
}

TEST_F(ParticleTest, OneShotBurstEndsItsCycleAndCanPlayAgain) {
    ParticleSystem& ps = Emitter([](ParticleSystem& p) { ParticlePresets::Sparks(p); });
    EXPECT_FALSE(ps.isPlaying());  // sparks wait to be played
    ps.Play();
    Step();
    EXPECT_EQ(ps.particleCount(), 40);
    ps.Play();  // already playing: no second burst
    Step();
    EXPECT_EQ(ps.particleCount(), 40);
    StepSeconds(0.3f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // until the last spark dies
    StepSeconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    Step();
    EXPECT_EQ(ps.particleCount(), 40);
}

TEST_F(ParticleTest, LoopingBurstsRepeatEachCycleUpToTheCap) {
    ParticleSystem& ps = Emitter([](ParticleSystem& p) {
        p.rateOverTime = 0.0f;
        p.duration = 1.0f;
        p.bursts = {{0.0f, 20}, {0.5f, 5}};
        p.startLifetime = 10.0f;
        p.maxParticles = 60;
    });
    Step();
    EXPECT_EQ(ps.particleCount(), 20);
    StepSeconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 25);
    StepSeconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 45);
    StepSeconds(1.0f);
    EXPECT_EQ(ps.particleCount(), 60);
}

TEST_F(ParticleTest, StandsStillAtTimeScaleZero) {
    ParticleSystem& ps = Emitter([](ParticleSystem& p) {
        p.rateOverTime = 20.0f;
        p.startSpeed = 3.0f;
    });
    StepSeconds(0.5f);
    int count = ps.particleCount();
    Vector3 first = ps.particles().front().position;
    Time::timeScale = 0.0f;
    StepSeconds(1.0f);
    EXPECT_EQ(ps.particleCount(), count);
    EXPECT_EQ(ps.particles().front().position, first);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem& ps = Emitter([](ParticleSystem& p) {
        p.rateOverTime = 60.0f;
        p.startSpeed = 0.0f;
        p.shapeRadius = 0.0f;
        p.startLifetime = 5.0f;
    });
    for (int i = 0; i < 60; ++i) {
        ps.transform().SetPosition({static_cast<float>(i) * 0.1f, 0, 0});
        Step();
    }
    // Spread along the path from x = 0 to 5.9, not bunched at the emitter.
    float lo = 100, hi = -100;
    for (const Particle& p : ps.particles()) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
    }
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 5.7f);
}
}  // namespace
