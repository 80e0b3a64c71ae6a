#pragma once
// The autopilot's hand on the result panels: once a run has ended it opens the money bags and
// claims the double money, one advert at a time, the way a player would: it presses a button
// only after a moment's look and once an advert is ready, sits through the advert card's
// countdown and closes the received panel. When an advert fails (the no-advert notice shows) it
// declines the bags and leaves the rest. The flow pilot waits while it is busy.
#include "engine/core/Behaviour.h"

class Button;
class GameManager;
struct RewardPanels;

class RewardPilot : public Behaviour {
public:
    Ref<GameManager> gameManager;
    Ref<Button> openBag;
    Ref<Button> collectBag;
    Ref<Button> declineBag;
    Ref<Button> winDouble;
    Ref<Button> winCollect;
    Ref<Button> overDouble;
    Ref<Button> overCollect;
    Ref<Button> closeReceived;
    /// Real seconds between a button coming up and the press.
    float lookDelay = 0.6f;
    /// Real seconds an advert button waits for an advert to be ready before it is pressed anyway.
    float advertWait = 3.0f;

    /// The run has ended and rewards are still being claimed.
    bool busy() const;
    /// Puts a reward pilot on the supervisor's object when the autopilot plays.
    static void AddIfEnabled(GameManager& gm, const RewardPanels& panels);

protected:
    void Update() override;

private:
    bool RunEnded() const;
    /// What a player would press next, or null.
    Button* NextButton() const;
    bool AdvertShowing() const;
    bool AdvertReady() const;
    bool AdvertFailed() const;
    void GiveUp();

    bool gaveUp_ = false;
    Button* target_ = nullptr;
    double targetSince_ = 0.0;
};
