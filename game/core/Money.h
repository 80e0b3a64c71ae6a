#pragma once
// The soft currency: balance in the stored settings, label and pop-up in the HUD.
#include <string>

#include "engine/core/Behaviour.h"

class Animator;
class Text;

class Money : public Behaviour {
public:
    Ref<Text> moneyText;
    Ref<Animator> moneyAnim;
    Ref<Text> PopUpTxt;
    int moneyAmount = 0;
    std::string saveKey = "_money_amount_t1";

    /// The stored balance (not the in-memory copy).
    int money_amount() const;
    void IncMoney(int amount);
    /// No floor and no check: callers test the balance before they debit.
    void DecMoney(int amount);
    /// Shows "+$<index>" on the pop-up; the balance is not touched.
    void PlayAnim(int index);

protected:
    void Start() override;

private:
    void UpdateAndSvae();
    bool loaded_ = false;
};
