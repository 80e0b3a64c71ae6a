/*
 * Turns key, pad and mouse readings into named axis values and holds the default bindings. Once a
 * frame Advance moves a stored value per key-driven axis towards what its keys ask for; Value
 * reads that stored number, while RawValue asks the keys directly. Both then let the axis's analog
 * source win if it is further from zero. Advance needs the key states of the new frame, so those
 * must be advanced first.
 */
#include "engine/input/InputMap.h"

#include <cmath>

#include "engine/input/InputState.h"
#include "engine/math/Math.h"

namespace {
constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerDeadZone = 0.05f;
// Mouse axes read like a mouse's counts: ten pixels of motion in a frame make 1.
constexpr float kMouseSensitivity = 0.1f;

// Rescales so the output starts at zero at the edge of the dead zone and still reaches 1.
float DeadZone(float v, float zone) {
    float m = std::abs(v);
    if (m <= zone) return 0.0f;
    // With a zone of 0.2, a reading of -0.6 gives -(0.6 - 0.2) / 0.8 = -0.5. The zone must stay
    // below 1, or the divisor reaches zero.
    return Mathf::Sign(v) * std::min(1.0f, (m - zone) / (1.0f - zone));
}

float Stick(const InputState& s, GamepadAxis a) {
    return DeadZone(s.gamepadAxis(a), kStickDeadZone);
}
float Trigger(const InputState& s, GamepadAxis a) {
    return DeadZone(s.gamepadAxis(a), kTriggerDeadZone);
}

// Opposite keys held together cancel to 0, and several keys on one side count as one.
float KeyTarget(const AxisDefinition& axis, const InputState& s) {
    auto any = [&s](const std::vector<KeyCode>& keys) {
        for (KeyCode k : keys)
            if (s.keys().Held(k)) return true;
        return false;
    };
    return (any(axis.positive) ? 1.0f : 0.0f) - (any(axis.negative) ? 1.0f : 0.0f);
}
}  // namespace

float StrongerOf(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

InputMap InputMap::Default() {
    using K = KeyCode;
    using A = GamepadAxis;
    using B = GamepadButton;
    InputMap m;
    m.AddAxis({.name = "Horizontal",
               .negative = {K::LeftArrow, K::A},
               .positive = {K::RightArrow, K::D},
               .analog = [](const InputState& s) { return Stick(s, A::LeftX); }});
    m.AddAxis({.name = "Vertical",
               .negative = {K::DownArrow, K::S},
               .positive = {K::UpArrow, K::W},
               .analog = [](const InputState& s) {
                   // The pedals subtract: right 1 and left 0.525, which rescales to 0.5, give 0.5.
                   return Trigger(s, A::RightTrigger) - Trigger(s, A::LeftTrigger);
               }});
    m.AddAxis({.name = "Pedal", .analog = [](const InputState& s) { return Trigger(s, A::RightTrigger); }});
    m.AddAxis({.name = "Brake", .analog = [](const InputState& s) { return Trigger(s, A::LeftTrigger); }});
    // Mouse axes are not limited to -1..1: 25 pixels in a frame read as 2.5.
    m.AddAxis({.name = "Mouse X",
               .analog = [](const InputState& s) { return s.mouseDelta().x * kMouseSensitivity; }});
    m.AddAxis({.name = "Mouse Y",
               .analog = [](const InputState& s) { return s.mouseDelta().y * kMouseSensitivity; }});
    m.AddButton({"Jump", {K::Space}, {B::South}});
    m.AddButton({"Handbrake", {K::Space}, {B::South}});
    m.AddButton({"Boost", {K::LeftShift, K::RightShift}, {B::West, B::RightShoulder}});
    m.AddButton({"Pause", {K::Escape}, {B::Start}});
    return m;
}

void InputMap::AddAxis(AxisDefinition axis) {
    axes_.push_back(std::move(axis));
}

void InputMap::AddButton(ButtonDefinition button) {
    buttons_.push_back(std::move(button));
}

// The first definition of a name wins. The pointer leads into the vector, so a later AddAxis may
// invalidate it.
const AxisDefinition* InputMap::FindAxis(const std::string& name) const {
    for (auto& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

const ButtonDefinition* InputMap::FindButton(const std::string& name) const {
    for (auto& b : buttons_)
        if (b.name == name) return &b;
    return nullptr;
}

void InputMap::Advance(const InputState& state, float dt) {
    for (auto& axis : axes_) {
        // Axes without keys have nothing to smooth and get no stored value.
        if (axis.negative.empty() && axis.positive.empty()) continue;
        float& v = smoothed_[axis.name];
        float target = KeyTarget(axis, state);
        if (target == 0.0f) {
            v = Mathf::MoveTowards(v, 0.0f, axis.gravity * dt);
            continue;
        }
        // On a reversal the value restarts from zero within the same frame: at 0.5 with target -1,
        // sensitivity 3 and dt 0.02, it becomes 0 and then -0.06. Without the snap it would first
        // have to glide back through zero.
        if (axis.snap && v != 0.0f && Mathf::Sign(v) != Mathf::Sign(target)) v = 0.0f;
        v = Mathf::MoveTowards(v, target, axis.sensitivity * dt);
    }
}

float InputMap::Value(const AxisDefinition& axis, const InputState& state) const {
    // An axis has no entry before its first Advance, or if it has no keys, and then the keys count
    // as 0.
    auto it = smoothed_.find(axis.name);
    float keys = it != smoothed_.end() ? it->second : 0.0f;
    return axis.analog ? StrongerOf(keys, axis.analog(state)) : keys;
}

float InputMap::RawValue(const AxisDefinition& axis, const InputState& state) const {
    float keys = KeyTarget(axis, state);
    return axis.analog ? StrongerOf(keys, axis.analog(state)) : keys;
}
