/*
 * Keeps a whole-number balance in memory as a copy of a stored setting. Credits and debits first
 * make sure the stored value is loaded, then change the copy, save it and redraw the label, so the
 * two agree after each change.
 */
#include "game/core/Diamond.h"

#include "engine/prefs/Prefs.h"
#include "engine/util/Format.h"
#include "engine/util/Saturating.h"
#include "game/core/WalletBalance.h"

void Diamond::Start() {
    // Forces a fresh read; a credit that came before Start was already saved, so it is not lost.
    loaded_ = false;
    WalletBalance::EnsureLoaded(diamondAmount, loaded_, saveKey);
    WalletBalance::Show(diamondTxt, Format::N0(diamondAmount));
}

int Diamond::diamond_Amount() const {
    return Prefs::GetInt(saveKey, 0);
}

void Diamond::IncDiamond(int amount) {
    WalletBalance::EnsureLoaded(diamondAmount, loaded_, saveKey);
    // The sum sticks at the top: 2147483000 plus 1000 gives 2147483647, not a negative balance.
    WalletBalance::Change(diamondAnim, "Inc", diamondAmount, Saturating::Add(diamondAmount, amount));
    UpdateAndSvae();
}

void Diamond::DecDiamond(int amount) {
    WalletBalance::EnsureLoaded(diamondAmount, loaded_, saveKey);
    WalletBalance::Change(diamondAnim, "Dec", diamondAmount, Saturating::Sub(diamondAmount, amount));
    UpdateAndSvae();
}

void Diamond::PlayAnim(int index) {
    WalletBalance::PopUp(PopUpTxt, "+" + std::to_string(index));
}

void Diamond::UpdateAndSvae() {
    Prefs::SetInt(saveKey, diamondAmount);
    WalletBalance::Show(diamondTxt, Format::N0(diamondAmount));
}
