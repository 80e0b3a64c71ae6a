#pragma once
// Shadow map resolution and shadow distance: low (stored 0), medium (1) or high (2).
#include <string>

#include "engine/core/Object.h"

class Button;

class ShadowQualitySettings {
public:
    Ref<Button> ShadowLowQ;
    Ref<Button> ShadowMidQ;
    Ref<Button> ShadowHighQ;
    std::string saveKey = "_shadow_q_save";

    /// Applies the stored choice; a value outside 0..2 leaves the shadows and markers as they are.
    void LoadSaves();
    void SetLowQShadow();
    void SetMidQShadow();
    void SetHighQShadow();

private:
    void Choose(int option);
};
