#pragma once
// The frame-rate choice: 30 (stored 0) or 60 frames per second (any other value).
#include <string>

#include "engine/core/Object.h"

class Button;

class FpsSettings {
public:
    Ref<Button> Fps30;
    Ref<Button> Fps60;
    std::string saveKey = "_fps_save";

    void LoadSaves();
    void ChangeTo30Fps();
    void ChangeTo60Fps();
};
