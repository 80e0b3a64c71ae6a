#pragma once
// The garage's upgrade panel: for every display car its upgrade coordinator (three levels below
// the car object) and its page with the four tracks and the repair; an UPGRADES button on the
// main screen opens the page of the car on show. Also the diamond pop-up and the online clock.
#include <vector>

class Button;
class Diamond;
class GameObject;
class Money;
class OnlineManager;
class UiNode;

struct UpgradePanelWallets {
    Money* money;
    Diamond* diamond;
};

/// `cars` in the car front's order; `playButton` is switched off while anything runs.
OnlineManager& BuildUpgradePanel(UiNode& hud, GameObject& mainScreen, const std::vector<GameObject*>& cars,
                                 UpgradePanelWallets wallets, Button& playButton);
