#pragma once
// The texture resolution: half (stored 0: every texture drops its largest mip level) or full.
#include <string>

#include "engine/core/Object.h"

class Button;

class ResSettings {
public:
    Ref<Button> ResHalf;
    Ref<Button> ResFull;
    std::string saveKey = "_res_save";

    void LoadSaves();
    void ChangeToHalfRes();
    void ChangeToFullRes();
};
