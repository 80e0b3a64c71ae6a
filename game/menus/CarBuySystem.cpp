/*
 * Shows a car's price panel in the colours the balances call for and carries out its purchase.
 * Initialize finds the labels and stores the panel manager, then hands over to Load, which either
 * hides the panel of a bought car or has LockCar write and colour the prices. UnlockCar moves the
 * car from one state to the other, and Load can be run again at any time to repaint after a
 * balance change.
 */
#include "game/menus/CarBuySystem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/menus/PlayPanelManager.h"

namespace {
// Walks holder, its child 0, then that child's child at index; a missing link gives null, which
// the callers treat as a label to leave alone.
Text* LabelAt(const Ref<GameObject>& holder, int index) {
    GameObject* row = holder ? holder->GetChild(0) : nullptr;
    GameObject* label = row ? row->GetChild(index) : nullptr;
    return label ? label->GetComponent<Text>() : nullptr;
}

void Paint(const Ref<Text>& label, bool shortage, const PlayPanelManager& panel) {
    if (label) label->color = shortage ? panel.Shortage : panel.Default;
}
}  // namespace

void CarBuySystem::Initialize(PlayPanelManager& panel) {
    playmanager = &panel;
    PurchaseTxt = LabelAt(NormelLockedPanel, 0);
    MoneyTxt = LabelAt(M_and_Gem, 1);
    DiamondTxt = LabelAt(M_and_Gem, 4);
    if (!PurchaseTxt || !MoneyTxt || !DiamondTxt)
        Debug::LogWarning("The buy panel of " + name + " lacks a price label.");
    Load();
}

void CarBuySystem::Load() {
    isBougth = Prefs::GetInt(carBoughtSaveKey, 0);
    if (isBougth == 1) {
        if (NormelLockedPanel) NormelLockedPanel->SetActive(false);
        return;
    }
    if (isBougth != 0)
        Debug::LogWarning("Stored " + carBoughtSaveKey + " is not 0 or 1; the car stays locked.");
    LockCar();
}

void CarBuySystem::LockCar() {
    if (MoneyTxt) MoneyTxt->text = "$" + Format::N0(moneyCosts);
    if (DiamondTxt) DiamondTxt->text = Format::N0(diamondCost);
    if (NormelLockedPanel) NormelLockedPanel->SetActive(true);
    if (!playmanager) return;
    // Each price takes its own colour, while the purchase label warns if either is short. With
    // prices of 10000 and 100 and balances of 12000 and 40, the money stays in the default colour
    // and the diamonds and purchase label turn to the shortage colour.
    const bool moneyShort = playmanager->moneyBalance() < moneyCosts;
    const bool diamondShort = playmanager->diamondBalance() < diamondCost;
    Paint(PurchaseTxt, moneyShort || diamondShort, *playmanager);
    Paint(MoneyTxt, moneyShort, *playmanager);
    Paint(DiamondTxt, diamondShort, *playmanager);
}

void CarBuySystem::UnlockCar() {
    // The car and its price go to the file together.
    Prefs::Batch purchase;
    // Both wallets and both balances are checked before anything is taken, so a car is never half
    // paid for, and the bought() test keeps a second press from charging again.
    if (playmanager && !bought() && playmanager->money && playmanager->diamond &&
        playmanager->moneyBalance() >= moneyCosts && playmanager->diamondBalance() >= diamondCost) {
        if (NormelLockedPanel) NormelLockedPanel->SetActive(false);
        Prefs::SetInt(carBoughtSaveKey, 1);
        isBougth = 1;
        playmanager->money->DecMoney(moneyCosts);
        playmanager->diamond->DecDiamond(diamondCost);
    }
    Prefs::Save();
}
