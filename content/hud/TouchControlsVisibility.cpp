/*
 * Switches the on-screen controls between two states, checking only the way out of the current
 * one. While they show, a key going down or pad input hides them; while they are hidden, a new
 * press inside one of the area rectangles shows them. This component has to sit on an object other
 * than the one it hides if it is to keep updating.
 */
#include "content/hud/TouchControlsVisibility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInputSystem.h"

namespace {
constexpr KeyCode kDrivingKeys[] = {KeyCode::UpArrow,    KeyCode::DownArrow, KeyCode::LeftArrow,
                                    KeyCode::RightArrow, KeyCode::W,         KeyCode::A,
                                    KeyCode::S,          KeyCode::D,         KeyCode::Space,
                                    KeyCode::LeftShift,  KeyCode::RightShift};
// A stick or trigger pushed this far is a player driving with the pad.
constexpr float kPadPush = 0.5f;
}  // namespace

void TouchControlsVisibility::Update() {
    if (!controls) return;
    if (controls->activeSelf()) {
        if (DrivenByKeysOrPad()) controls->SetActive(false);
    } else if (PressedInArea()) {
        controls->SetActive(true);
    }
}

bool TouchControlsVisibility::DrivenByKeysOrPad() const {
    for (KeyCode key : kDrivingKeys)
        if (Input::GetKeyDown(key)) return true;
    // Keys are tested first, so they count with no gamepad connected.
    const InputState& s = Input::state();
    if (!s.gamepadConnected()) return false;
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        if (s.gamepadButtons().Down(static_cast<GamepadButton>(b))) return true;
    // The absolute value makes both directions count: -0.6 passes the 0.5 limit, a slight 0.1 does
    // not.
    for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a)
        if (std::abs(s.gamepadAxis(static_cast<GamepadAxis>(a))) > kPadPush) return true;
    return false;
}

bool TouchControlsVisibility::PressedInArea() const {
    for (const Touch& touch : Input::touches()) {
        // Only a press that starts now counts; a finger already held down cannot bring the
        // controls back.
        if (touch.phase != TouchPhase::Began) continue;
        const Vector2 at = UiInputSystem::ScreenToCanvas(touch.position);
        // A press that something on screen takes (a modal panel's dim, a button) is not meant for
        // the hidden controls.
        if (UiInputSystem::Raycast(gameObject().scene(), at)) continue;
        for (const Ref<RectTransform>& rect : area)
            if (rect && rect->rect().Contains(at)) return true;
    }
    return false;
}
