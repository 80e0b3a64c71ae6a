#include "content/scenes/TestDriveHud.h"

#include <string>

#include "content/cars/CarControls.h"
#include "content/cars/CarHud.h"
#include "content/kit/UiBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tween.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/settings/SettingsManager.h"

namespace {
const Color kPanel(0.05f, 0.08f, 0.12f, 0.72f);
const Color kGold = Color::Hex(0xffc531);

UiNode Panel(UiNode& canvas, const char* name, Vector2 size) {
    UiNode panel = canvas.Child(name).At({0.5f, 0.5f}, {0, 0}, size);
    panel.Box(kPanel, 20.0f);
    panel.Active(false);
    return panel;
}

Text& Title(UiNode& panel, const char* text, float y) {
    return panel.Child("Title")
        .At({0.5f, 1}, {0, y}, {560, 60}, {0.5f, 1})
        .Label(text, 40, Color::white, TextAnchor::MiddleCenter, true);
}

Button& PanelButton(UiNode& panel, const char* name, const char* label) {
    return panel.Child(name)
        .At({0.5f, 0}, {0, 30}, {300, 76}, {0.5f, 0})
        .ButtonWith(label, Color::Hex(0x2f9e57));
}

void BuildSpeed(UiNode& canvas, ActiveCar& front) {
    UiNode gauge = canvas.Child("Speed Gauge").At({0.5f, 0}, {0, 20}, {150, 150}, {0.5f, 0});
    gauge.Box(kPanel, 75.0f).raycastTarget = false;
    Image& fill = gauge.Child("Fill").Fill(8).Box(kGold, 67.0f);
    fill.fillMethod = FillMethod::Radial360;
    fill.fillAmount = 0.05f;
    fill.raycastTarget = false;
    gauge.Child("Hub").Fill(22).Box(Color::Hex(0x1b2430), 53.0f).raycastTarget = false;
    front.SpeedSliderFill = &fill;
    front.gradient.colorKeys = {{Color::Hex(0x6fe08a), 0.0f}, {kGold, 0.6f}, {Color::Hex(0xff5a3c), 1.0f}};
    front.KmhTxt =
        &gauge.Child("Km/h").Fill(24).Label("0 km/h", 24, Color::white, TextAnchor::MiddleCenter, true);
}

void BuildEarnings(UiNode& canvas, ActiveCar& front) {
    auto label = [&](const char* name, Vector2 at, float size, Color colour) -> Text& {
        UiNode node = canvas.Child(name).At({0.5f, 1}, at, {300, 54}, {0.5f, 1});
        Text& text = node.Label("", size, colour, TextAnchor::MiddleCenter, true);
        node.Active(false);
        return text;
    };
    front.EarningText = &label("Earning", {-90, -24}, 40, Color::Hex(0x7ee08a));
    front.ComboText = &label("Combo", {110, -24}, 40, kGold);
    front.DiamondTxt = &label("Diamonds", {10, -78}, 28, Color::Hex(0x7fd4ff));
    Text& stunt = label("Stunt", {0, -150}, 44, Color::Hex(0xff9f43));
    auto& anim = stunt.gameObject().AddComponent<Animator>();
    anim.BindFlag("Stunt", Tween::ScalePulse(1.25f, 0.3f));
    front.StuntTxt = &stunt;
}

void BuildWallets(UiNode& canvas, GameManager& supervisor) {
    supervisor._money->moneyText = &canvas.Child("Money")
                                        .At({1, 1}, {-110, -24}, {240, 44}, {1, 1})
                                        .Label("$0", 30, Color::Hex(0x7ee08a), TextAnchor::MiddleRight, true);
    supervisor._diamond->diamondTxt =
        &canvas.Child("Diamonds")
             .At({1, 1}, {-110, -68}, {240, 40}, {1, 1})
             .Label("0", 26, Color::Hex(0x7fd4ff), TextAnchor::MiddleRight, true);
}

void BuildPause(UiNode& canvas, ActiveCar& front, GameManager& supervisor) {
    Ref<ActiveCar> car(front);
    canvas.Child("Pause Button")
        .At({1, 1}, {-20, -20}, {72, 72}, {1, 1})
        .ButtonWith("II", kPanel, 30)
        .onClick.AddListener([car] { car->PauseGame(); });
    UiNode pause = Panel(canvas, "Pause Panel", {520, 260});
    Title(pause, "Paused", -30);
    PanelButton(pause, "Resume", "Drive on").onClick.AddListener([car] { car->ResumeGame(); });
    supervisor.PauseUI = &pause.object();
}

void BuildRetryAndGameOver(UiNode& canvas, GameManager& supervisor) {
    Ref<GameManager> gm(supervisor);
    UiNode retry = Panel(canvas, "Retry Window", {520, 260});
    retry.object().AddComponent<Animator>();
    Title(retry, "Spiked! Retry?", -24);
    UiNode track = retry.Child("Time Left").At({0.5f, 0.5f}, {0, 10}, {420, 18});
    track.Box(Color(1, 1, 1, 0.2f), 9.0f).raycastTarget = false;
    Image& fill = track.Child("Fill").Fill().Box(kGold, 9.0f);
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    Slider& slider = track.object().AddComponent<Slider>();
    slider.interactable = false;
    slider.fillImage = &fill;
    // The test drive's retry is free: no advert.
    PanelButton(retry, "Retry", "Retry").onClick.AddListener([gm] { gm->OnRetrySucsess(); });
    supervisor.RetryUI = &retry.object();
    supervisor.RetrySlider = &slider;

    UiNode over = Panel(canvas, "Game Over Panel", {560, 300});
    Title(over, "Run over", -24);
    supervisor.GDiscriptionTxt =
        &over.Child("Reason").At({0.5f, 0.5f}, {0, 20}, {520, 50}).Label("", 28, Color::white);
    PanelButton(over, "Again", "Drive again").onClick.AddListener([] {
        SceneManager::LoadScene(SceneManager::GetActiveScene().name);
    });
    supervisor.GameOver_UI = &over.object();
}

void BuildRevive(UiNode& canvas, ActiveCar& front) {
    UiNode revive = Panel(canvas, "Revive Panel", {600, 300});
    Title(revive, "Wrecked!", -24);
    revive.Child("Text")
        .At({0.5f, 0.5f}, {0, 20}, {560, 50})
        .Label("This one is on us: the car is patched up.", 26, Color::white);
    Ref<ActiveCar> car(front);
    PanelButton(revive, "Go On", "Go on").onClick.AddListener([car] {
        if (CarSystem* driven = car->GetCar()) driven->CrashSystem.Revive();
    });
    for (const Ref<CarSystem>& c : front.AllCar) c->CrashSystem.RevivePanel = &revive.object();
}
}  // namespace

