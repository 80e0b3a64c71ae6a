#pragma once
// Which camera follows the car in a run: the chase camera (stored 0, the default) or the classic
// world-aligned follower (1).
#include <string>

#include "engine/core/Object.h"

class Behaviour;
class Button;

class CameraSettings {
public:
    Ref<Button> Chase;
    Ref<Button> Classic;
    /// The run's two followers; in the garage they are unset and only the choice is kept.
    Ref<Behaviour> ChaseCamera;
    Ref<Behaviour> ClassicCamera;
    std::string saveKey = "_camera_save";

    void LoadSaves();
    void ChangeToChase();
    void ChangeToClassic();
};
