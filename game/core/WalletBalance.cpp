/*
 * Stateless steps that work on a balance and flag the wallet owns and passes by reference. A
 * missing label or animator is skipped, so the balance still changes without a HUD.
 */
#include "game/core/WalletBalance.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

void WalletBalance::EnsureLoaded(int& amount, bool& loaded, const std::string& key) {
    if (loaded) return;
    amount = Prefs::GetInt(key, 0);
    // Later calls return at once, so the memory copy is not overwritten by a reread.
    loaded = true;
}

void WalletBalance::Change(const Ref<Animator>& anim, const char* trigger, int& amount, int newAmount) {
    if (Animator* a = anim.get()) a->SetTrigger(trigger);
    amount = newAmount;
}

void WalletBalance::Show(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

void WalletBalance::PopUp(const Ref<Text>& popUp, const std::string& text) {
    Text* t = popUp.get();
    if (!t) return;
    t->text = text;
    if (auto* a = t->GetComponent<Animator>()) a->SetTrigger("collected");
}
