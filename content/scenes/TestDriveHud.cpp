/*
 * Builds the test drive's HUD and connects its widgets to the game objects that use them. Each
 * Build function makes one group under the shared canvas and stores pointers in ActiveCar,
 * GameManager or the cars, while button clicks go back through handles to those objects. The
 * caller must have filled AllCar and set the supervisor's money and diamond wallets, since they
 * are dereferenced here. Order matters on the canvas as well: later widgets lie over earlier ones,
 * so the modal panels come last.
 */
#include "content/scenes/TestDriveHud.h"

#include <string>

#include "content/cars/CarControls.h"
#include "content/cars/CarHud.h"
#include "content/hud/HudStyle.h"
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

// The panels are modal (see HudStyle::Modal). Their cards hang under the stunt label (204 below
// the top at 720 high) and end above the hand brake's pad, so that none cuts a HUD label at any
// window size.
constexpr float kCardTop = 154.0f;
constexpr float kButtonHeight = 68.0f, kCardFoot = 22.0f, kGap = 14.0f;
// A line of text under the title, then the button.
constexpr float kLineHeight = 34.0f;
// Adds up the card from top to bottom: the title row, then 34 for the line, 14 of gap, 68 for the
// button and 22 of foot, which is 138 below the title row. Change a part's constant and not this
// sum, so that the line and the button cannot overlap.
constexpr float kTextCardHeight = HudStyle::kTitleRow + kLineHeight + kGap + kButtonHeight + kCardFoot;

// Fixes the width and top edge that the cards share, so a caller chooses just the height. The
// result is the whole modal; content goes on its card, which PanelButton and PanelLine find
// through CardOf.
UiNode Panel(UiNode& canvas, const char* name, float height, const char* title,
             Color titleColor = Color::white) {
    return HudStyle::Modal(canvas, name, {HudStyle::kCardWidth, height}, kCardTop, title, titleColor);
}

// The button along the bottom of a panel's card.
Button& PanelButton(const UiNode& panel, const char* name, const char* label) {
    // Anchored to the card's bottom edge, so the button stays kCardFoot above it whatever height
    // the panel was given.
    return HudStyle::CardOf(panel)
        .Child(name)
        .At({0.5f, 0}, {0, kCardFoot}, {300, kButtonHeight}, {0.5f, 0})
        .ButtonWith(label, HudStyle::kGo);
}

// A line of text between a panel's title and its button.
Text& PanelLine(const UiNode& panel, const char* name, const char* text) {
    return HudStyle::CardOf(panel)
        .Child(name)
        .At({0.5f, 1}, {0, -HudStyle::kTitleRow}, {HudStyle::kCardWidth - 40, kLineHeight}, {0.5f, 1})
        .Label(text, 26, Color::white);
}

void BuildSpeed(UiNode& canvas, ActiveCar& front) {
    UiNode gauge = canvas.Child("Speed Gauge").At({0.5f, 0}, {0, 20}, {150, 150}, {0.5f, 0});
    // Three circles, each with a radius of half its side: 150 wide with 75, 134 with 67 after an
    // inset of 8, and 106 with 53 after an inset of 22. The hub covers the middle of the fill and
    // leaves a ring 14 wide.
    gauge.Box(kPanel, 75.0f).raycastTarget = false;
    Image& fill = gauge.Child("Fill").Fill(8).Box(kGold, 67.0f);
    fill.fillMethod = FillMethod::Radial360;
    fill.fillAmount = 0.05f;
    fill.raycastTarget = false;
    gauge.Child("Hub").Fill(22).Box(Color::Hex(0x1b2430), 53.0f).raycastTarget = false;
    front.SpeedSliderFill = &fill;
    // The colours run from green through gold at 0.6 to red at 1.0. The gradient is stored with
    // the fill in ActiveCar, so the gauge's look is set here and not in the driving code.
    front.gradient.colorKeys = {{Color::Hex(0x6fe08a), 0.0f}, {kGold, 0.6f}, {Color::Hex(0xff5a3c), 1.0f}};
    front.KmhTxt =
        &gauge.Child("Km/h").Fill(24).Label("0 km/h", 24, Color::white, TextAnchor::MiddleCenter, true);
}

void BuildEarnings(UiNode& canvas, ActiveCar& front) {
    // Returns a reference to the Text inside the canvas, because the callers keep its address; the
    // explicit return type prevents a copy. Each label starts inactive, so writing its text is not
    // enough to show it: its object has to be activated too.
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
    // The flag's name is the link to whoever sets it, so both sides have to use the same string.
    anim.BindFlag("Stunt", Tween::ScalePulse(1.25f, 0.3f));
    front.StuntTxt = &stunt;
}

// The labels are attached to the wallets through the supervisor, so _money and _diamond must be
// set before this runs.
void BuildWallets(UiNode& canvas, GameManager& supervisor) {
    supervisor._money->moneyText = &canvas.Child("Money")
                                        .At({1, 1}, {-110, -24}, {240, 44}, {1, 1})
                                        .Label("$0", 30, Color::Hex(0x7ee08a), TextAnchor::MiddleRight, true);
    supervisor._diamond->diamondTxt =
        &canvas.Child("Diamonds")
             .At({1, 1}, {-110, -68}, {240, 40}, {1, 1})
             .Label("0", 26, Color::Hex(0x7fd4ff), TextAnchor::MiddleRight, true);
}

void BuildPauseButton(UiNode& canvas, ActiveCar& front) {
    // The listener outlives this function, so it copies a handle instead of capturing the
    // reference parameter.
    Ref<ActiveCar> car(front);
    canvas.Child("Pause Button")
        .At({1, 1}, {-20, -20}, {72, 72}, {1, 1})
        .ButtonWith("II", kPanel, 30)
        .onClick.AddListener([car] { car->PauseGame(); });
}

