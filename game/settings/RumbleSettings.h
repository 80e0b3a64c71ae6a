#pragma once
// Whether the gamepad rumbles on hits and landings: on (stored 0, the default) or off (any other
// value).
#include <string>

#include "engine/core/Object.h"

class Button;

class RumbleSettings {
public:
    Ref<Button> RumbleOn;
    Ref<Button> RumbleOff;
    static constexpr const char* kSaveKey = "_rumble_save";

    /// The stored choice, read wherever a rumble is due.
    static bool On();
    void LoadSaves();
    void EnableRumble();
    void DisableRumble();
};
