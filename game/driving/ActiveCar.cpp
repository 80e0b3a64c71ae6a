// Choosing the car, forwarding the controls and the scene parts; scoring is in ActiveCarScore.cpp.
#include "game/driving/ActiveCar.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/driving/CarSystem.h"
#include "game/settings/SettingsManager.h"

// Cars ahead of the match are switched off and the search stops at it, so later entries keep the
// active state they already had.
void ActiveCar::Awake() {
    const std::string selected = Prefs::GetString("last_car_selected", "");
    for (const Ref<CarSystem>& car : AllCar) {
        if (!car) continue;
        if (car->gameObject().name != selected) {
            car->gameObject().SetActive(false);
            continue;
        }
        car->gameObject().SetActive(true);
        _car = car;
        break;
    }
    // Without a match the loop has switched off every car, so the fallback below must turn one
    // back on.
    if (_car) return;
    // A stored name no car has (edited settings, a write that failed) drives the first car.
    for (const Ref<CarSystem>& car : AllCar) {
        if (!car) continue;
        Debug::LogWarning("Stored car \"" + selected + "\" is none of the cars; driving " +
                          car->gameObject().name);
        car->gameObject().SetActive(true);
        _car = car;
        return;
    }
}

void ActiveCar::Start() {
    for (const Ref<CarSystem>& car : AllCar)
        if (car) car->PcMode = PcMode;
    FindSceneParts();
    // The second lookup, a tenth of a second later, picks up objects that did not exist yet when
    // Start ran. Repeating it is harmless because each result simply replaces the last.
    Invoke("FindSceneParts", 0.1f, [this] { FindSceneParts(); });
}

void ActiveCar::FindSceneParts() {
    gameManager = FindObjectOfType<CarRun>();
    if (AdManager) AdManager->gameManager = gameManager;
    if (!_car) return;
    _car->settings = FindObjectOfType<SettingsManager>();
    carRb = _car->GetComponent<Rigidbody>();
    // The gauge multiplies the car's velocity by this copy to show km/h.
    speedFactor = _car->speedFactor;
}

// Activity is tested through the hierarchy, so a car under an inactive parent does not count even
// when its own switch is on.
CarSystem* ActiveCar::GetCar() const {
    for (const Ref<CarSystem>& car : AllCar)
        if (car && car->gameObject().activeInHierarchy()) return car.get();
    return nullptr;
}

// A scene with no run counts as not ended, so drifts and stunts go on earning there.
bool ActiveCar::RunEnded() const {
    return gameManager && gameManager->RunEnded();
}

// This and the other controls below do nothing until a car has been chosen.
void ActiveCar::OnPadle(bool Index) {
    if (_car) _car->OnPadel(Index);
}

void ActiveCar::OnBrake(bool Index) {
    if (_car) _car->OnBrake(Index);
}

void ActiveCar::OnHandBrake(bool Index) {
    if (_car) _car->OnHandBrake(Index);
}

void ActiveCar::OnBoost(bool Index) {
    if (_car) _car->OnBoost(Index);
}

void ActiveCar::OnSteerLeft(bool Index) {
    if (_car) _car->SteerLeft(Index);
}

void ActiveCar::OnSteerRight(bool Index) {
    if (_car) _car->SteerRight(Index);
}

void ActiveCar::OnKeySteerLeft(bool held) {
    if (_car) _car->KeySteerLeft(held);
}

void ActiveCar::OnKeySteerRight(bool held) {
    if (_car) _car->KeySteerRight(held);
}

void ActiveCar::OnPadSteer(float value) {
    if (_car) _car->PadSteer(value);
}

void ActiveCar::PauseGame() {
    gameManager->Pause();
}

void ActiveCar::ResumeGame() {
    gameManager->Resume();
}

void ActiveCar::CancleBag() {
    gameManager->BagCancled();
}

// The reward runs only when the advert reports it as earned. With no advert manager the failure
// path is taken at once, so the player gets a log line and no reward.
void ActiveCar::WithAdvert(std::function<void()> reward) {
    auto onDone = [reward = std::move(reward)](bool earned) {
        if (!earned) {
            Debug::Log("Failed to get reward. There was problem");
            return;
        }
        reward();
    };
    if (!AdManager) {
        onDone(false);
        return;
    }
    AdManager->ShowActionRewardedAd(onDone);
}

// The run is captured when the button is pressed, so a later lookup that replaces `gameManager`
// does not redirect this reward. The other rewards below do the same.
void ActiveCar::GetMoneyBag2x() {
    WithAdvert([gm = gameManager] { gm->GetBag2xAd(); });
}

void ActiveCar::GetMoneyBag1x() {
    WithAdvert([gm = gameManager] { gm->GetBag1xAd(); });
}

void ActiveCar::GetMoneyBag2xSpacial(GameObject& obj) {
    // The panel is kept as a Ref because the callback may run after this call has returned.
    WithAdvert([gm = gameManager, panel = Ref<GameObject>(obj)] { gm->GetBag2xAdSpacial(*panel); });
}

void ActiveCar::GetMoneyBag1xSpacial(GameObject& obj) {
    WithAdvert([gm = gameManager, panel = Ref<GameObject>(obj)] { gm->GetBag1xAdSpacial(*panel); });
}

void ActiveCar::OnRetrySucsess() {
    WithAdvert([gm = gameManager] { gm->OnRetrySucsess(); });
}

void ActiveCar::Money2x() {
    WithAdvert([gm = gameManager] { gm->OnMoney2xWatched(); });
}

void ActiveCar::Money1x() {
    WithAdvert([gm = gameManager] { gm->Money1x(); });
}
