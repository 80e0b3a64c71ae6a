#include "content/hud/DoubleMoneyOffer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/run/GameManager.h"

void DoubleMoneyOffer::LateUpdate() {
    if (!gameManager || !stage || !card) return;
    const Money2xSystem& reward = gameManager->Money2xSystem;
    if (!(gameManager->isGameOver || gameManager->isGameWon) || reward.Stop) return;
    const bool offered = reward.dubledMoney > 0;
    if (stage->activeSelf() != offered) stage->SetActive(offered);
    card->sizeDelta.y = offered ? withOffer : withoutOffer;
}
