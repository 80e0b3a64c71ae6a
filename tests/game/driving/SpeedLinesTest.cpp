// Wind streaks come with speed: none below the threshold, a growing rate up to full speed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/SpeedLines.h"
#include "support/WorldFixture.h"

namespace {
class SpeedLinesTest : public WorldFixture {};

TEST_F(SpeedLinesTest, TheRateGrowsWithSpeedFromTheThreshold) {
    // The plain world fixture gets its physics here, since the speed is read from a rigidbody.
    world.AddSystem(std::make_unique<PhysicsWorld>());
    SpeedLines* lines = nullptr;
    Rigidbody* body = nullptr;
    ParticleSystem* streaks = nullptr;
    Load([&](Scene& s) {
        GameObject& car = s.Create("Car");
        body = &car.AddComponent<Rigidbody>();
        // Without gravity the body keeps exactly the velocity each case sets.
        body->useGravity = false;
        GameObject& wind = s.Create("Wind");
        streaks = &wind.AddComponent<ParticleSystem>();
        ParticlePresets::SpeedLines(*streaks);
        lines = &wind.AddComponent<SpeedLines>();
        lines->lines = streaks;
        lines->car = body;
    });
    struct Case {
        float speed, rate;
    };
    // Half way between the two speeds expects half the full rate, so the growth is a straight
    // line.
    const float mid = (lines->fromSpeed + lines->fullSpeed) * 0.5f;
    // The cases cover standstill, the threshold itself (still zero), the middle, and twice the
    // full speed, where the rate must stay at its maximum.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{lines->fromSpeed, 0.0f}, Case{mid, lines->fullRate * 0.5f},
                          Case{lines->fullSpeed * 2.0f, lines->fullRate}}) {
        body->SetVelocity({0.0f, 0.0f, c.speed});
        Step();
        EXPECT_NEAR(streaks->rateOverTime, c.rate, 0.5f) << "at " << c.speed;
    }
    // The last case leaves the rate at its maximum, so ten more steps are enough for streaks to
    // appear.
    Step(10);
    EXPECT_GT(streaks->particleCount(), 0);
}
}  // namespace
