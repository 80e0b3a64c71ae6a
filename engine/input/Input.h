#pragma once
/// What game code asks of the player's controls, as of the current frame: named axes and
/// buttons, keys, the mouse, touches and the values that on-screen controls feed.
///
/// An axis reads the strongest of its sources: the smoothed keys, the gamepad, and the value an
/// on-screen control set under the same name ("Horizontal" from the steering wheel and the snap
/// arrows). Positions are window pixels with the origin at the bottom left. Main thread only.
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

class Input {
public:
    /// Smoothed value in -1..1 (0 for an axis nobody defined or set; logged once).
    static float GetAxis(const std::string& name);
    /// Unsmoothed: keys give -1, 0 or 1.
    static float GetAxisRaw(const std::string& name);
    /// Only what on-screen controls set for that axis (0 when none did).
    static float GetVirtualAxis(const std::string& name);

    /// Named buttons ("Jump", "Handbrake", "Boost") and buttons that on-screen controls feed.
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static int touchCount();
    /// The i-th touch of this frame, in the order the fingers went down.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    /// Rumbles the connected gamepads that support it: low and high frequency motors 0..1.
    static void RumbleGamepads(float low, float high, float seconds);

    /// For on-screen controls: the value stays until set again.
    static void SetVirtualAxis(const std::string& name, float value);
    static void SetVirtualButton(const std::string& name, bool down);

    /// The state behind the facade, fed by the backend (and by tests).
    static InputState& state();
};
