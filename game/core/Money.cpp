/*
 * Follows a load, change, save, redraw order for each credit or debit, with the stored setting as
 * the lasting copy. The load must come first, or a change made before Start would build on the
 * zero default and overwrite the savings.
 */
#include "game/core/Money.h"

#include "engine/prefs/Prefs.h"
#include "engine/util/Format.h"
#include "engine/util/Saturating.h"
#include "game/core/WalletBalance.h"

void Money::Start() {
    loaded_ = false;
    WalletBalance::EnsureLoaded(moneyAmount, loaded_, saveKey);
    WalletBalance::Show(moneyText, "$" + Format::N0(moneyAmount));
}

int Money::money_amount() const {
    return Prefs::GetInt(saveKey, 0);
}

void Money::IncMoney(int amount) {
    WalletBalance::EnsureLoaded(moneyAmount, loaded_, saveKey);
    WalletBalance::Change(moneyAnim, "Inc", moneyAmount, Saturating::Add(moneyAmount, amount));
    UpdateAndSvae();
}

void Money::DecMoney(int amount) {
    WalletBalance::EnsureLoaded(moneyAmount, loaded_, saveKey);
    // Going below zero is possible: 50 less 80 is stored as -30.
    WalletBalance::Change(moneyAnim, "Dec", moneyAmount, Saturating::Sub(moneyAmount, amount));
    UpdateAndSvae();
}

void Money::PlayAnim(int index) {
    WalletBalance::PopUp(PopUpTxt, "+$" + std::to_string(index));
}

void Money::UpdateAndSvae() {
    Prefs::SetInt(saveKey, moneyAmount);
    // The sign is put before the grouped digits, so 1234567 reads "$1,234,567" under en-US.
    WalletBalance::Show(moneyText, "$" + Format::N0(moneyAmount));
}