void BuildPause(UiNode& canvas, ActiveCar& front, GameManager& supervisor) {
    Ref<ActiveCar> car(front);
    // This card has no text line, so its height leaves out the line and the gap that
    // kTextCardHeight includes.
    UiNode pause = Panel(canvas, "Pause Panel", HudStyle::kTitleRow + kButtonHeight + kCardFoot, "Paused");
    PanelButton(pause, "Resume", "Drive on").onClick.AddListener([car] { car->ResumeGame(); });
    supervisor.PauseUI = &pause.object();
}

void BuildRetryAndGameOver(UiNode& canvas, GameManager& supervisor) {
    Ref<GameManager> gm(supervisor);
    constexpr float kBarHeight = 20.0f;
    // Here the time bar takes the place of a text line, so the height counts kBarHeight plus one
    // gap above the button.
    UiNode retry =
        Panel(canvas, "Retry Window", HudStyle::kTitleRow + kBarHeight + kGap + kButtonHeight + kCardFoot,
              "Spiked! Retry?", HudStyle::kWarning);
    // When it runs out it fades under the game-over card, which comes at once.
    retry.object().AddComponent<Animator>().BindTrigger("Close", Tween::FadeOut(0.3f));
    Slider& slider =
        HudStyle::Bar(HudStyle::CardOf(retry)
                          .Child("Time Left")
                          .At({0.5f, 1}, {0, -HudStyle::kTitleRow}, {420, kBarHeight}, {0.5f, 1}),
                      kGold, 0.0f, 1.0f);
    // The test drive's retry is free: no advert.
    PanelButton(retry, "Retry", "Retry").onClick.AddListener([gm] { gm->OnRetrySucsess(); });
    supervisor.RetryUI = &retry.object();
    supervisor.RetrySlider = &slider;

    // Created after the retry window, which places it on top while that window fades out.
    UiNode over = Panel(canvas, "Game Over Panel", kTextCardHeight, "Run over", HudStyle::kWarning);
    // Starts empty; the supervisor keeps the pointer, so the reason can be filled in when a run
    // ends.
    supervisor.GDiscriptionTxt = &PanelLine(over, "Reason", "");
    PanelButton(over, "Again", "Drive again").onClick.AddListener([] {
        // Reloads whichever scene is active by its name, so the same button works for both the
        // keyboard and the touch version of the test drive.
        SceneManager::LoadScene(SceneManager::GetActiveScene().name);
    });
    supervisor.GameOver_UI = &over.object();
}

void BuildRevive(UiNode& canvas, ActiveCar& front) {
    UiNode revive = Panel(canvas, "Revive Panel", kTextCardHeight, "Wrecked!", HudStyle::kWarning);
    PanelLine(revive, "Text", "This one is on us: the car is patched up.");
    Ref<ActiveCar> car(front);
    // One panel serves all the cars, so the driven car is looked up at the moment of the click and
    // not when the panel is built. With no current car the click does nothing.
    PanelButton(revive, "Go On", "Go on").onClick.AddListener([car] {
        if (CarSystem* driven = car->GetCar()) driven->CrashSystem.Revive();
    });
    // Each car's crash system gets the same panel. Cars added to AllCar after this point would
    // have none.
    for (const Ref<CarSystem>& c : front.AllCar) c->CrashSystem.RevivePanel = &revive.object();
}
}  // namespace

void BuildTestDriveHud(Scene& scene, ActiveCar& front, GameManager& supervisor, SettingsManager& settings,
                       bool pcMode) {
    UiNode canvas = MakeCanvas(scene, "HUD");
    const CarHud status = BuildCarHud(canvas);
    // Every car is wired to the one set of status widgets, so a change of car needs no new HUD.
    for (const Ref<CarSystem>& car : front.AllCar) WireCarHud(*car, status);
    BuildSpeed(canvas, front);
    BuildEarnings(canvas, front);
    BuildWallets(canvas, supervisor);
    const ControlPanels panels = BuildCarControls(canvas, front, pcMode);
    // With a keyboard the settings receive the three control panels directly and a key legend is
    // shown. Otherwise the scheme picker receives the settings and the panels, and no legend is
    // built.
    if (pcMode) {
        settings.ControlSettings.ArrowSmoothUI = panels.smoothArrows;
        settings.ControlSettings.SteerUI = panels.steeringWheel;
        settings.ControlSettings.ArrowSnapUI = panels.snapArrows;
        // On a plate above the gauge, so the road's white line never hides a word, and between the
        // steering and drift pads, clear of both.
        UiNode keys = canvas.Child("Keys").At({0.5f, 0}, {0, 182}, {560, 32}, {0.5f, 0});
        // The gauge ends at 20 + 150 = 170 and this plate starts at 182, so 12 units stay free
        // between them.
        keys.Box(kPanel, 16.0f).raycastTarget = false;
        keys.Child("Label").Fill().Label("W/S drive   A/D steer   Space drift   Shift boost   Esc pause", 18,
                                         Color(1, 1, 1, 0.85f));
    } else {
        BuildSchemePicker(canvas, settings, panels);
    }
    BuildPauseButton(canvas, front);
    // The panels last, so that their dims lie over the controls and the pause button.
    BuildRetryAndGameOver(canvas, supervisor);
    BuildRevive(canvas, front);
    // Last of the three, so the pause card lies over the retry, game-over and revive panels.
    BuildPause(canvas, front, supervisor);
}
