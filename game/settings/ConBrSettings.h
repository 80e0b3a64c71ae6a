#pragma once
// The post effect's brightness-contrast stage: on (stored 0) or off.
#include <string>

#include "engine/core/Object.h"

class Button;
class PostEffect;

class ConBrSettings {
public:
    Ref<Button> CBOn;
    Ref<Button> CBOff;
    /// The scene's post effect; without one the choice is still marked and stored.
    Ref<PostEffect> _pp;
    std::string saveKey = "_contrass_brightness_save";

    void LoadSaves();
    void EnableCB();
    void DisableCB();
};