void BuildTestDriveHud(Scene& scene, ActiveCar& front, GameManager& supervisor, SettingsManager& settings,
                       bool pcMode) {
    UiNode canvas = MakeCanvas(scene, "HUD");
    const CarHud status = BuildCarHud(canvas);
    for (const Ref<CarSystem>& car : front.AllCar) WireCarHud(*car, status);
    BuildSpeed(canvas, front);
    BuildEarnings(canvas, front);
    BuildWallets(canvas, supervisor);
    const ControlPanels panels = BuildCarControls(canvas, front, pcMode);
    if (pcMode) {
        settings.ControlSettings.ArrowSmoothUI = panels.smoothArrows;
        settings.ControlSettings.SteerUI = panels.steeringWheel;
        settings.ControlSettings.ArrowSnapUI = panels.snapArrows;
        // On a plate above the gauge, so the road's white line never hides a word.
        UiNode keys = canvas.Child("Keys").At({0.5f, 0}, {0, 182}, {660, 32}, {0.5f, 0});
        keys.Box(kPanel, 16.0f).raycastTarget = false;
        keys.Child("Label").Fill().Label("W/S drive   A/D steer   Space drift   Shift boost   Esc pause", 20,
                                         Color(1, 1, 1, 0.85f));
    } else {
        BuildSchemePicker(canvas, settings, panels);
    }
    BuildRetryAndGameOver(canvas, supervisor);
    BuildRevive(canvas, front);
    // Panels last, so they draw over the controls.
    BuildPause(canvas, front, supervisor);
}
