#pragma once
// The settings screen: applies every stored choice when it starts and forwards the screen's
// buttons to the settings groups.
#include "engine/core/Behaviour.h"
#include "game/settings/ControlSettings.h"

class SettingsManager : public Behaviour {
public:
    ::ControlSettings ControlSettings;

    void ChnageToSteer();
    void ChangeToSmoothArrow();
    void ChangeToSnapArrow();

protected:
    void Start() override;
};
