#pragma once
// The hard currency: balance in the stored settings, label and pop-up in the HUD.
#include <string>

#include "engine/core/Behaviour.h"

class Animator;
class Text;

class Diamond : public Behaviour {
public:
    Ref<Text> diamondTxt;
    Ref<Animator> diamondAnim;
    Ref<Text> PopUpTxt;
    int diamondAmount = 0;
    std::string saveKey = "_diamond_amount_t1";

    /// The stored balance (not the in-memory copy).
    int diamond_Amount() const;
    void IncDiamond(int amount);
    /// No floor and no check: callers test the balance before they debit.
    void DecDiamond(int amount);
    /// Shows "+<index>" on the pop-up; the balance is not touched.
    void PlayAnim(int index);

protected:
    void Start() override;

private:
    void UpdateAndSvae();
    bool loaded_ = false;
};
