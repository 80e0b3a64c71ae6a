// The money bags of a run and the advert rewards of the result panels: opening the bags and
// the doubled money, each in two stages.
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "game/core/Money.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"
#include "game/run/RunUi.h"

using namespace RunUi;

namespace {
// The count label of a bag button or badge: `depth` first children down from `root`.
Text* CountLabel(GameObject* root, int depth) {
    for (int i = 0; i < depth; ++i) {
        if (!root || root->childCount() == 0) return nullptr;
        root = root->GetChild(0);
    }
    return root ? root->GetComponent<Text>() : nullptr;
}
std::string BagCountText(int count) {
    return std::to_string(count) + "x";
}

// The special bag panel: child 0 holds the first-stage button, child 1 the second-stage one.
void WriteSpecialCounts(GameObject& panel, int count) {
    for (int i = 0; i < 2 && i < panel.childCount(); ++i)
        if (Text* label = CountLabel(panel.GetChild(i), 2)) label->text = BagCountText(count);
}
void ShowSpecialStage(GameObject& panel, int stage) {
    for (int i = 0; i < 2 && i < panel.childCount(); ++i) panel.GetChild(i)->SetActive(i == stage);
}
}  // namespace

void GameManager::OnMoneyBagCollect() {
    money_count += 1;
    ShowBagCount();
    haveCollectedMoneyBag = true;
    hasBag = true;
    hadBag = true;
    RunLog::Current().bags_collected += 1;
}

// The badge counts the bags still waiting to be opened; with none left (all opened or declined)
// it goes, rather than go on showing a count the player no longer holds.
void GameManager::ShowBagCount() {
    if (!MoneyBagCollectedTopUI) return;
    if (Text* label = CountLabel(MoneyBagCollectedTopUI.get(), 3)) label->text = BagCountText(money_count);
    MoneyBagCollectedTopUI->SetActive(money_count > 0);
}

void GameManager::BagCancled() {
    money_count = 0;
    NoBagsLeft();
}

void GameManager::NoBagsLeft() {
    hasBag = false;
    Show(CollectMoneyBagUI, false);
    ShowBagCount();
}

void GameManager::RemoveMoneyBag() {
    hasBag = false;
}

void GameManager::OnMoney2xWatched() {
    Money2x();
    Money2xSystem.On2xAdFinish();
}

void GameManager::Money2x() {
    Money2xSystem.Stop = true;
}

void GameManager::Money1x() {
    const int amount = Money2xSystem.dubledMoney;
    RecivedSystem.ShowMoneyRecivedPanel(amount);
    _money->IncMoney(amount);
    Money2xSystem.On2XMoneyColected();
    RunLog::Current().money_doubled += amount;
}

void GameManager::PayOneBag() {
    money_count -= 1;
    const int amount = static_cast<int>(Random::Range(minMoney, maxMoney));
    _money->IncMoney(amount);
    RecivedSystem.ShowMoneyRecivedPanel(amount);
    haveCollectedMoneyBag = false;
    RunLog::Current().bags_opened += 1;
}

void GameManager::GetBag2xAd() {
    Show(MoneyBag2xBtn, false);
    Show(MoneyBag1xBtn, true);
}

void GameManager::GetBag1xAd() {
    PayOneBag();
    if (money_count <= 0) {
        NoBagsLeft();
        return;
    }
    Show(MoneyBag2xBtn, true);
    Show(MoneyBag1xBtn, false);
    ShowBagCount();
    haveCollectedMoneyBag = true;
}

void GameManager::GetBag2xAdSpacial(GameObject& obj) {
    ShowSpecialStage(obj, 1);
    WriteSpecialCounts(obj, money_count);
    Show(MoneyBag2xBtn, false);
    Show(MoneyBag1xBtn, true);
}

void GameManager::GetBag1xAdSpacial(GameObject& obj) {
    PayOneBag();
    if (obj.childCount() > 1) obj.GetChild(1)->SetActive(false);
    if (money_count <= 0) {
        NoBagsLeft();
        return;
    }
    ShowSpecialStage(obj, 0);
    WriteSpecialCounts(obj, money_count);
    Show(MoneyBag2xBtn, true);
    Show(MoneyBag1xBtn, false);
    ShowBagCount();
    haveCollectedMoneyBag = true;
}
