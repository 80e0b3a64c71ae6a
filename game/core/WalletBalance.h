#pragma once
// The bookkeeping both wallets share: a balance mirrored in the stored settings and a label.
#include <functional>
#include <string>

#include "engine/core/Object.h"

class Animator;
class Text;

struct WalletBalance {
    /// Loads the stored balance once; a change that arrives before the wallet started loads it
    /// first, so an early credit adds to the saved balance instead of replacing it.
    static void EnsureLoaded(int& amount, bool& loaded, const std::string& key);
    /// The trigger, then the new balance; the caller writes it through and refreshes the label.
    static void Change(const Ref<Animator>& anim, const char* trigger, int& amount, int newAmount);
    static void Show(const Ref<Text>& label, const std::string& text);
    /// The "collected" pop-up: its text, then the trigger on the pop-up's own animator.
    static void PopUp(const Ref<Text>& popUp, const std::string& text);
};
