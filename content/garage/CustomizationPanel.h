#pragma once
// The garage's customization page: a "CUSTOMIZE" button on the main screen opens it over the
// turntable. Family tabs switch the item lists of the shown car; each row previews its item on the
// car (price and buy button below the list while it is not owned) or selects an owned one. BACK
// and "RESET LOOK" put the stored look back on. One coordinator per display car.
#include <vector>

class CustomizationSystem;
class Diamond;
class GameObject;
class Money;
class UiNode;

struct CustomizationPanelParts {
    GameObject* page = nullptr;
    GameObject* openButton = nullptr;
    /// One per display car, in the same order.
    std::vector<CustomizationSystem*> looks;
    /// The tab buttons in the order of CustomizationTuning::kFamilies.
    std::vector<GameObject*> tabs;
};

CustomizationPanelParts BuildCustomizationPanel(UiNode& hud, GameObject& mainScreen, GameObject& playButton,
                                                const std::vector<GameObject*>& cars, Money& money,
                                                Diamond& diamond);
