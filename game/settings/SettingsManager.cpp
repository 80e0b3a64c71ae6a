/*
 * Brings the stored settings into effect when the scene starts, then serves as the target of the
 * screen's buttons. Start seeds missing preferences, prepares the render scale and calls LoadSaves
 * on every group. After that, each public method hands a press to the one group concerned, so
 * applying and storing stay inside the groups.
 */
#include "game/settings/SettingsManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "game/settings/ShadowCasters.h"

namespace {
// About two thirds of the pixels of the usual 0.75.
constexpr float kSoftwareRenderScale = 0.6f;
}  // namespace

void SettingsManager::Start() {
    // Has to come before the groups load: ShadowSettings.LoadSaves writes 0 when nothing is
    // stored, and HasKey could then no longer tell a fresh profile from a made choice.
    ChooseDefaultsForRenderer();
    // Set first because SetUp copies owner into the slider's handler; an unset copy would make the
    // handler ignore every move.
    PixleSettings.owner = this;
    PixleSettings.SetUp();
    PixleSettings.LoadSaves();

    // Loading can also store: with nothing saved, groups such as ResSettings and RumbleSettings
    // write their default 0 while applying it.
    ControlSettings.LoadSaves();
    FpsSettings.LoadSaves();
    ResSettings.LoadSaves();
    ShadowSettings.LoadSaves();
    BloomSettings.LoadSaves();
    BlackEffectSettings.LoadSaves();
    ConBrSettings.LoadSaves();
    ShadowQualitySettings.LoadSaves();
    ShowFpsSettings.LoadSaves();
    CameraSettings.LoadSaves();
    RumbleSettings.LoadSaves();
    BindFpsButtons();

    // Automated lists are collected from the scene's tagged objects (a level's track is built by
    // then); the stored choice holds for them as for a list set in the scene.
    if (ObstacleShadow.automated) ObstacleShadow.Obstacles = ShadowCasters::Tagged({"Damageable", "Spike"});
    ObstacleShadow.LoadSaves();
    // The list is filled before the load, which sets casting on the renderers listed at that
    // moment; any added later would keep their own state until a button is pressed.
    if (RailingShadow.automated) RailingShadow.Railing = ShadowCasters::Tagged({"Side"});
    RailingShadow.LoadSaves();
}

void SettingsManager::ChooseDefaultsForRenderer() {
    // Without a software renderer nothing is seeded, and the groups fall back on their own
    // defaults: shadows on and a scale of 0.75.
    if (!QualitySettings::softwareRenderer) return;
    // Tested by key and not by value, since GetInt gives 0 both for a missing key and for shadows
    // chosen on. The 1 stored here means off.
    if (!Prefs::HasKey(ShadowSettings.saveKey)) Prefs::SetInt(ShadowSettings.saveKey, 1);
    if (!Prefs::HasKey(PixleSettings.saveKey)) Prefs::SetFloat(PixleSettings.saveKey, kSoftwareRenderScale);
}

void SettingsManager::BindFpsButtons() {
    const Ref<SettingsManager> self(this);
    // Each button is bound on its own, so a scene that lacks one still gets the other. Clearing
    // before adding keeps a repeated binding from running the handler twice per press.
    if (Button* show = ShowFpsSettings.ShowFpsBtn.get()) {
        show->onClick.RemoveAllListeners();
        show->onClick.AddListener([self] { self->ShowFps(); });
    }
    if (Button* hide = ShowFpsSettings.DontShowFpsBtn.get()) {
        hide->onClick.RemoveAllListeners();
        hide->onClick.AddListener([self] { self->DontShowFps(); });
    }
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
void SettingsManager::ChnageTo30Fps() {
    FpsSettings.ChangeTo30Fps();
}
void SettingsManager::ChnageTo60Fps() {
    FpsSettings.ChangeTo60Fps();
}
void SettingsManager::ChnageToHalfRes() {
    ResSettings.ChangeToHalfRes();
}
void SettingsManager::ChnageToFullRes() {
    ResSettings.ChangeToFullRes();
}
void SettingsManager::EnableShadows() {
    ShadowSettings.EnableShadow();
}
void SettingsManager::DisableShadows() {
    ShadowSettings.DisableShadow();
}
void SettingsManager::SetShadowQLow() {
    ShadowQualitySettings.SetLowQShadow();
}
void SettingsManager::SetShadowQMid() {
    ShadowQualitySettings.SetMidQShadow();
}
void SettingsManager::SetShadowQHigh() {
    ShadowQualitySettings.SetHighQShadow();
}
void SettingsManager::EnableBloom() {
    BloomSettings.ChangeToBloomOn();
}
void SettingsManager::DisableBloom() {
    BloomSettings.ChangeToBloomOff();
}
void SettingsManager::EnableBlack() {
    BlackEffectSettings.EnableBlackEffect();
}
void SettingsManager::DisableBlack() {
    BlackEffectSettings.DisableBlackEffect();
}
void SettingsManager::EnableCB() {
    ConBrSettings.EnableCB();
}
void SettingsManager::DisableCB() {
    ConBrSettings.DisableCB();
}
void SettingsManager::OnObstacleShadow() {
    ObstacleShadow.OnObstacleShadow();
}
void SettingsManager::OffObstacleShadow() {
    ObstacleShadow.OffObstacleShadow();
}
void SettingsManager::OnRailingShadow() {
    RailingShadow.OnRailingShadow();
}
void SettingsManager::OffRailingShadow() {
    RailingShadow.OffRailingShadow();
}
void SettingsManager::ShowFps() {
    ShowFpsSettings.ShowFps();
}
void SettingsManager::DontShowFps() {
    ShowFpsSettings.DontShowFps();
}
// Reaches the same method as the listener that PixleSettings.SetUp adds to the slider; the
// resolution stays as it is until SetPixle.
void SettingsManager::ChangePixle(float scale) {
    PixleSettings.AdjustResolutioSlider(scale);
}
void SettingsManager::SetPixle() {
    PixleSettings.AdjustResolutionSet();
}

void SettingsManager::ChangeToChaseCamera() {
    CameraSettings.ChangeToChase();
}

void SettingsManager::EnableRumble() {
    RumbleSettings.EnableRumble();
}

void SettingsManager::DisableRumble() {
    RumbleSettings.DisableRumble();
}

void SettingsManager::ChangeToClassicCamera() {
    CameraSettings.ChangeToClassic();
}
