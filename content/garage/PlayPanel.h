#pragma once
// The garage's play panel: a CARS button on the main screen opens the car screen, one page per
// display car with its four upgrade levels, previous / next, DRIVE (stores the car and opens
// the level select) and, for the coupe, the buy panel with its prices. Also the gift corner of
// the main screen with its timer, the garage's advert manager and the received panel.
#include <vector>

#include "engine/core/Object.h"

class Button;
class CarUpgradeSystem;
class CustomizationSystem;
class Diamond;
class GameManager;
class GameObject;
class Money;
class PlayPanelManager;
class UiNode;

struct PlayPanelScene {
    GameObject* mainScreen = nullptr;
    GameObject* levelSelect = nullptr;
    /// All three lists in the car front's order.
    std::vector<GameObject*> cars;
    std::vector<Ref<CarUpgradeSystem>> upgrades;
    std::vector<CustomizationSystem*> looks;
    Money* money = nullptr;
    Diamond* diamond = nullptr;
    /// The inert run supervisor, which carries the received panel.
    GameManager* supervisor = nullptr;
    /// The main screen's PLAY: DRIVE starts a run too, so it is off while PLAY is.
    Button* play = nullptr;
};

PlayPanelManager& BuildPlayPanel(UiNode& hud, const PlayPanelScene& parts);
