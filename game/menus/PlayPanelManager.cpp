/*
 * Drives the garage screen by polling balances, refreshing stats on a timer and passing button
 * presses on to the car and gift records. Start makes the first pass over the cars, slots and gift
 * timer, and Update reloads the buy panels only when a balance has moved. The chosen car is kept
 * in the settings by name, and the display car is found again from that name. Gift stages run only
 * from the callback of a rewarded advert.
 */
#include "game/menus/PlayPanelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/menus/AdManager.h"

namespace {
constexpr float kStatRefreshSeconds = 0.1f;
constexpr const char* kSelectedCarKey = "last_car_selected";

// Names count from 1, so index 0 is "Car 1"; stored choices are matched against this form.
std::string CarName(size_t index) {
    return "Car " + std::to_string(index + 1);
}

void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void PlayPanelManager::Start() {
    GiftManager.playManager = this;
    const int delay =
        Random::Range(static_cast<int>(GiftManager.minTime), static_cast<int>(GiftManager.maxTime));
    Invoke("OnGiftOffered", static_cast<float>(delay), [this] { OnGiftOffered(); });
    // Passing false switches on the stored car and leaves the other cars' state alone.
    ShowLastDisplayCar(false);
    lastMoney = static_cast<float>(moneyBalance());
    lastDiamond = static_cast<float>(diamondBalance());
    for (::CarDisplaySlot& slot : CarDisplaySlot) slot.SetValue();
    for (::CarBuySystem& car : CarBuySystem) car.Initialize(*this);
    GiftManager.UpdateTimer();
    InvokeRepeating("UpdateValues", kStatRefreshSeconds, kStatRefreshSeconds, [this] { UpdateValues(); });
}

void PlayPanelManager::Update() {
    const auto m = static_cast<float>(moneyBalance()), d = static_cast<float>(diamondBalance());
    // A purchase changes the balances too, so the next frame repaints the prices of the remaining
    // cars against what is left.
    if (m == lastMoney && d == lastDiamond) return;
    for (::CarBuySystem& car : CarBuySystem) car.Load();
    lastMoney = m;
    lastDiamond = d;
}

void PlayPanelManager::UpdateValues() {
    for (::CarDisplaySlot& slot : CarDisplaySlot) slot.UpdateValues();
    GiftManager.UpdateTimer();
}

size_t PlayPanelManager::LastDisplayCar() const {
    const std::string stored = Prefs::GetString(kSelectedCarKey, "");
    for (size_t i = 0; i < Cars.size() && !stored.empty(); ++i)
        if (CarName(i) == stored) return i;
    if (!stored.empty())
        Debug::LogWarning("Stored car \"" + stored + "\" is unknown; showing the first car.");
    return 0;
}

void PlayPanelManager::ShowLastDisplayCar(bool hideOthers) {
    if (Cars.empty() || !Cars.front()) {
        Debug::Log("Broken...");
        return;
    }
    const size_t shown = LastDisplayCar();
    for (size_t i = 0; i < Cars.size(); ++i)
        if (i == shown || hideOthers) Show(Cars[i], i == shown);
}

// Gift stages are offered again later when the interval has not passed yet (a gift due mid-visit).
void PlayPanelManager::OnGiftOffered() {
    // The wait is worked out afresh on each call, so a gift that is still not due is simply
    // scheduled again.
    if (const std::int64_t wait = GiftManager.SecondsToNextGift(); wait > 0) {
        Invoke("OnGiftOffered", static_cast<float>(wait), [this] { OnGiftOffered(); });
        return;
    }
    // Switching off first makes the gift come up anew even if it was already showing.
    Show(GiftManager.GiftUI, false);
    Show(GiftManager.GiftUI, true);
}

void PlayPanelManager::RequestGiftAdvert(void (::GiftManager::*stage)()) {
    if (!AdManager) {
        Debug::Log("Failed To Show Ad");
        return;
    }
    // The callback may run after this panel is gone, so it holds a Ref and tests it before calling
    // the stage.
    AdManager->ShowActionRewardedAd([self = Ref<PlayPanelManager>(this), stage](bool rewarded) {
        if (!self) return;
        if (!rewarded) {
            Debug::Log("Failed To Show Ad");
            return;
        }
        (self->GiftManager.*stage)();
    });
}

void PlayPanelManager::OnGift2xAd() {
    RequestGiftAdvert(&::GiftManager::GetGift2xAd);
}

void PlayPanelManager::OnGift1xAd() {
    RequestGiftAdvert(&::GiftManager::GetGift1xAd);
}

void PlayPanelManager::BuyCar(const std::string& _name) {
    for (::CarBuySystem& car : CarBuySystem) {
        if (car.name != _name) continue;
        car.UnlockCar();
        return;
    }
}

void PlayPanelManager::OnPlay(const std::string& index) {
    for (const ::CarBuySystem& car : CarBuySystem) {
        // Only a listed, unbought car is refused; a name with no buy entry passes and is stored.
        if (car.name == index && !car.bought()) {
            Debug::LogWarning(index + " is not bought yet; the choice stays.");
            return;
        }
    }
    Prefs::SetString(kSelectedCarKey, index);
}

void PlayPanelManager::TurnOnCarPanel(const std::string& name) {
    Show(MainCanvas, false);
    Show(CarCanvas, true);
    for (const Ref<GameObject>& panel : CarsUI) {
        Show(panel, false);
        if (panel && panel->name == name) Show(panel, true);
    }
    for (const Ref<GameObject>& car : Cars) Show(car, car && car->name == name);
}

void PlayPanelManager::TurnOffCarPanel() {
    Show(CarCanvas, false);
    Show(MainCanvas, true);
    // The car screen may have put another car on show, so the others are hidden this time.
    ShowLastDisplayCar(true);
}

int PlayPanelManager::moneyBalance() const {
    // A missing wallet counts as 0, so any price above 0 shows as short.
    return money ? money->money_amount() : 0;
}

int PlayPanelManager::diamondBalance() const {
    return diamond ? diamond->diamond_Amount() : 0;
}
