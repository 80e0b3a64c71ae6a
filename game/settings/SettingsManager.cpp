#include "game/settings/SettingsManager.h"

void SettingsManager::Start() {
    ControlSettings.LoadSaves();
}

void SettingsManager::ChnageToSteer() {
    ControlSettings.ChnageToSteer();
}

void SettingsManager::ChangeToSmoothArrow() {
    ControlSettings.ChangeToArrowSmooth();
}

void SettingsManager::ChangeToSnapArrow() {
    ControlSettings.ChangeToArrowSnap();
}
