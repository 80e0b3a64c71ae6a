#pragma once
// A play mode of the main menu that must be bought once with diamonds (unless `isLocked` is
// false). A plain record in the scene manager's list, wired by `Init`.
#include <string>

#include "engine/core/Object.h"

class GameObject;
class ScenceManager;
class Text;

struct PlayModes {
    /// Buttons find a mode by this name.
    std::string name = "none";
    /// Lock overlay shown while the mode is not bought.
    Ref<GameObject> NormelLocked;
    /// The price: the overlay's child 1, its child 0, its child 0, its child 1.
    Ref<Text> diamondTxt;
    /// The buy button's label: the overlay's child 0, its child 0.
    Ref<Text> purchaseTxt;
    int diamondCost = 100;
    /// Stored int; 1 = bought.
    std::string saveKey = "_Inifinite_Mode_Unlocked?";
    /// False: the mode is always open.
    bool isLocked = true;
    Ref<ScenceManager> sceneManager;

    void Init(ScenceManager& item);
    /// Shows the mode bought or locked, with the price coloured by the diamond balance.
    void Load();
    /// Pays `diamondCost` diamonds and opens the mode for good; too few diamonds do nothing.
    void PurchaseMode();
    void Lock();

private:
    void Unlock();
    void SetUpUI();
};
