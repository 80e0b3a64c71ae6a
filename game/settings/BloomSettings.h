#pragma once
// The post effect's bloom: on (stored 1, or any non-zero value) or off (0).
#include <string>

#include "engine/core/Object.h"

class Button;
class PostEffect;

class BloomSettings {
public:
    Ref<Button> BloomOn;
    Ref<Button> BloomOff;
    /// The scene's post effect; without one the choice is still marked and stored.
    Ref<PostEffect> _pp;
    std::string saveKey = "_bloom_save";

    void LoadSaves();
    void ChangeToBloomOn();
    void ChangeToBloomOff();
};
