/*
 * Fills and opens the payout panel. Each public method picks its layout through ShowLayout, then
 * writes the amounts into that layout's own labels, skipping empty ones.
 */
#include "game/run/RecivedSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"

namespace {
void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void RecivedSystem::ShowLayout(const Ref<GameObject>& layout) {
    for (const Ref<GameObject>& each : {MoneyRecivedPanel, DiamondRecivedPanel, MoneyAndDiamondRecivedPanel})
        if (each) each->SetActive(each == layout);
    if (RecivedPanel) RecivedPanel->SetActive(true);
}

void RecivedSystem::ShowMoneyRecivedPanel(int amount) {
    ShowLayout(MoneyRecivedPanel);
    Write(MoneyRecivedTxt, "$" + Format::N0(amount));
}

void RecivedSystem::ShowDiamondRecivedPanel(int amount) {
    ShowLayout(DiamondRecivedPanel);
    Write(DiamondRecivedTxt, Format::N0(amount));
}

void RecivedSystem::ShowMoney_And_DiamondRecivedPanel(int money_amount, int diamond_amount) {
    ShowLayout(MoneyAndDiamondRecivedPanel);
    Write(MoneyRecivedTxt2, Format::N0(money_amount));
    Write(DiamondRecivedTxt2, Format::N0(diamond_amount));
}
