/*
 * Builds the touch controls under a canvas and ties them to the car and the settings.
 * BuildCarControls goes first: it makes the steering panels and the driving buttons and returns
 * the panels, which BuildSchemePicker then stores in the settings' group beside its own buttons. A
 * press takes one or both of two paths: a listener that calls an ActiveCar method, or an input
 * axis set through FeedAxis. Of the panels, the smooth arrows start visible.
 */
#include "content/cars/CarControls.h"

#include <functional>
#include <string>

#include "content/kit/UiBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/SteeringWheel.h"
#include "game/driving/ActiveCar.h"
#include "game/settings/SettingsManager.h"

namespace {
const Color kPad(0.08f, 0.1f, 0.14f, 0.55f);

using Forward = void (ActiveCar::*)(bool);

// The listener holds its own copy of the Ref and of the method pointer, so it can outlive this
// call. An empty `front` gives a button whose listener does nothing, which leaves it to act
// through its axis.
OnScreenButton& Pad(UiNode& parent, const std::string& name, const std::string& label, Vector2 anchor,
                    Vector2 position, Vector2 size, Ref<ActiveCar> front, Forward forward) {
    UiNode node = parent.Child(name).At(anchor, position, size);
    node.Box(kPad, 18.0f);
    node.Child("Label").Fill().Label(label, 26, Color(1, 1, 1, 0.9f), TextAnchor::MiddleCenter, true);
    auto& button = node.object().AddComponent<OnScreenButton>();
    button.onHoldChanged.AddListener([front, forward](bool held) {
        if (front) (front.get()->*forward)(held);
    });
    return button;
}

void FeedAxis(OnScreenButton& button, bool pcMode, const char* axis, float value) {
    if (!pcMode) return;
    button.axisName = axis;
    button.axisValue = value;
}

Ref<GameObject> ArrowPanel(UiNode& canvas, const char* name, Ref<ActiveCar> front, bool feedAxis) {
    UiNode panel = canvas.Child(name).Fill();
    OnScreenButton& left =
        Pad(panel, "Left", "<", {0, 0}, {110, 110}, {150, 150}, front, &ActiveCar::OnSteerLeft);
    OnScreenButton& right =
        Pad(panel, "Right", ">", {0, 0}, {280, 110}, {150, 150}, front, &ActiveCar::OnSteerRight);
    FeedAxis(left, feedAxis, "Horizontal", -1.0f);
    FeedAxis(right, feedAxis, "Horizontal", 1.0f);
    return &panel.object();
}

Ref<GameObject> WheelPanel(UiNode& canvas) {
    UiNode panel = canvas.Child("Steering Wheel Controls").Fill();
    UiNode wheel = panel.Child("Wheel").At({0, 0}, {200, 170}, {250, 250});
    wheel.Box(kPad, 125.0f);
    // An inset of 28 leaves 250 - 56 = 194 units, so a corner radius of 97 makes the rim a circle,
    // as 125 does for the wheel. The rim and the top mark aren't raycast targets, so pointer
    // events fall through to the wheel's own box.
    wheel.Child("Rim").Fill(28).Box(Color(1, 1, 1, 0.12f), 97.0f).raycastTarget = false;
    wheel.Child("Top").At({0.5f, 1}, {0, -16}, {20, 36}).Box(Color::Hex(0xffc531), 6.0f).raycastTarget =
        false;
    wheel.object().AddComponent<SteeringWheel>();
    return &panel.object();
}

Button& SchemeButton(UiNode& parent, const char* name, const char* label, float x, bool iconBeforeMarker) {
    UiNode node = parent.Child(name).At({1, 1}, {x, -120}, {150, 56}, {1, 1});
    Button& button = node.ButtonWith(label, Color::Hex(0x2c3440), 20.0f);
    // The icon goes in before the marker, so "Selected" comes one place later among the children
    // of a button that has an icon. Code that finds the marker by index would depend on this
    // order.
    if (iconBeforeMarker)
        node.Child("Icon").At({0, 0.5f}, {14, 0}, {10, 10}).Box(Color(1, 1, 1, 0.5f), 5.0f).raycastTarget =
            false;
    UiNode marker = node.Child("Selected").At({0.5f, 0}, {0, 4}, {110, 6});
    marker.Box(Color::Hex(0xffc531), 3.0f).raycastTarget = false;
    marker.Active(false);
    return button;
}
}  // namespace

ControlPanels BuildCarControls(UiNode& canvas, ActiveCar& front, bool pcMode) {
    Ref<ActiveCar> car(front);
    UiNode controls = canvas.Child("Driving Controls").Fill();
    ControlPanels panels;
    panels.smoothArrows = ArrowPanel(controls, "Smooth Arrow Controls", car, pcMode);
    panels.steeringWheel = WheelPanel(controls);
    // The snap arrows steer through the "Horizontal" axis in every mode.
    panels.snapArrows = ArrowPanel(controls, "Snap Arrow Controls", nullptr, true);
    panels.steeringWheel->SetActive(false);
    panels.snapArrows->SetActive(false);

    OnScreenButton& pedal =
        Pad(controls, "Pedal", "GO", {1, 0}, {-110, 130}, {150, 190}, car, &ActiveCar::OnPadle);
    OnScreenButton& brake =
        Pad(controls, "Brake", "BRAKE", {1, 0}, {-280, 95}, {150, 120}, car, &ActiveCar::OnBrake);
    OnScreenButton& handBrake =
        Pad(controls, "Hand Brake", "DRIFT", {1, 0}, {-280, 235}, {150, 110}, car, &ActiveCar::OnHandBrake);
    Pad(controls, "Boost", "BOOST", {1, 0}, {-110, 320}, {150, 110}, car, &ActiveCar::OnBoost);
    FeedAxis(pedal, pcMode, "Vertical", 1.0f);
    FeedAxis(brake, pcMode, "Vertical", -1.0f);
    if (pcMode) handBrake.buttonName = "Jump";
    return panels;
}

void BuildSchemePicker(UiNode& canvas, SettingsManager& settings, const ControlPanels& panels) {
    UiNode picker = canvas.Child("Control Scheme").Fill();
    Ref<SettingsManager> s(settings);
    ControlSettings& group = settings.ControlSettings;
    // The buttons hang from the top right corner: right edges at -340, -180 and -20 with a width
    // of 150 leave gaps of 10.
    group.ArrowSmooth = &SchemeButton(picker, "Smooth Arrows", "Arrows", -340, true);
    group.Steer = &SchemeButton(picker, "Steering Wheel", "Wheel", -180, false);
    group.ArrowSnap = &SchemeButton(picker, "Snap Arrows", "Snap", -20, true);
    group.ArrowSmooth->onClick.AddListener([s] { s->ChangeToSmoothArrow(); });
    group.Steer->onClick.AddListener([s] { s->ChnageToSteer(); });
    group.ArrowSnap->onClick.AddListener([s] { s->ChangeToSnapArrow(); });
    group.ArrowSmoothUI = panels.smoothArrows;
    group.SteerUI = panels.steeringWheel;
    group.ArrowSnapUI = panels.snapArrows;
}
