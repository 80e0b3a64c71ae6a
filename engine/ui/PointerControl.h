#pragma once
/// Base of the UI elements that follow a finger (on-screen buttons, wheel, joystick). The UI
/// input system finds one on the hit element or its parents and sends it the pointer's press,
/// drags and release. Positions are canvas units (height 720, y up).
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

struct PointerEvent {
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};
    /// Movement since the previous event of this pointer.
    Vector2 delta{0.0f, 0.0f};
};

class PointerControl : public Behaviour {
public:
    bool interactable = true;

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// `inside`: the pointer came up over this control (false when cancelled).
    virtual void OnPointerUp(const PointerEvent&, bool /*inside*/) {}
};
