/*
 * Carries out the families' requests on the coordinator: reading balances, taking payment, playing
 * sounds and filling price labels. Every reference it takes from the coordinator is optional, and
 * an empty one skips the effect or counts as a zero balance. Buying relies on CanAfford being
 * asked before Pay, which does not check balances itself.
 */
#include "game/garage/customization/FamilyServices.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/garage/customization/CustomizationSystem.h"

namespace {
const Color kAffordable(1.0f, 1.0f, 1.0f, 1.0f);
const Color kShortage(1.0f, 0.0f, 0.0f, 1.0f);

void Play(const Ref<AudioSource>& source) {
    if (source) source->Play();
}

// Without a wallet the balance is 0, so only items with a money price of 0 pass the check.
int MoneyBalance(const CustomizationSystem& owner) {
    if (!owner.money) return 0;
    return owner.money->money_amount();
}

int DiamondBalance(const CustomizationSystem& owner) {
    if (!owner.diamond) return 0;
    return owner.diamond->diamond_Amount();
}

// Looks for the text on the layout's numbered child; if the child or its text is absent, it logs a
// warning and leaves the layout otherwise usable.
void SetPrice(GameObject& layout, int child, int price, int balance, const char* sign) {
    GameObject* holder = layout.GetChild(child);
    Text* label = holder ? holder->GetComponent<Text>() : nullptr;
    if (!label) {
        Debug::LogWarning("A price layout has no price label at child " + std::to_string(child));
        return;
    }
    label->text = sign + std::to_string(price);
    // An exact match is enough: a price of 500 is white at a balance of 500 and red at 499, which
    // agrees with CanAfford.
    label->color = balance >= price ? kAffordable : kShortage;
}
}  // namespace

namespace FamilyServices {
bool InGarage(const CustomizationSystem& owner) {
    return owner.MainMenu;
}

const std::string& CarKey(const CustomizationSystem& owner) {
    return owner.carNo;
}

void ClickSound(const CustomizationSystem& owner) {
    Play(owner.BtnSound);
}

void CashSound(const CustomizationSystem& owner) {
    Play(owner.CashSound);
}

void ShowPlayButton(const CustomizationSystem& owner, bool shown) {
    SetActive(owner.PlayButton, shown);
}

// Both balances must suffice; a money-only item asks for 0 diamonds, which a missing diamond
// wallet also meets.
bool CanAfford(const CustomizationSystem& owner, int cost, int diamonCost) {
    return MoneyBalance(owner) >= cost && DiamondBalance(owner) >= diamonCost;
}

// Call only after CanAfford has said yes. The purchase code does so inside a preferences batch,
// together with the owned flag.
void Pay(const CustomizationSystem& owner, int cost, int diamonCost) {
    if (owner.money) owner.money->DecMoney(cost);
    if (diamonCost > 0 && owner.diamond) owner.diamond->DecDiamond(diamonCost);
}

void ShowPrices(const CustomizationSystem& owner, GameObject& layout, int cost, int diamonCost) {
    SetPrice(layout, 0, cost, MoneyBalance(owner), "$");
    // The diamond label is child 3 of the layout. A money-only layout is not asked for it, which
    // avoids a needless warning.
    if (diamonCost != 0) SetPrice(layout, 3, diamonCost, DiamondBalance(owner), "");
    layout.SetActive(true);
}

// The closure holds a Ref rather than a bare pointer and tests it at each click, because a button
// can outlast the coordinator whose families the callback uses.
std::function<void()> WhileAlive(CustomizationSystem& owner, std::function<void()> fn) {
    Ref<CustomizationSystem> alive(&owner);
    return [alive, fn = std::move(fn)] {
        if (alive) fn();
    };
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace FamilyServices
