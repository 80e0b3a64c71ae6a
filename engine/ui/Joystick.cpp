/*
 * Tracks one finger at a time and turns its offset from the centre into axis values and a knob
 * position, both written by Set.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

void Joystick::OnPointerDown(const PointerEvent& e) {
    // A second finger is ignored while one holds the stick.
    if (!interactable || !isActiveAndEnabled() || finger_ >= 0) return;
    finger_ = e.fingerId;
    Follow(e.position);
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (e.fingerId == finger_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEvent& e, bool) {
    if (e.fingerId != finger_) return;
    finger_ = -1;
    // The reach of 1 only avoids dividing by zero.
    Set({0.0f, 0.0f}, 1.0f);
}

void Joystick::OnDisable() {
    finger_ = -1;
    Set({0.0f, 0.0f}, 1.0f);
}

void Joystick::Follow(Vector2 position) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    float reach = radius > 0.0f ? radius : 0.5f * std::min(r.width, r.height);
    if (reach <= 0.0f) return;
    Vector2 offset = position - r.center();
    // Shortens without changing direction: with a reach of 100, (300, 400) becomes (60, 80) and
    // the value (0.6, 0.8).
    if (float len = glm::length(offset); len > reach) offset *= reach / len;
    Set(offset, reach);
}

void Joystick::Set(Vector2 offset, float reach) {
    value_ = offset / reach;
    if (!horizontalAxis.empty()) Input::SetVirtualAxis(horizontalAxis, value_.x);
    if (!verticalAxis.empty()) Input::SetVirtualAxis(verticalAxis, value_.y);
    if (auto* h = handle.get()) h->anchoredPosition = offset;
}
