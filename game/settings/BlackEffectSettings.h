#pragma once
// The post effect's vignette, the darkened screen edges: on (stored 0) or off.
#include <string>

#include "engine/core/Object.h"

class Button;
class PostEffect;

class BlackEffectSettings {
public:
    Ref<Button> BEOn;
    Ref<Button> BEOff;
    /// The scene's post effect; without one the choice is still marked and stored.
    Ref<PostEffect> _pp;
    std::string saveKey = "_black_effect_save";

    void LoadSaves();
    void EnableBlackEffect();
    void DisableBlackEffect();
};
