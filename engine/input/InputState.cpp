/*
 * Collects raw device events and turns them into a per-frame picture of the controls. Key, button
 * and mouse motion events pile up between frames until Advance publishes them, whereas the mouse
 * position, pad axes and on-screen controls take effect at once.
 */
#include "engine/input/InputState.h"

InputState::InputState() : map_(InputMap::Default()) {}

void InputState::KeyDown(KeyCode key) {
    keys_.Press(key);
}

void InputState::KeyUp(KeyCode key) {
    keys_.Release(key);
}

void InputState::MouseMove(Vector2 position) {
    // Moves add up until the next Advance: from x 10 to 13 and then 18 gives a delta of 8.
    mouseDeltaPending_ += position - mousePosition_;
    mousePosition_ = position;
    if (mouseIsTouch_) touches_.Move(kMouseFinger, position);
}

void InputState::MouseButton(int button, bool down, Vector2 position) {
    MouseMove(position);
    if (down) {
        mouseButtons_.Press(button);
    } else {
        mouseButtons_.Release(button);
    }
    if (button != 0 || !simulateTouchWithMouse) return;
    // The mouse plays a finger only if no touch is down; mouseIsTouch_ remembers this, so a
    // release ends only a touch that the mouse began.
    if (down && touches_.downCount() == 0) {
        touches_.Begin(kMouseFinger, position);
        mouseIsTouch_ = true;
    } else if (!down && mouseIsTouch_) {
        touches_.End(kMouseFinger, position);
        mouseIsTouch_ = false;
    }
}

void InputState::FingerDown(long long source, Vector2 position) {
    touches_.Begin(source, position);
}

void InputState::FingerMove(long long source, Vector2 position) {
    touches_.Move(source, position);
}

void InputState::FingerUp(long long source, Vector2 position) {
    touches_.End(source, position);
}

void InputState::FingerCancel(long long source) {
    touches_.Cancel(source);
}

void InputState::GamepadAxisMoved(GamepadAxis axis, float value) {
    padAxes_[static_cast<int>(axis)] = value;
}

void InputState::GamepadButtonChanged(GamepadButton button, bool down) {
    if (down) {
        padButtons_.Press(button);
    } else {
        padButtons_.Release(button);
    }
}

void InputState::GamepadConnected(bool connected) {
    padConnected_ = connected;
    if (connected) return;
    // The held buttons still get their up edge at the next Advance, and zeroing the axes keeps a
    // last stick position from sticking.
    padButtons_.ReleaseAll();
    padAxes_.fill(0.0f);
}

void InputState::FocusLost() {
    keys_.ReleaseAll();
    mouseButtons_.ReleaseAll();
    padButtons_.ReleaseAll();
    touches_.CancelAll();
    // CancelAll has dropped the mouse's finger too, so later moves must not steer it.
    mouseIsTouch_ = false;
}

void InputState::SetVirtualAxis(const std::string& name, float value) {
    virtualAxes_[name] = value;
}

void InputState::SetVirtualButton(const std::string& name, bool down) {
    if (down) {
        virtualButtons_.PressNow(name);
    } else {
        virtualButtons_.ReleaseNow(name);
    }
}

// Null means never set, which callers tell apart from a value of 0.
const float* InputState::virtualAxis(const std::string& name) const {
    auto it = virtualAxes_.find(name);
    return it != virtualAxes_.end() ? &it->second : nullptr;
}

void InputState::Advance(float dt) {
    keys_.Advance();
    mouseButtons_.Advance();
    padButtons_.Advance();
    virtualButtons_.Advance();
    mouseDelta_ = mouseDeltaPending_;
    mouseDeltaPending_ = {0.0f, 0.0f};
    touches_.Advance();
    // Must follow keys_.Advance(): the smoothing reads Held, which counts a tap shorter than a
    // frame only once its press has become a down edge.
    map_.Advance(*this, dt);
}

void InputState::Reset() {
    // Clear drops held controls without an up edge, unlike ReleaseAll. The map's definitions stay;
    // only its smoothed values go.
    keys_.Clear();
    mouseButtons_.Clear();
    padButtons_.Clear();
    virtualButtons_.Clear();
    padAxes_.fill(0.0f);
    padConnected_ = false;
    mouseDelta_ = mouseDeltaPending_ = {0.0f, 0.0f};
    mouseIsTouch_ = false;
    virtualAxes_.clear();
    touches_.Clear();
    map_.ResetSmoothing();
    missingReported_.clear();
}
