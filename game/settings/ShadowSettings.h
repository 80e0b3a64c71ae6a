#pragma once
// Real-time shadows: on (stored 0, hard and soft) or off.
#include <string>

#include "engine/core/Object.h"

class Button;

class ShadowSettings {
public:
    Ref<Button> ShadowOn;
    Ref<Button> ShadowOff;
    std::string saveKey = "_shadow_save";

    void LoadSaves();
    void EnableShadow();
    void DisableShadow();
};
