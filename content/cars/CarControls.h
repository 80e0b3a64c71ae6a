#pragma once
// The on-screen driving controls, bound to the car front: three steering panels (smooth arrows,
// steering wheel, snap arrows; the settings show one), and the pedal, brake, hand brake and
// boost buttons. In PC mode the car reads the keyboard's axes, so the buttons then also feed
// those axes and "Jump", and the mouse drives as the keys do.
#include "engine/core/Object.h"

class ActiveCar;
class GameObject;
class SettingsManager;
class UiNode;

struct ControlPanels {
    Ref<GameObject> smoothArrows;
    Ref<GameObject> steeringWheel;
    Ref<GameObject> snapArrows;
};

ControlPanels BuildCarControls(UiNode& canvas, ActiveCar& front, bool pcMode);
/// Three buttons that choose the scheme, wired with the panels into the settings' group.
void BuildSchemePicker(UiNode& canvas, SettingsManager& settings, const ControlPanels& panels);
