#pragma once
// One level-select entry of the main menu: the lock overlay, the level's button (on the overlay's
// parent) and its star slider (the parent's child 1). A plain record in the scene manager's list.
#include <string>

#include "engine/core/Object.h"

class Button;
class GameObject;
class Slider;

struct LevelDisplay {
    Ref<GameObject> LockedUI;
    Ref<Button> Btn;
    Ref<Slider> StarSlider;
    /// Stored int: 1 = open, 0 = closed, anything else leaves the scene's state.
    std::string saveKey = "unlcoked?";
    /// Stored float: the level's best stars. The first level's key keeps its display open.
    std::string starSaveKey = "_star_count_Lv.1";

    void Load();

private:
    void Unlock();
    void Lock();
};
