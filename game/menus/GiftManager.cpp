/*
 * Runs the gift from its two advert stages to the payout and works out the wait before the next
 * one. The first stage only swaps the collect buttons; the second closes the gift, stores the next
 * due instant and pays a random amount into the wallets. SecondsToNextGift reads that instant
 * back, and UpdateTimer turns it into text.
 */
#include "game/menus/GiftManager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceClock.h"
#include "engine/util/Random.h"
#include "engine/util/Saturating.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/menus/PlayPanelManager.h"
#include "game/run/GameManager.h"

namespace {
void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void GiftManager::Init(PlayPanelManager& panel) {
    playManager = &panel;
}

void GiftManager::GetGift2xAd() {
    Show(CollectGift2xBtn, false);
    Show(CollectGift1xBtn, true);
}

void GiftManager::GetGift1xAd() {
    Show(GiftUI, false);
    Show(mainGiftUI, false);
    // With an interval of 0 nothing is stored, so the next visit finds no wait.
    if (interval > 0) {
        Prefs::SetString(nextGiftSaveKey, std::to_string(DeviceClock::UtcNowSeconds() + interval));
        Prefs::Save();
    }
    PayOut();
}

void GiftManager::PayOut() {
    if (!playManager || !playManager->money || !playManager->diamond) {
        Debug::LogError("The gift has no wallets to pay into.");
        return;
    }
    giveCashOrDiamondOrBoth = Random::Range(0, 3);
    // A draw of 0 pays cash only, 1 pays diamonds only, and anything else pays both.
    const bool cash = giveCashOrDiamondOrBoth != 1, gems = giveCashOrDiamondOrBoth != 0;
    const int m = cash ? Random::Range(minMoney, maxMoney) : 0;
    const int d = gems ? Random::Range(minDiamond, maxDiamond) : 0;
    if (cash) playManager->money->IncMoney(m);
    if (gems) playManager->diamond->IncDiamond(d);
    // The wallets are credited by now; without a game manager only the received panel is left out.
    if (!gameManager) return;
    RecivedSystem& panel = gameManager->RecivedSystem;
    if (cash && gems)
        panel.ShowMoney_And_DiamondRecivedPanel(m, d);
    else if (cash)
        panel.ShowMoneyRecivedPanel(m);
    else
        panel.ShowDiamondRecivedPanel(d);
}

std::int64_t GiftManager::SecondsToNextGift() {
    if (interval <= 0 || !Prefs::HasKey(nextGiftSaveKey)) return 0;
    const std::string stored = Prefs::GetString(nextGiftSaveKey, "");
    std::int64_t next = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), next);
    // The whole text must be a number: "123x" stops the parse at the x and is rejected, as is an
    // empty text.
    if (error != std::errc() || end != stored.data() + stored.size()) {
        Debug::LogWarning("Stored " + nextGiftSaveKey + " is not an instant; the gift is due.");
        Prefs::DeleteKey(nextGiftSaveKey);
        return 0;
    }
    // A clock set back never holds the gift longer than one interval.
    const std::int64_t wait = Saturating::Sub(next, DeviceClock::UtcNowSeconds());
    // With an interval of 3600, an instant 5000 seconds ahead gives 3600, and one already past
    // gives 0.
    return wait <= 0 ? 0 : std::min(wait, interval);
}

void GiftManager::UpdateTimer() {
    if (!timerTxt) return;
    const std::int64_t wait = SecondsToNextGift();
    // A wait of 3725 seconds reads "Next gift in 1:02:05"; a gift that is due clears the text.
    timerTxt->text = wait > 0
                         ? fmt::format("Next gift in {}:{:02}:{:02}", wait / 3600, wait / 60 % 60, wait % 60)
                         : std::string();
}
