#pragma once
/// An on-screen joystick: a finger drags the knob within a circle around the element's centre;
/// the knob's offset over the radius feeds two virtual axes (-1..1 each, right and up
/// positive). Letting go centres it.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/PointerControl.h"

class RectTransform;

class Joystick : public PointerControl {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// Canvas units; 0 uses half the element's smaller side.
    float radius = 0.0f;
    /// The knob, a child anchored at the centre; it follows the finger.
    Ref<RectTransform> handle;

    Vector2 value() const { return value_; }
    bool isHeld() const { return finger_ >= 0; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e, bool inside) override;

protected:
    void OnDisable() override;

private:
    void Follow(Vector2 position);
    void Set(Vector2 offset, float r);

    Vector2 value_{0.0f, 0.0f};
    int finger_ = -1;
};
