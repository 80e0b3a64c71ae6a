#include "game/run/TutorialManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerContact.h"

namespace {
constexpr float kCheckDelay = 0.2f;
constexpr int kKindnessMoney = 500;

void Show(const Ref<GameObject>& g, bool shown) {
    if (g) g->SetActive(shown);
}
}  // namespace

void TutorialManager::Start() {
    Invoke("ShowTutorial", kCheckDelay, [this] { ShowTutorial(); });
}

void TutorialManager::ShowTutorial() {
    const bool returning = Prefs::GetInt(playerNewKey, 0) != 0;
    if (MainMenu) {
        if (!returning) Show(UnlockGameUI, false);
        Show(MainmenuTutorialPanel, !returning);
        return;
    }
    if (!Level1_Object || !Level1_Object->activeInHierarchy()) return;
    Show(KindPlayer, !returning);
    Show(OldPlayer, returning);
    Show(KindnessGift, Prefs::GetInt(kindnessMoneyKey, 0) == 0);
    Show(TutorialPanel, true);
    Time::timeScale = 0.0f;
    BlockStunts(true);
}

void TutorialManager::OnTriggerEnter(Collider& other) {
    if (once || !IsPlayer(other)) return;
    BlockStunts(true);
    Time::timeScale = 0.0f;
    Show(StuntTutorialPanel, true);
    once = true;
}

void TutorialManager::EndTutorial() {
    BlockStunts(false);
    Time::timeScale = 1.0f;
    Prefs::SetInt(playerNewKey, 1);
}

void TutorialManager::GiveKindnessMoney() {
    Show(KindnessGift, false);
    if (Prefs::GetInt(kindnessMoneyKey, 0) != 0) {
        Debug::Log("The welcome gift was paid already");
        return;
    }
    if (!money) return;
    // The flag and the pay go to the file together: a stop neither loses the gift nor pays it twice.
    Prefs::Batch gift;
    Prefs::SetInt(kindnessMoneyKey, 1);
    money->IncMoney(kKindnessMoney);
    // A gift, not money the run earned: the result cards and their doubling count from here.
    if (gameManager) gameManager->lastMoney += kKindnessMoney;
}

bool TutorialManager::PanelShown() const {
    const auto up = [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); };
    return up(TutorialPanel) || up(StuntTutorialPanel);
}

void TutorialManager::BlockStunts(bool blocked) {
    // The menu's tutorial has no car.
    if (activeCar) activeCar->noStunt = blocked;
}
