#pragma once
// Whether the frame-rate display shows: shown (stored 0) or hidden (any other value).
#include <string>

#include "engine/core/Object.h"

class Button;
class GameObject;

class ShowFpsSettings {
public:
    Ref<Button> ShowFpsBtn;
    Ref<Button> DontShowFpsBtn;
    /// The frame-rate display's object.
    Ref<GameObject> FpsObject;
    std::string saveKey = "_show_fps_save";

    void LoadSaves();
    void ShowFps();
    void DontShowFps();
};
