/*
 * Translates SDL events into the engine's own keys, buttons, axes and pixel positions and passes
 * them to Input::state(). ProcessEvent is the way in: it picks the helper for the event type and
 * drops what has no engine counterpart. Game controllers are opened and closed as their device
 * events arrive, and the open ones are kept in one map that rumble and shutdown also walk. Init
 * comes before the events and Shutdown after the last of them.
 */
#include "engine/backend/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace {
// The open controllers, owned here: each entry is closed once, by ClosePad or Shutdown. The key is
// SDL's instance id, which stays with a pad while it is connected, unlike its device index.
std::map<SDL_JoystickID, SDL_GameController*> pads;

// Works on scancodes, which name a key's place on the keyboard and not its letter, so the layout
// in use makes no difference. KeyCode::None means the key has no counterpart.
KeyCode ToKey(SDL_Scancode sc) {
    // The three ranges rely on KeyCode listing its letters, digits 1 to 9 and function keys in
    // SDL's order without gaps. SDL_SCANCODE_C is 2 past A, so it gives KeyCode::A + 2.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // SDL places 0 after 9, so it falls outside the digit range above.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// GamepadAxis::Count stands for an axis the engine does not know; ProcessEvent must drop it before
// passing the axis on.
GamepadAxis ToAxis(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return GamepadAxis::Count;
    }
}

// SDL names the face buttons by letter, the engine by position: A is the lower one, South. As with
// the axes, Count means no match.
GamepadButton ToButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return GamepadButton::Count;
    }
}

// SDL gives window coordinates from the top; the engine uses screen pixels from the bottom.
Vector2 MousePixels(Uint32 windowId, int x, int y) {
    // Screen holds drawable pixels, while SDL's mouse positions are in window units, which differ
    // on a high-DPI display. If the window is not found, these starting values make the scale 1.
    int w = Screen::width, h = Screen::height;
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::width) / static_cast<float>(w) : 1.0f;
    float sy = h > 0 ? static_cast<float>(Screen::height) / static_cast<float>(h) : 1.0f;
    // With a 640x360 window on a 1280x720 drawable both scales are 2, so (100, 50) becomes (200,
    // 720 - 100) = (200, 620).
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height) - static_cast<float>(y) * sy};
}

// SDL gives fingers as fractions of the window, 0 to 1 from the top left, so no window size is
// needed. On a 720 pixel high screen y = 0.25 becomes 0.75 * 720 = 540.
Vector2 FingerPixels(const SDL_TouchFingerEvent& f) {
    return {f.x * static_cast<float>(Screen::width), (1.0f - f.y) * static_cast<float>(Screen::height)};
}

// The engine's order is left, right, middle, while SDL numbers the middle button before the right.
// Other buttons give -1, which ProcessEvent drops.
int MouseButtonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The signed range has one more step below zero than above, so each side has its own divisor:
// -32768 gives exactly -1 and 32767 exactly 1.
float AxisValue(Sint16 v) {
    return v < 0 ? static_cast<float>(v) / 32768.0f : static_cast<float>(v) / 32767.0f;
}

// Takes a device index, which is good only for opening; from here on the pad goes by its instance
// id.
void OpenPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Debug::LogWarning(std::string("Gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // A pad announced twice is already in the map. SDL counts the opens of one controller, so this
    // close gives back just the extra one and the first stays valid.
    if (pads.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads[id] = pad;
    Debug::Log(std::string("Gamepad connected: ") + SDL_GameControllerName(pad));
    Input::state().GamepadConnected(true);
}

// Takes an instance id, not a device index. An id that was never opened here is ignored, so the
// input state is not reset for it.
void ClosePad(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    Debug::Log("Gamepad disconnected");
    // What the removed pad held is let go, even when another pad stays connected.
    Input::state().GamepadConnected(false);
    if (!pads.empty()) Input::state().GamepadConnected(true);
}

// SDL's rumble takes motor strengths 0..65535 and a length in milliseconds; a pad without motors
// refuses it, which is fine.
void Rumble(float low, float high, float seconds) {
    // Clamped before the cast, as a float outside the range of Uint16 has no defined conversion. A
    // strength of 0.5 gives 32767.
    const auto strength = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
    // A negative length becomes 0; 0.25 seconds gives 250.
    const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f);
    // The call names no pad, so every open one gets the same rumble.
    for (auto& [id, pad] : pads) SDL_GameControllerRumble(pad, strength(low), strength(high), ms);
}
}  // namespace

bool SdlInput::Init() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Debug::LogWarning(std::string("Gamepad support is off: ") + SDL_GetError());
        return false;
    }
    // Set only once the subsystem runs; after a failed start no motor function is installed from
    // here.
    Input::state().SetRumbleMotor(Rumble);
    return true;
}

void SdlInput::Shutdown() {
    // Unhooked first, so that input no longer calls Rumble once the pads are closed. The pads are
    // then closed while their subsystem is still up.
    Input::state().SetRumbleMotor(nullptr);
    for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    pads.clear();
    // Shutdown may also follow an Init that failed, when there is no subsystem to quit.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::ProcessEvent(const SDL_Event& e) {
    InputState& s = Input::state();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key-down event while a key is held; only the first press counts.
            if (e.key.repeat) break;
            KeyCode k = ToKey(e.key.keysym.scancode);
            if (k == KeyCode::None) break;
            if (e.type == SDL_KEYDOWN) {
                s.KeyDown(k);
            } else {
                s.KeyUp(k);
            }
            break;
        }
        // Mouse events that SDL makes up from touches are skipped: the fingers arrive themselves.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                s.MouseMove(MousePixels(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = MouseButtonIndex(e.button.button);
            // Both checks apply to the release as well as the press, so a skipped press leaves no
            // lone release behind.
            if (b < 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
            s.MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                          MousePixels(e.button.windowID, e.button.x, e.button.y));
            break;
        }
        case SDL_FINGERDOWN:
            // The reverse of the mouse check: touches SDL makes up from the mouse are skipped, as
            // the mouse events already report them.
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                s.FingerDown(e.tfinger.fingerId, FingerPixels(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                s.FingerMove(e.tfinger.fingerId, FingerPixels(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                s.FingerUp(e.tfinger.fingerId, FingerPixels(e.tfinger));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index in this event but an instance id in the removal below, so
            // the two helpers cannot share a key.
            OpenPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            GamepadAxis a = ToAxis(e.caxis.axis);
            // Must come before the sign change and the call, since Count is no real axis.
            if (a == GamepadAxis::Count) break;
            float v = AxisValue(e.caxis.value);
            // SDL's sticks point down for positive y; ours point up.
            if (a == GamepadAxis::LeftY || a == GamepadAxis::RightY) v = -v;
            s.GamepadAxisMoved(a, v);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            GamepadButton b = ToButton(e.cbutton.button);
            // All pads feed the same state: the event's pad id is not passed on, here or for the
            // axes.
            if (b != GamepadButton::Count) s.GamepadButtonChanged(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s.FocusLost();
            break;
        default:
            break;
    }
}
