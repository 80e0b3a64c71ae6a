/*
 * Holds a virtual button, an axis or both while at least one finger is down, counting fingers so
 * that only the first press and last release change anything.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/input/Input.h"

void OnScreenButton::OnPointerDown(const PointerEvent&) {
    if (!interactable || !isActiveAndEnabled()) return;
    if (++fingers_ == 1) SetHeld(true);
}

void OnScreenButton::OnPointerUp(const PointerEvent&, bool) {
    if (fingers_ == 0) return;
    if (--fingers_ == 0) SetHeld(false);
}

void OnScreenButton::OnDisable() {
    // Releases what is still held, so disabling mid-press does not leave the input stuck.
    if (fingers_ == 0) return;
    fingers_ = 0;
    SetHeld(false);
}

void OnScreenButton::SetHeld(bool held) {
    if (!buttonName.empty()) Input::SetVirtualButton(buttonName, held);
    if (!axisName.empty()) {
        // Letting go only clears the axis if no other control has set it since.
        if (held) {
            Input::SetVirtualAxis(axisName, axisValue);
        } else if (Input::GetVirtualAxis(axisName) == axisValue) {
            Input::SetVirtualAxis(axisName, 0.0f);
        }
    }
    onHoldChanged.Invoke(held);
}
