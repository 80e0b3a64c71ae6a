#pragma once
// The panel that confirms a payout: money only, diamonds only, or both. Owned by the run
// supervisor (and used by the garage's gift). Any of the three layouts may be left empty; the
// panel is closed by a button of the scene.
#include "engine/core/Object.h"

class GameObject;
class Text;

struct RecivedSystem {
    Ref<GameObject> RecivedPanel;
    Ref<GameObject> MoneyRecivedPanel;
    Ref<Text> MoneyRecivedTxt;
    Ref<GameObject> DiamondRecivedPanel;
    Ref<Text> DiamondRecivedTxt;
    Ref<GameObject> MoneyAndDiamondRecivedPanel;
    Ref<Text> MoneyRecivedTxt2;
    Ref<Text> DiamondRecivedTxt2;

    /// "$<amount>" on the money layout.
    void ShowMoneyRecivedPanel(int amount);
    void ShowDiamondRecivedPanel(int amount);
    /// Both amounts on the combined layout, the money without "$".
    void ShowMoney_And_DiamondRecivedPanel(int money_amount, int diamond_amount);

private:
    void ShowLayout(const Ref<GameObject>& layout);
};
