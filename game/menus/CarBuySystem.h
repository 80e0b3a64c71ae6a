#pragma once
// A car that must be bought: its buy panel with the two coloured prices, and the purchase.
#include <string>

#include "engine/core/Object.h"

class GameObject;
class PlayPanelManager;
class Text;

struct CarBuySystem {
    Ref<GameObject> NormelLockedPanel;
    /// Child 0 holds the money price at its child 1 and the diamond price at its child 4.
    Ref<GameObject> M_and_Gem;
    Ref<Text> PurchaseTxt;
    Ref<Text> MoneyTxt;
    Ref<Text> DiamondTxt;
    std::string name = "Car 2";
    int moneyCosts = 10000;
    int diamondCost = 100;
    std::string carBoughtSaveKey = "_is_car2_bought";
    int isBougth = 0;
    Ref<PlayPanelManager> playmanager;

    void Initialize(PlayPanelManager& panel);
    /// Any stored value but 1 reads as not bought, so a damaged store never gives the car away.
    void Load();
    /// Buys the car once, when both balances cover the prices; the store is flushed either way.
    void UnlockCar();
    void LockCar();
    bool bought() const { return isBougth == 1; }
};
