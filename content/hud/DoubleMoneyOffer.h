#pragma once
// Offers the double money on a result card only while the run has money to double: a "Get $0"
// button would ask the player to watch an advert for nothing. While the offer is away the card
// gives up the room of its stage, so no empty band stands over its buttons; money the run is paid
// after its end (a drift that ends with it) brings the offer back. It acts only once the run has
// ended, and not after the first stage is claimed: the reward's own switches show and hide the
// stages then.
#include "engine/core/Behaviour.h"

class GameManager;
class GameObject;
class RectTransform;

class DoubleMoneyOffer : public Behaviour {
public:
    Ref<GameManager> gameManager;
    /// The first-stage button, with its caption and countdown.
    Ref<GameObject> stage;
    Ref<RectTransform> card;
    /// The card's height with the stage and without it.
    float withOffer = 0.0f;
    float withoutOffer = 0.0f;

protected:
    void LateUpdate() override;
};
