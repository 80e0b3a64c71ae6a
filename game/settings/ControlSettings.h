#pragma once
// The control-scheme choice: smooth arrows (0), steering wheel (1) or snap arrows (2). Exactly
// one of the three control panels shows; the chosen button's marker lights up.
#include <string>

#include "engine/core/Object.h"

class Button;
class GameObject;

class ControlSettings {
public:
    Ref<Button> Steer;
    Ref<Button> ArrowSnap;
    Ref<Button> ArrowSmooth;
    Ref<GameObject> SteerUI;
    Ref<GameObject> ArrowSnapUI;
    Ref<GameObject> ArrowSmoothUI;
    std::string saveKey = "_control_save";

    /// Applies the stored choice; a value outside 0..2 leaves the panels as the scene has them.
    void LoadSaves();
    void ChnageToSteer();
    void ChangeToArrowSmooth();
    void ChangeToArrowSnap();

private:
    void Choose(int option);
};
