#pragma once
/// Everything the input devices said, as of this frame. A backend (SDL, or a test) feeds events
/// in between frames; Advance, called once at the start of each frame, turns them into the
/// frame's state that `Input` reads. Positions are window pixels with y up. Main thread only.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/input/ButtonStates.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputMap.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchTracker.h"

class InputState {
public:
    InputState();

    // ---- events from a backend ----
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseMove(Vector2 position);
    /// 0 left, 1 right, 2 middle.
    void MouseButton(int button, bool down, Vector2 position);
    /// `source` tells fingers apart (SDL's finger id); positions in pixels, y up.
    void FingerDown(long long source, Vector2 position);
    void FingerMove(long long source, Vector2 position);
    void FingerUp(long long source, Vector2 position);
    void FingerCancel(long long source);
    /// Sticks -1..1 (y up), triggers 0..1.
    void GamepadAxisMoved(GamepadAxis axis, float value);
    void GamepadButtonChanged(GamepadButton button, bool down);
    void GamepadConnected(bool connected);
    /// The window lost focus: everything held is released and fingers are cancelled.
    void FocusLost();
    /// What makes the pads rumble: low and high frequency motors 0..1, for that many seconds.
    /// The backend installs it; without one (headless, tests) rumbling does nothing.
    using RumbleMotor = std::function<void(float low, float high, float seconds)>;
    void SetRumbleMotor(RumbleMotor motor) { rumbleMotor_ = std::move(motor); }
    /// Rumbles the connected pads that can.
    void Rumble(float low, float high, float seconds) const {
        if (padConnected_ && rumbleMotor_) rumbleMotor_(low, high, seconds);
    }

    // ---- on-screen controls (they run inside the frame, so changes show at once) ----
    void SetVirtualAxis(const std::string& name, float value);
    void SetVirtualButton(const std::string& name, bool down);

    /// Starts a frame of `dt` unscaled seconds.
    void Advance(float dt);
    /// Back to nothing pressed and no history (a new world, a test).
    void Reset();

    // ---- this frame ----
    const ButtonStates<KeyCode>& keys() const { return keys_; }
    const ButtonStates<int>& mouseButtons() const { return mouseButtons_; }
    const ButtonStates<GamepadButton>& gamepadButtons() const { return padButtons_; }
    const ButtonStates<std::string>& virtualButtons() const { return virtualButtons_; }
    Vector2 mousePosition() const { return mousePosition_; }
    /// Mouse movement during the last frame gap, pixels.
    Vector2 mouseDelta() const { return mouseDelta_; }
    float gamepadAxis(GamepadAxis axis) const { return padAxes_[static_cast<int>(axis)]; }
    bool gamepadConnected() const { return padConnected_; }
    /// An on-screen control's value for that axis, if one was ever set.
    const float* virtualAxis(const std::string& name) const;
    const std::vector<Touch>& touches() const { return touches_.touches(); }
    InputMap& map() { return map_; }
    const InputMap& map() const { return map_; }

    /// True the first time a name is asked for that nothing answers to (it is logged once).
    bool FirstMissing(const std::string& name) { return missingReported_.insert(name).second; }

    /// When no finger touches the screen, the left mouse button acts as touch 0.
    bool simulateTouchWithMouse = true;

private:
    static constexpr long long kMouseFinger = -1;

    ButtonStates<KeyCode> keys_;
    ButtonStates<int> mouseButtons_;
    ButtonStates<GamepadButton> padButtons_;
    ButtonStates<std::string> virtualButtons_;
    std::array<float, static_cast<int>(GamepadAxis::Count)> padAxes_{};
    bool padConnected_ = false;
    Vector2 mousePosition_{0.0f, 0.0f};
    Vector2 mouseDeltaPending_{0.0f, 0.0f};
    Vector2 mouseDelta_{0.0f, 0.0f};
    bool mouseIsTouch_ = false;
    std::map<std::string, float> virtualAxes_;
    TouchTracker touches_;
    InputMap map_;
    std::set<std::string> missingReported_;
    RumbleMotor rumbleMotor_;
};
