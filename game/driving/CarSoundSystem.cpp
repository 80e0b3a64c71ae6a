/*
 * Shapes the engine and squeal loops each frame from the car's local velocity, throttle and drift
 * state. Targets are computed first and then approached gradually, so sudden changes in the
 * physics do not make the sound jump.
 */
#include "game/driving/CarSoundSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/driving/CarSystem.h"

void CarSoundSystem::Start() {
    CarSound->volume = maxCarVolium;
}

void CarSoundSystem::Update() {
    const float dt = Time::deltaTime;
    const float sideways = car->carLocalVelocity.x;
    const float forward = car->carLocalVelocity.z;
    CarSound->volume = car->stuntingMode ? Mathf::MoveTowards(CarSound->volume, 0.75f, dt * 0.78f)
                                         : Mathf::MoveTowards(CarSound->volume, maxCarVolium, dt);
    // At a currentCarVelocity of 0.4 and a sideways speed of 5 this is 0.75 * 0.4 * 1.5 + 1 =
    // 1.45; at 10 sideways it would be 1.6 and is held at maxSound.
    const float enginePitch =
        Mathf::Clamp(factor * std::abs(car->currentCarVelocity) * (std::abs(sideways) / 10.0f + 1.0f) + 1.0f,
                     idleSound, maxSound);
    CarSound->pitch = Mathf::Lerp(CarSound->pitch, enginePitch, dt * 40.0f);
    if (car->drifting) {
        // The floor of 0.2 keeps some squeal in a slide without throttle.
        const float throttle = Mathf::Clamp(std::abs(car->moveInput), 0.2f, 1.0f);
        const float volume =
            Mathf::Clamp(drift_sound_factor * std::abs(sideways * throttle) / 6.0f, 0.0f, maxVolium);
        CarDriftSound->volume = Mathf::Lerp(CarDriftSound->volume, volume, dt * 2.0f);
        const float pitch =
            Mathf::Clamp(drift_factor * std::abs(sideways) * std::abs(forward) / 6.5f, minPitch, maxPitch);
        CarDriftSound->pitch = Mathf::Lerp(CarDriftSound->pitch, pitch, dt * 8.0f);
    } else {
        CarDriftSound->volume = Mathf::Lerp(CarDriftSound->volume, 0.0f, dt * 5.0f);
    }
}
