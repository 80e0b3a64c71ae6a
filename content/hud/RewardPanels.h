#pragma once
// The advert rewards of a level run's panels: the double-money stages on the win and game-over
// cards (a "Get $" button with its countdown bar and time-out marker, then a second button with
// its "Collected!" marker), the received panel that confirms a payout, and in the infinite mode
// a bag panel whose buttons count the bags. Built onto the run panels and wired to the car front
// and the run supervisor's reward records.
#include "game/run/RecivedSystem.h"

class ActiveCar;
class Button;
class GameManager;
class GameObject;
class Scene;
class Slider;
class Text;
struct RunPanels;

struct DoubleMoneyStages {
    /// The parent of the time-out marker.
    Button* first = nullptr;
    Slider* countdown = nullptr;
    GameObject* timeOut = nullptr;
    Text* firstAmount = nullptr;
    /// The card's child 6 (win) or 7 (game over); its child 2 is the collected marker.
    Button* second = nullptr;
    Text* secondAmount = nullptr;
};

struct ReceivedPanel {
    RecivedSystem recived;
    Button* close = nullptr;
};

struct RewardPanels {
    DoubleMoneyStages win;
    DoubleMoneyStages gameOver;
    ReceivedPanel received;
    /// The bag panel's two stage buttons (the counting ones in the infinite mode) and its decline.
    Button* openBag = nullptr;
    Button* collectBag = nullptr;
    Button* declineBag = nullptr;
};

/// Adds the rewards to the run panels, fills `gm.Money2xSystem` and `gm.RecivedSystem`, and puts
/// the reward pilot on the supervisor when the autopilot plays. `countingBags` swaps the bag
/// panel's buttons for the special panel that shows the bag count on both stages.
RewardPanels BuildRewardPanels(Scene& scene, const RunPanels& panels, ActiveCar& front, GameManager& gm,
                               bool countingBags);

/// The received panel on a canvas of its own, above the run's panels; its button closes it.
ReceivedPanel BuildReceivedPanel(Scene& scene);
