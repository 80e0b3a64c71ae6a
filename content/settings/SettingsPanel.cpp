/*
 * Builds a settings screen out of UI nodes and ties it to the scene's SettingsManager.
 * BuildSettingsPanel finds or creates the manager, then fills a card with two columns of rows,
 * where a row index sets the height and a slot number the horizontal place. Option makes the
 * buttons and can bind a click to a manager method, while the columns store references to the
 * controls in the manager's setting groups. The panel is hidden once it is filled, and Wire then
 * hands over the post effect and the frame-rate display.
 */
#include "content/settings/SettingsPanel.h"

#include <string>

#include "content/hud/HudStyle.h"
#include "content/kit/UiBuilder.h"
#include "engine/render/PostEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/settings/FPSCuntroller.h"
#include "game/settings/SettingsManager.h"

using namespace HudStyle;

namespace {
// Each column has seven rows, 0 to 6, so they take 420 units. The columns start 110 below the
// card's top, which puts the last row's end at 530 of the card's 580. An eighth row would end at
// 590, past the card's edge.
constexpr float kRowHeight = 60.0f;
constexpr float kCaptionWidth = 240.0f;
const Vector2 kOptionSize{96, 46};
constexpr float kOptionGap = 10.0f;
constexpr Color kOption = Color::Hex(0x2c3440);
constexpr Color kCard = Color::Hex(0x111b27);
// Above the garage's panels and a run's result panels, below the frame-rate reading.
constexpr int kSettingsOrder = 20;
// The lowest render scale the screen takes.
constexpr float kMinRenderScale = 0.25f;
// The slider rests on the usual scale, so a profile that keeps it stores and flushes nothing
// when its scene loads.
constexpr float kUsualRenderScale = 0.75f;

using Action = void (SettingsManager::*)();

// Walks the scene's objects in order and stops at the first one that has a T. The result is null
// when none has, so callers must allow for that.
template <class T>
T* FirstInScene(Scene& scene) {
    for (GameObject* g : scene.AllObjects())
        if (auto* found = g->GetComponent<T>()) return found;
    return nullptr;
}

SettingsManager& SceneSettings(Scene& scene) {
    if (auto* existing = FirstInScene<SettingsManager>(scene)) return *existing;
    return scene.Create("Settings").AddComponent<SettingsManager>();
}

// A row of one column: the caption, then the row's own parts from the caption's right edge.
UiNode Row(UiNode& column, const std::string& caption, int index) {
    // Rows hang down from the column's top left corner, so the offset is negative: index 3 lies at
    // -180.
    UiNode row = column.Child(caption).At({0, 1}, {0, -kRowHeight * static_cast<float>(index)},
                                          {560, kRowHeight}, {0, 1});
    row.Child("Caption")
        .At({0, 0.5f}, {0, 0}, {kCaptionWidth, kRowHeight}, {0, 0.5f})
        .Label(caption, 22, Color::white, TextAnchor::MiddleLeft, true);
    return row;
}

// Left edge of a button slot within its row. Slots 0, 1 and 2 start at 240, 346 and 452; the third
// ends at 548, just inside the row's 560, so a fourth would not fit.
float OptionX(int slot) {
    return kCaptionWidth + static_cast<float>(slot) * (kOptionSize.x + kOptionGap);
}

// Children: 0 the label, then an empty slot when `icon` (the arrow schemes keep their marker at
// child 2), then the selection marker.
Button& Option(UiNode& row, const std::string& label, int slot, const Ref<SettingsManager>& s, Action action,
               bool icon = false) {
    UiNode node = row.Child(label).At({0, 0.5f}, {OptionX(slot), 0}, kOptionSize, {0, 0.5f});
    Button& button = node.ButtonWith(label, kOption, 20.0f);
    // Created before the marker because children are found by position: with the slot the marker
    // is child 2, without it child 1.
    if (icon) node.Child("Icon").Fill();
    UiNode marker = node.Child("Selected").At({0.5f, 0}, {0, 4}, {kOptionSize.x - 28, 5});
    // The marker lies on top of the button, so it must not take pointer hits meant for the button
    // beneath.
    marker.Box(kStar, 2.5f).raycastTarget = false;
    marker.Active(false);
    if (action)
        button.onClick.AddListener([s, action] {
            // The listener keeps its own copy of the Ref and tests it at click time, so a click
            // does nothing once the Ref is empty.
            if (s) (s.get()->*action)();
        });
    return button;
}

struct Pair {
    Ref<Button> first;
    Ref<Button> second;
};
Pair OnOff(UiNode& column, const std::string& caption, int index, const Ref<SettingsManager>& s, Action on,
           Action off) {
    UiNode row = Row(column, caption, index);
    // A braced list is evaluated from left to right, so On is created before Off and `first` is
    // always the On button.
    return {&Option(row, "On", 0, s, on), &Option(row, "Off", 1, s, off)};
}

// Fills the card's left half and stores each group's controls in the manager. The slot order is
// only what the player sees; what a button does depends on the method passed with it and the field
// it is assigned to.
void LeftColumn(UiNode& card, SettingsManager& settings) {
    UiNode column = card.Child("Display").At({0, 1}, {40, -110}, {560, 480}, {0, 1});
    const Ref<SettingsManager> s(&settings);

    UiNode controls = Row(column, "Steering", 0);
    ControlSettings& control = settings.ControlSettings;
    control.ArrowSmooth = &Option(controls, "Arrows", 0, s, &SettingsManager::ChangeToSmoothArrow, true);
    control.Steer = &Option(controls, "Wheel", 1, s, &SettingsManager::ChnageToSteer);
    control.ArrowSnap = &Option(controls, "Snap", 2, s, &SettingsManager::ChangeToSnapArrow, true);

    UiNode fps = Row(column, "Frame rate", 1);
    settings.FpsSettings.Fps30 = &Option(fps, "30", 0, s, &SettingsManager::ChnageTo30Fps);
    settings.FpsSettings.Fps60 = &Option(fps, "60", 1, s, &SettingsManager::ChnageTo60Fps);

    UiNode textures = Row(column, "Textures", 2);
    settings.ResSettings.ResHalf = &Option(textures, "Half", 0, s, &SettingsManager::ChnageToHalfRes);
    settings.ResSettings.ResFull = &Option(textures, "Full", 1, s, &SettingsManager::ChnageToFullRes);

    // Children: 0 the caption, 1 the slider, 2 the apply button (its marker: the scale is pending),
    // 3 the percentage.
    UiNode scale = Row(column, "Render scale", 3);
    // Fits between the caption and the Apply button: the slider covers 240 to 380, the percentage
    // 386 to 446, and Apply starts at 452. Widening one means moving the others.
    Slider& slider = Bar(scale.Child("Slider").At({0, 0.5f}, {OptionX(0), 0}, {140, 18}, {0, 0.5f}), kBoost,
                         kMinRenderScale, 1.0f);
    slider.SetValueWithoutNotify(kUsualRenderScale);
    // The bar is made to accept input here: the slider must be interactable and its image must
    // catch the pointer. The next line relies on the slider's object having an Image.
    slider.interactable = true;
    slider.GetComponent<Image>()->raycastTarget = true;
    // The returned button is not stored in a field, so its place as child 2 of the row matters.
    // Keep it created after the slider and before the percentage.
    Option(scale, "Apply", 2, s, &SettingsManager::SetPixle);
    settings.PixleSettings.PixleSlider = &slider;
    settings.PixleSettings.Pixletxt = &scale.Child("Percent")
                                           .At({0, 0.5f}, {OptionX(0) + 146, 0}, {60, kRowHeight}, {0, 0.5f})
                                           .Label("", 22, Color::white, TextAnchor::MiddleLeft);

    UiNode showFps = Row(column, "Show FPS", 4);
    // The manager binds these two itself when it starts.
    settings.ShowFpsSettings.ShowFpsBtn = &Option(showFps, "Show", 0, s, nullptr);
    settings.ShowFpsSettings.DontShowFpsBtn = &Option(showFps, "Hide", 1, s, nullptr);

    UiNode camera = Row(column, "Camera", 5);
    settings.CameraSettings.Chase = &Option(camera, "Chase", 0, s, &SettingsManager::ChangeToChaseCamera);
    settings.CameraSettings.Classic =
        &Option(camera, "Classic", 1, s, &SettingsManager::ChangeToClassicCamera);

    const Pair rumble =
        OnOff(column, "Pad rumble", 6, s, &SettingsManager::EnableRumble, &SettingsManager::DisableRumble);
    settings.RumbleSettings.RumbleOn = rumble.first;
    settings.RumbleSettings.RumbleOff = rumble.second;
}

// Mirrors the left column from the card's right edge: on a card 1220 wide the left one spans 40 to
// 600 and this one 620 to 1180. Its rows still run from the column's own left edge.
void RightColumn(UiNode& card, SettingsManager& settings) {
    UiNode column = card.Child("Quality").At({1, 1}, {-40, -110}, {560, 480}, {1, 1});
    const Ref<SettingsManager> s(&settings);

    const Pair shadows =
        OnOff(column, "Shadows", 0, s, &SettingsManager::EnableShadows, &SettingsManager::DisableShadows);
    settings.ShadowSettings.ShadowOn = shadows.first;
    settings.ShadowSettings.ShadowOff = shadows.second;

    UiNode quality = Row(column, "Shadow quality", 1);
    settings.ShadowQualitySettings.ShadowLowQ =
        &Option(quality, "Low", 0, s, &SettingsManager::SetShadowQLow);
    settings.ShadowQualitySettings.ShadowMidQ =
        &Option(quality, "Mid", 1, s, &SettingsManager::SetShadowQMid);
    settings.ShadowQualitySettings.ShadowHighQ =
        &Option(quality, "High", 2, s, &SettingsManager::SetShadowQHigh);

    const Pair obstacles = OnOff(column, "Obstacle shadows", 2, s, &SettingsManager::OnObstacleShadow,
                                 &SettingsManager::OffObstacleShadow);
    settings.ObstacleShadow.ObstacleShadowOn = obstacles.first;
    settings.ObstacleShadow.ObstacleShadowOff = obstacles.second;
    const Pair railing = OnOff(column, "Wall shadows", 3, s, &SettingsManager::OnRailingShadow,
                               &SettingsManager::OffRailingShadow);
    settings.RailingShadow.RailingShadowOn = railing.first;
    settings.RailingShadow.RailingShadowOff = railing.second;

    const Pair bloom =
        OnOff(column, "Bloom", 4, s, &SettingsManager::EnableBloom, &SettingsManager::DisableBloom);
    settings.BloomSettings.BloomOn = bloom.first;
    settings.BloomSettings.BloomOff = bloom.second;
    const Pair vignette =
        OnOff(column, "Vignette", 5, s, &SettingsManager::EnableBlack, &SettingsManager::DisableBlack);
    settings.BlackEffectSettings.BEOn = vignette.first;
    settings.BlackEffectSettings.BEOff = vignette.second;
    const Pair contrast =
        OnOff(column, "Contrast", 6, s, &SettingsManager::EnableCB, &SettingsManager::DisableCB);
    settings.ConBrSettings.CBOn = contrast.first;
    settings.ConBrSettings.CBOff = contrast.second;
}

// Returns the label's object and not the canvas, so that is what the manager gets as its
// FpsObject. The canvas order of 30 is above kSettingsOrder, which keeps the reading visible over
// the open panel.
GameObject& FpsDisplay(Scene& scene) {
    UiNode canvas = MakeCanvas(scene, "Fps Display", 30);
    UiNode label = canvas.Child("Fps").At({0.5f, 0}, {0, 6}, {360, 30}, {0.5f, 0});
    Text& text = label.Label("", 20, Color(1, 1, 1, 0.85f));
    label.object().AddComponent<FPSCuntroller>().FpsText = &text;
    return label.object();
}

void Wire(Scene& scene, SettingsManager& settings) {
    // One PostEffect is shared by the bloom, vignette and contrast groups. In a scene without one,
    // all three receive an empty Ref.
    Ref<PostEffect> effect(FirstInScene<PostEffect>(scene));
    settings.BloomSettings._pp = effect;
    settings.BlackEffectSettings._pp = effect;
    settings.ConBrSettings._pp = effect;
    // Wherever the scene has a track, its tagged hazards and walls are the renderer lists.
    settings.ObstacleShadow.automated = true;
    settings.RailingShadow.automated = true;
    settings.ShowFpsSettings.FpsObject = &FpsDisplay(scene);
}
}  // namespace

