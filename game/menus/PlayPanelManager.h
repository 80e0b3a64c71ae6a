#pragma once
// The garage's main screen: the display car last taken into a level, each car's screen with its
// upgrade levels, the cars to buy with their price colours, the car choice for the level scene
// ("last_car_selected") and the gift paid out after rewarded adverts.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "game/menus/CarBuySystem.h"
#include "game/menus/CarDisplaySlot.h"
#include "game/menus/GiftManager.h"

class AdManager;
class Diamond;
class GameObject;
class Money;

class PlayPanelManager : public Behaviour {
public:
    std::vector<::CarDisplaySlot> CarDisplaySlot;
    std::vector<::CarBuySystem> CarBuySystem;
    ::GiftManager GiftManager;
    Ref<Money> money;
    float lastMoney = 0.0f;
    float lastDiamond = 0.0f;
    Ref<Diamond> diamond;
    Ref<::AdManager> AdManager;
    Ref<GameObject> MainCanvas;
    Ref<GameObject> CarCanvas;
    /// Entry i is the display car "Car <i + 1>".
    std::vector<Ref<GameObject>> Cars;
    /// Matched to a car by object name.
    std::vector<Ref<GameObject>> CarsUI;
    Color Default = Color::white;
    Color Shortage = Color::red;

    void UpdateValues();
    void OnGiftOffered();
    void OnGift2xAd();
    void OnGift1xAd();
    void BuyCar(const std::string& _name);
    /// Stores the car to drive; a car still to be bought is refused.
    void OnPlay(const std::string& index);
    void TurnOnCarPanel(const std::string& name);
    /// Back from the car screen: the main screen with the stored car on show, the others hidden.
    void TurnOffCarPanel();
    int moneyBalance() const;
    int diamondBalance() const;

protected:
    void Start() override;
    void Update() override;

private:
    /// The display car index for the stored choice; entry 0 when none is stored or none matches.
    size_t LastDisplayCar() const;
    void ShowLastDisplayCar(bool hideOthers);
    void RequestGiftAdvert(void (::GiftManager::*stage)());
};
