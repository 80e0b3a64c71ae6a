/*
 * Keeps the car's health and passes each change on to its driving power, the stored settings and
 * the display. Init must come first, because Damage calls back into the car.
 */
#include "game/driving/CrashSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"

void CrashSystem::Init(CarSystem& owner) {
    car = &owner;
}

void CrashSystem::LoadHealth() {
    // A car with no stored health starts at 100.
    health = Prefs::GetFloat(saveKey, 100.0f);
    if (health <= 0.0f) EndRun();
    Display();
    DisplayColor();
}

void CrashSystem::Damage(float v) {
    health = Mathf::Clamp(health - damageFactor * v, 0.0f, 100.0f);
    car->SetUpStat();
    // The forgiven wreck stops time and sound until Revive. Health returns to 100 before the check
    // below, so the run does not end and full health is what gets stored.
    if (RevivePanel && health <= 0.0f && Prefs::GetInt(levelTwoUnlockKey, 0) == 0) {
        AudioListener::volume = 0.0f;
        Time::timeScale = 0.0f;
        health = 100.0f;
        car->SetUpStat();
        RevivePanel->SetActive(true);
    }
    if (health <= 0.0f) EndRun();
    Prefs::SetFloat(saveKey, health);
    Display();
    DisplayColor();
}

void CrashSystem::Revive() {
    Time::timeScale = 1.0f;
    AudioListener::volume = 1.0f;
    if (RevivePanel) RevivePanel->SetActive(false);
}

void CrashSystem::Display() {
    if (HealthTxt) HealthTxt->text = Format::Number(health, "0") + "%";
    if (HealthSlider) HealthSlider->SetValue(health);
}

void CrashSystem::DisplayColor() {
    // Health 100 maps to 0 and health 1 to 1; the clamp covers health 0.
    if (fill) fill->color = gradient.Evaluate(Mathf::Clamp01((health - 100.0f) / -99.0f));
}

void CrashSystem::EndRun() {
    ActiveCar* front = car ? car->activeCar.get() : nullptr;
    if (front && front->gameManager) front->gameManager->GameOver("Car Health Low");
}