// The manager has to exist before the columns, as their buttons capture a Ref to it. Each call
// creates new buttons and a new frame-rate display, and points the manager's fields at them.
SettingsPanel BuildSettingsPanel(GameObject& parentObject) {
    UiNode parent(parentObject);
    Scene& scene = parentObject.scene();
    SettingsManager& settings = SceneSettings(scene);

    // A child of the parent and not of the panel, so it stays available while the panel is
    // inactive.
    Button& open =
        parent.Child("Settings").At({0, 0}, {30, 30}, {200, 64}, {0, 0}).ButtonWith("SETTINGS", kNeutral, 26);
    UiNode panel = parent.Child("Settings UI").Modal(kSettingsOrder);
    UiNode card = panel.Child("Card").At({0.5f, 0.5f}, {0, 0}, {1220, 580});
    card.Box(kCard, 24.0f);
    card.Child("Title")
        .At({0.5f, 1}, {0, -22}, {600, 60}, {0.5f, 1})
        .Label("Settings", 46, Color::white, TextAnchor::MiddleCenter, true);
    LeftColumn(card, settings);
    RightColumn(card, settings);
    Button& close =
        card.Child("Close").At({1, 1}, {-24, -24}, {150, 58}, {1, 1}).ButtonWith("Close", kNeutral, 26);
    const Ref<GameObject> panelObject(&panel.object());
    open.onClick.AddListener([panelObject] { panelObject->SetActive(true); });
    close.onClick.AddListener([panelObject] { panelObject->SetActive(false); });
    panel.Active(false);

    Wire(scene, settings);
    // Plain pointers to things that live in the scene; the caller does not own them.
    return {&open, &panel.object(), &settings};
}
