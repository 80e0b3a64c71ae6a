#pragma once
/// The named axes and buttons that game code reads: which keys, pad controls and mouse motion
/// feed them, and the keyboard smoothing (values glide towards the keys' target at
/// `sensitivity` per second, back to zero at `gravity`, and jump to zero on a reversal).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

class InputState;

struct AxisDefinition {
    std::string name;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    bool snap = true;
    /// An unsmoothed source beside the keys (a stick, a trigger, the mouse), or empty.
    std::function<float(const InputState&)> analog;
};

struct ButtonDefinition {
    std::string name;
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> padButtons;
};

class InputMap {
public:
    /// "Horizontal", "Vertical", "Pedal", "Brake", "Mouse X", "Mouse Y"; buttons "Jump",
    /// "Handbrake", "Boost".
    static InputMap Default();

    void AddAxis(AxisDefinition axis);
    void AddButton(ButtonDefinition button);
    const AxisDefinition* FindAxis(const std::string& name) const;
    const ButtonDefinition* FindButton(const std::string& name) const;

    /// Moves every smoothed keyboard value by one frame of `dt` seconds.
    void Advance(const InputState& state, float dt);
    /// The axis value: smoothed keys or the analog source, whichever is further from zero.
    float Value(const AxisDefinition& axis, const InputState& state) const;
    /// The same without smoothing: keys give -1, 0 or 1.
    float RawValue(const AxisDefinition& axis, const InputState& state) const;
    void ResetSmoothing() { smoothed_.clear(); }

private:
    std::vector<AxisDefinition> axes_;
    std::vector<ButtonDefinition> buttons_;
    std::map<std::string, float> smoothed_;
};

/// Whichever of two readings is further from zero (how several sources of one axis combine).
float StrongerOf(float a, float b);
