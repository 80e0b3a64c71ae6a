#pragma once
// The garage's gift: offered once per visit after a short delay, at most once per `interval`
// (the next instant in the stored settings), and paid out after two watched adverts.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

class GameManager;
class GameObject;
class PlayPanelManager;
class Text;

struct GiftManager {
    Ref<GameObject> GiftUI;
    Ref<GameObject> mainGiftUI;
    Ref<GameObject> CollectGift2xBtn;
    Ref<GameObject> CollectGift1xBtn;
    float minTime = 25.0f;
    float maxTime = 120.0f;
    int minMoney = 3000;
    int maxMoney = 10000;
    int minDiamond = 15;
    int maxDiamond = 100;
    int giveCashOrDiamondOrBoth = 0;
    Ref<GameManager> gameManager;
    Ref<PlayPanelManager> playManager;
    /// Seconds between two gifts on the device's UTC clock; 0 offers one every visit.
    std::int64_t interval = 0;
    /// Unix seconds (decimal text) before which no gift is offered.
    std::string nextGiftSaveKey = "gift_next_time";
    /// Shows the wait for the next gift; optional.
    Ref<Text> timerTxt;

    void Init(PlayPanelManager& panel);
    void GetGift2xAd();
    void GetGift1xAd();
    /// Whole seconds until a gift may be offered; 0 when one may be offered now. A damaged
    /// stored instant is dropped (the gift is due).
    std::int64_t SecondsToNextGift();
    void UpdateTimer();

private:
    void PayOut();
};
