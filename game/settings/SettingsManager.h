#pragma once
// The settings screen: applies every stored choice when it starts, so a choice holds in every
// scene and after a restart, and forwards the screen's buttons to the settings groups.
#include "engine/core/Behaviour.h"
#include "game/settings/BlackEffectSettings.h"
#include "game/settings/BloomSettings.h"
#include "game/settings/CameraSettings.h"
#include "game/settings/ConBrSettings.h"
#include "game/settings/ControlSettings.h"
#include "game/settings/FpsSettings.h"
#include "game/settings/ObstacleShadow.h"
#include "game/settings/PixleSettings.h"
#include "game/settings/RailingShadow.h"
#include "game/settings/ResSettings.h"
#include "game/settings/RumbleSettings.h"
#include "game/settings/ShadowQualitySettings.h"
#include "game/settings/ShadowSettings.h"
#include "game/settings/ShowFpsSettings.h"

class SettingsManager : public Behaviour {
public:
    ::ControlSettings ControlSettings;
    ::FpsSettings FpsSettings;
    ::ResSettings ResSettings;
    ::PixleSettings PixleSettings;
    ::BloomSettings BloomSettings;
    ::BlackEffectSettings BlackEffectSettings;
    ::ConBrSettings ConBrSettings;
    ::ShadowSettings ShadowSettings;
    ::ShadowQualitySettings ShadowQualitySettings;
    ::ObstacleShadow ObstacleShadow;
    ::RailingShadow RailingShadow;
    ::ShowFpsSettings ShowFpsSettings;
    ::CameraSettings CameraSettings;
    ::RumbleSettings RumbleSettings;

    void ChnageToSteer();
    void ChangeToSmoothArrow();
    void ChangeToSnapArrow();
    void ChnageTo30Fps();
    void ChnageTo60Fps();
    void ChnageToHalfRes();
    void ChnageToFullRes();
    void EnableShadows();
    void DisableShadows();
    void SetShadowQLow();
    void SetShadowQMid();
    void SetShadowQHigh();
    void EnableBloom();
    void DisableBloom();
    void EnableBlack();
    void DisableBlack();
    void EnableCB();
    void DisableCB();
    void OnObstacleShadow();
    void OffObstacleShadow();
    void OnRailingShadow();
    void OffRailingShadow();
    void ShowFps();
    void DontShowFps();
    void ChangeToChaseCamera();
    void ChangeToClassicCamera();
    void EnableRumble();
    void DisableRumble();
    /// The render-scale slider moved.
    void ChangePixle(float scale);
    /// The render scale's apply button.
    void SetPixle();

protected:
    void Start() override;

private:
    void BindFpsButtons();
    /// On a software renderer a fresh profile starts without real-time shadows and at a lower
    /// render scale; a stored choice always wins.
    void ChooseDefaultsForRenderer();
};
