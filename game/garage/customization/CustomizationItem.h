#pragma once
// What every cosmetic item has besides its name and its visual: prices and its panel parts.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

struct CustomizationItem {
    int cost = 500;
    /// Price in diamonds; 0 makes the item money-only.
    int diamonCost = 0;
    Ref<Button> SelectionBtn;
    /// Children 0, 1 and 2 of `SelectionBtn`, found when the family initializes.
    Ref<GameObject> BoughtColor;
    Ref<GameObject> UnBoughtColor;
    Ref<GameObject> TicMark;
    /// Child 0: the money-only price layout; child 1: money and diamonds.
    Ref<GameObject> BuyPanel;
};
