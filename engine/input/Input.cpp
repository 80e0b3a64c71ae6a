/*
 * Answers game code's questions about the controls from one shared InputState. Keys, mouse,
 * touches and rumble are passed straight through, while a named axis or button is looked up in the
 * input map and merged with what an on-screen control fed under that name. Key, mouse button and
 * pad edges date from the last InputState::Advance, but on-screen values show as soon as they are
 * set.
 */
#include "engine/input/Input.h"

#include "engine/core/Debug.h"

namespace {
// The kind and the name together form the key, so a button and an axis that share a name are
// reported separately.
void ReportUnknown(const std::string& what, const std::string& name) {
    if (Input::state().FirstMissing(what + " " + name)) Debug::LogError(what + " " + name + " is not set up");
}

// Tries the controls bound to the name until one answers true. The sets have different key types,
// so `edge` has to be a generic lambda. Each control counts on its own: with Space already held,
// pressing South makes "Jump" go down again.
template <class Edge>
bool ButtonEdge(const std::string& name, Edge edge) {
    const InputState& s = Input::state();
    bool known = false, any = false;
    if (const ButtonDefinition* b = s.map().FindButton(name)) {
        known = true;
        for (KeyCode k : b->keys) any = any || edge(s.keys(), k);
        for (GamepadButton p : b->padButtons) any = any || edge(s.gamepadButtons(), p);
    }
    any = any || edge(s.virtualButtons(), name);
    if (!known && !any) ReportUnknown("Input button", name);
    return any;
}

float AxisValue(const std::string& name, bool raw) {
    const InputState& s = Input::state();
    const float* onScreen = s.virtualAxis(name);
    float v = onScreen ? *onScreen : 0.0f;
    // On a tie the map's reading wins because it is the first argument: map 1 and on-screen -1
    // give 1.
    if (const AxisDefinition* a = s.map().FindAxis(name))
        return StrongerOf(raw ? s.map().RawValue(*a, s) : s.map().Value(*a, s), v);
    if (!onScreen) ReportUnknown("Input axis", name);
    return v;
}
}  // namespace

InputState& Input::state() {
    static InputState s;
    return s;
}

float Input::GetAxis(const std::string& name) {
    return AxisValue(name, false);
}

float Input::GetAxisRaw(const std::string& name) {
    return AxisValue(name, true);
}

float Input::GetVirtualAxis(const std::string& name) {
    const float* v = state().virtualAxis(name);
    return v ? *v : 0.0f;
}

bool Input::GetButton(const std::string& name) {
    return ButtonEdge(name, [](const auto& set, const auto& k) { return set.Held(k); });
}

bool Input::GetButtonDown(const std::string& name) {
    return ButtonEdge(name, [](const auto& set, const auto& k) { return set.Down(k); });
}

bool Input::GetButtonUp(const std::string& name) {
    return ButtonEdge(name, [](const auto& set, const auto& k) { return set.Up(k); });
}

bool Input::GetKey(KeyCode key) {
    return state().keys().Held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return state().keys().Down(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return state().keys().Up(key);
}

bool Input::GetMouseButton(int button) {
    return state().mouseButtons().Held(button);
}
bool Input::GetMouseButtonDown(int button) {
    return state().mouseButtons().Down(button);
}
bool Input::GetMouseButtonUp(int button) {
    return state().mouseButtons().Up(button);
}
Vector2 Input::mousePosition() {
    return state().mousePosition();
}

int Input::touchCount() {
    return static_cast<int>(state().touches().size());
}

// An index outside 0 to touchCount() - 1 logs an error and yields a default Touch.
Touch Input::GetTouch(int index) {
    const auto& t = state().touches();
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of bounds");
        return {};
    }
    return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return state().touches();
}

void Input::RumbleGamepads(float low, float high, float seconds) {
    state().Rumble(low, high, seconds);
}

void Input::SetVirtualAxis(const std::string& name, float value) {
    state().SetVirtualAxis(name, value);
}

void Input::SetVirtualButton(const std::string& name, bool down) {
    state().SetVirtualButton(name, down);
}
