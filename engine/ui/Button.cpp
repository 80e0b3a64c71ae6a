/*
 * Turns presses into events and a tint; a click needs an accepted press that is released inside.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

void Button::PointerDown() {
    if (!interactable || !isActiveAndEnabled()) return;
    pressed_ = true;
    onPointerDown.Invoke();
}

void Button::PointerUp(bool inside) {
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Invoke();
    // Checked again, because an onPointerUp handler may have switched the button off.
    if (inside && interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::Click() {
    PointerDown();
    PointerUp(true);
}

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}
