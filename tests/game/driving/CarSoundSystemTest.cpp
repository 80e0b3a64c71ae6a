/*
 * Checks how the engine and drift loops follow the state of a car. Each test writes fields such as
 * the speed, the slide or the drift flag straight into the car, steps the world, and reads volume
 * and pitch from the two audio sources. The changes are gradual, so the length of each step is
 * part of what is expected.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/driving/CarSoundSystem.h"
#include "game/driving/CarSystem.h"
#include "support/WorldFixture.h"

namespace {
// The sound system reads a car whose driving model is switched off, so the test sets its state.
class CarSoundSystemTest : public WorldFixture {
protected:
    CarSoundSystemTest() {
        world.AddSystem(AudioSystem::CreateHeadless());
        Load([this](Scene& s) {
            GameObject& g = s.Create("Car");
            car = &g.AddComponent<CarSystem>();
            car->SetEnabled(false);
            sound = &g.AddComponent<CarSoundSystem>();
            sound->car = car;
            sound->maxCarVolium = 0.3f;
            // 4410 samples at 44100 Hz give a tenth of a second of silence, which loops for as
            // long as the test runs.
            auto loop = AudioClip::Create("loop", std::vector<float>(4410, 0.0f), 44100);
            // Goes over the addresses of the two members, so both are filled with sources of their
            // own that share the clip.
            for (AudioSource** s2 : {&engine, &drift}) {
                *s2 = &s.Create("Loop").AddComponent<AudioSource>();
                (*s2)->clip = loop;
                (*s2)->loop = true;
            }
            sound->CarSound = engine;
            sound->CarDriftSound = drift;
        });
    }

    CarSystem* car = nullptr;
    CarSoundSystem* sound = nullptr;
    AudioSource* engine = nullptr;
    AudioSource* drift = nullptr;
};

TEST_F(CarSoundSystemTest, AtRestTheEngineIdlesAtPitchOneAndTheSquealFadesOut) {
    // Both values start away from their targets, so the test sees them move.
    engine->pitch = 1.4f;
    drift->volume = 0.8f;
    StepSeconds(2.0f);
    EXPECT_NEAR(engine->pitch, 1.0f, 1e-4f);
    EXPECT_NEAR(drift->volume, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine->volume, 0.3f);
}

TEST_F(CarSoundSystemTest, EnginePitchRisesWithSpeedAndSlideUpToItsTop) {
    car->currentCarVelocity = 0.4f;
    car->carLocalVelocity = {5.0f, 0.0f, 40.0f};
    StepSeconds(1.0f);
    // 0.75 * 0.4 * 1.5 + 1 = 1.45, just under the top of 1.5.
    EXPECT_NEAR(engine->pitch, 0.75f * 0.4f * 1.5f + 1.0f, 1e-3f);
    // The sign does not matter: a speed of 2 would give 3.25 by the same formula, so the pitch
    // stops at 1.5.
    car->currentCarVelocity = -2.0f;
    StepSeconds(1.0f);
    EXPECT_NEAR(engine->pitch, 1.5f, 1e-3f);
}

TEST_F(CarSoundSystemTest, ADriftIsHeardWithNoThrottle) {
    car->drifting = true;
    car->moveInput = 0.0f;
    car->carLocalVelocity = {8.0f, 0.0f, 10.0f};
    StepSeconds(6.0f);
    // 0.5 * 8 * 0.2 / 6 = 0.133, with 0.2 in place of the zero throttle.
    EXPECT_NEAR(drift->volume, 0.5f * 8.0f * 0.2f / 6.0f, 1e-3f) << "the throttle term never drops below 0.2";
    EXPECT_NEAR(drift->pitch, 1.35f, 1e-3f);
    car->drifting = false;
    StepSeconds(3.0f);
    EXPECT_NEAR(drift->volume, 0.0f, 1e-3f);
    EXPECT_NEAR(drift->pitch, 1.35f, 1e-3f) << "the pitch stays where the drift left it";
}

TEST_F(CarSoundSystemTest, AStuntPullsTheEngineVolumeTowardsThreeQuarters) {
    Step();
    car->stuntingMode = true;
    StepSeconds(0.5f);
    // Half a second at 0.78 per second takes 0.3 to 0.69; the next second reaches 0.75 and stops
    // there.
    EXPECT_NEAR(engine->volume, 0.3f + 0.5f * 0.78f, 0.02f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(engine->volume, 0.75f);
    car->stuntingMode = false;
    StepSeconds(0.25f);
    // The way back runs at about 1 per second: 0.75 - 0.25 = 0.5, still above the resting 0.3.
    EXPECT_NEAR(engine->volume, 0.5f, 0.02f);
}

TEST_F(CarSoundSystemTest, APausedGameFreezesVolumesAndPitches) {
    car->drifting = true;
    car->carLocalVelocity = {8.0f, 0.0f, 10.0f};
    StepSeconds(0.3f);
    const float volume = drift->volume, pitch = drift->pitch;
    Time::timeScale = 0.0f;
    // Ending the drift would normally fade the squeal, so an unchanged volume shows that the fade
    // stands still.
    car->drifting = false;
    StepSeconds(1.0f);
    EXPECT_EQ(drift->volume, volume);
    EXPECT_EQ(drift->pitch, pitch);
}
}  // namespace
