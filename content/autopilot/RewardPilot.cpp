/*
 * Claims the rewards on the result panels by clicking their buttons with pauses like a player's.
 * AddIfEnabled attaches the pilot and copies the buttons in; from then on Update asks NextButton
 * for a button, times it with target_ and targetSince_, and clicks it once the wait is over. An
 * advert on screen suspends this, and a failed one sets gaveUp_, which nothing here clears.
 * RunEnded has to hold before NextButton or the advert checks run, because they use gameManager
 * without testing it.
 */
#include "content/autopilot/RewardPilot.h"

#include <initializer_list>

#include "content/autopilot/Autopilot.h"
#include "content/hud/RewardPanels.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/ui/Button.h"
#include "game/driving/ActiveCar.h"
#include "game/menus/AdManager.h"
#include "game/run/GameManager.h"

namespace {
bool Pressable(const Ref<Button>& b) {
    return b && b->interactable && b->gameObject().activeInHierarchy();
}

Button* FirstPressable(std::initializer_list<const Ref<Button>*> buttons) {
    for (const Ref<Button>* b : buttons)
        if (Pressable(*b)) return b->get();
    return nullptr;
}
}  // namespace

void RewardPilot::AddIfEnabled(GameManager& gm, const RewardPanels& panels) {
    if (!Autopilot::Enabled()) return;
    RewardPilot& pilot = gm.gameObject().AddComponent<RewardPilot>();
    pilot.gameManager = &gm;
    pilot.openBag = panels.openBag;
    pilot.collectBag = panels.collectBag;
    pilot.declineBag = panels.declineBag;
    pilot.winDouble = panels.win.first;
    pilot.winCollect = panels.win.second;
    pilot.overDouble = panels.gameOver.first;
    pilot.overCollect = panels.gameOver.second;
    pilot.closeReceived = panels.received.close;
}

bool RewardPilot::RunEnded() const {
    return gameManager && (gameManager->isGameWon || gameManager->isGameOver);
}

bool RewardPilot::busy() const {
    return isActiveAndEnabled() && RunEnded() && !gaveUp_ && (AdvertShowing() || NextButton());
}

Button* RewardPilot::NextButton() const {
    if (Pressable(closeReceived)) return closeReceived.get();
    // The bag panel covers the result card: its bags come first.
    if (gameManager->CollectMoneyBagUI && gameManager->CollectMoneyBagUI->activeInHierarchy())
        return FirstPressable({&collectBag, &openBag});
    return FirstPressable({&winCollect, &winDouble, &overCollect, &overDouble});
}

void RewardPilot::Update() {
    if (gaveUp_ || !RunEnded()) return;
    if (AdvertShowing()) {
        // Forgetting the target makes the look delay start afresh once the advert has closed.
        target_ = nullptr;
        return;
    }
    if (AdvertFailed()) {
        GiveUp();
        return;
    }
    Button* next = NextButton();
    const double now = Time::realtimeSinceStartup;
    if (next != target_) {
        target_ = next;
        targetSince_ = now;
    }
    if (!next || now - targetSince_ < lookDelay) return;
    // Anything but the close button counts as an advert button here, the collect buttons included.
    // With the defaults, such a button is clicked after 0.6 s if an advert is ready, and otherwise
    // when one loads or 3.6 s have passed.
    const bool advertButton = next != closeReceived.get();
    if (advertButton && !AdvertReady() && now - targetSince_ < lookDelay + advertWait) return;
    // If the same button is still up next frame it counts as new and gets the full delay again, so
    // it isn't clicked frame after frame.
    target_ = nullptr;
    next->Click();
}

bool RewardPilot::AdvertShowing() const {
    const AdSystem* ads = World::current() ? World::current()->GetSystem<AdSystem>() : nullptr;
    return ads && ads->isShowing();
}

// The car front knows the advert manager only by the adverts it shows.
static const AdManager* FrontAdverts(const GameManager& run) {
    // Gives null when there is no car or its manager is of another type; AdvertReady and
    // AdvertFailed then both report false.
    return run.activeCar ? dynamic_cast<const AdManager*>(run.activeCar->AdManager.get()) : nullptr;
}

bool RewardPilot::AdvertReady() const {
    const AdManager* adverts = FrontAdverts(*gameManager);
    return adverts && adverts->_rewardedAd && adverts->_rewardedAd->CanShowAd();
}

// The advert manager shows its notice only when a show request found no advert.
bool RewardPilot::AdvertFailed() const {
    const AdManager* adverts = FrontAdverts(*gameManager);
    return adverts && adverts->NoAdLoadedUI && adverts->NoAdLoadedUI->activeSelf();
}

void RewardPilot::GiveUp() {
    gaveUp_ = true;
    Debug::Log("Autopilot: no advert, leaving the rewards");
    if (Pressable(declineBag)) declineBag->Click();
}
