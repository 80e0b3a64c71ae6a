/*
 * Copies the gift and second-car settings into the play panel.
 */
#include "content/tuning/PlayPanelTuning.h"

#include "content/tuning/CarsTuning.h"
#include "game/menus/PlayPanelManager.h"

namespace PlayPanelTuning {
void Apply(PlayPanelManager& panel) {
    GiftManager& gift = panel.GiftManager;
    gift.minTime = kGiftMinSeconds;
    gift.maxTime = kGiftMaxSeconds;
    gift.interval = kGiftIntervalSeconds;
    gift.minMoney = kGiftMinMoney;
    gift.maxMoney = kGiftMaxMoney;
    gift.minDiamond = kGiftMinDiamonds;
    gift.maxDiamond = kGiftMaxDiamonds;
    // Gift fields are overwritten but this record is appended, so a second Apply on the same panel
    // would list the coupe twice. Its name comes from the car list, which keeps the two equal.
    CarBuySystem coupe;
    coupe.name = CarsTuning::Cars()[1].name;
    coupe.moneyCosts = kSecondCarMoney;
    coupe.diamondCost = kSecondCarDiamonds;
    panel.CarBuySystem.push_back(coupe);
}
}  // namespace PlayPanelTuning
