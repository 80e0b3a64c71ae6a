#pragma once
// The garage's customization page on the two display cars, with funded wallets, and a level-like
// scene where the built cars only wear their stored look.
#include <string>

#include "content/garage/CustomizationPanel.h"
#include "game/garage/customization/CustomizationItem.h"
#include "support/WorldFixture.h"

class CarSystem;
class CustomizationSystem;
class Diamond;
class GameObject;
class Money;

class LookFixture : public WorldFixture {
protected:
    /// The garage; the wallets hold the given balances before anything starts.
    void LoadGarage(int money = 0, int diamonds = 0);
    /// A level-like scene: both cars as driven in a level, each with its look.
    void LoadLevel();

    CustomizationSystem& look(int car = 0) const { return *parts.looks.at(car); }
    GameObject& levelCar(int car = 0) const;
    void Click(const Ref<Button>& button);
    /// Clicks the buy button of the layout the item uses; the item's panel must be open.
    template <class Item>
    static void ClickBuy(const Item& item);
    static std::string PriceText(const CustomizationItem& item, int child);

    CustomizationPanelParts parts;
    Money* money = nullptr;
    Diamond* diamond = nullptr;
    GameObject* play = nullptr;
    std::vector<GameObject*> levelCars;
};

template <class Item>
void LookFixture::ClickBuy(const Item& item) {
    ASSERT_TRUE(item.BuyPanel->activeSelf()) << "buy panel of " << ItemName(item) << " is closed";
    item.BuyPanel->GetChild(item.diamonCost != 0 ? 1 : 0)->template GetComponent<Button>()->Click();
}
