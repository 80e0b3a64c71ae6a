/*
 * Assembles the garage inside one scene load: the panel's references are assigned first, then
 * BuyRecord and BuildGift fill its nested records, and the caller's own additions come last, so
 * they can override what was set before. The public steps of a test start with BuildGarage, since
 * the pointers below are null until then. A second call builds a new scene and overwrites them, so
 * none may be kept from an earlier build.
 */
#pragma once
// A garage main screen for the play panel tests: the wallets, display cars "Car 1" and "Car 2",
// a buy record for the second car with its labels at the child positions the record reads, the
// gift's objects and an inert run supervisor with a received panel.
#include <functional>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/menus/PlayPanelManager.h"
#include "game/run/GameManager.h"
#include "support/WorldFixture.h"

class PlayPanelFixture : public WorldFixture {
protected:
    static inline const Color kDefault{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const Color kShortage{1.0f, 0.2f, 0.2f, 1.0f};

    // Keeps stored values in memory. A derived fixture that overrides SetUp has to call this one
    // first, before it stores anything.
    void SetUp() override { Prefs::UseMemory(); }

    /// Builds the garage; `parts` adds to the scene (an advert manager, say) before it wakes.
    void BuildGarage(const std::function<void(Scene&, PlayPanelManager&)>& parts = {}) {
        Load([&](Scene& s) {
            GameObject& wallets = s.Create("Wallets");
            money = &wallets.AddComponent<Money>();
            diamond = &wallets.AddComponent<Diamond>();
            GameObject& panelObject = s.Create("Play Panel");
            panel = &panelObject.AddComponent<PlayPanelManager>();
            panel->money = money;
            panel->diamond = diamond;
            panel->Default = kDefault;
            panel->Shortage = kShortage;
            panel->MainCanvas = &s.Create("Main Screen");
            panel->CarCanvas = &s.Create("Car Screen");
            panel->CarCanvas->SetActive(false);
            for (const char* name : {"Car 1", "Car 2"}) {
                GameObject& car = s.Create(name);
                // Both display cars start hidden, so a visible one was turned on by the panel.
                car.SetActive(false);
                panel->Cars.emplace_back(&car);
                panel->CarsUI.emplace_back(&s.Create(name, &panel->CarCanvas->transform()));
            }
            // The only record, and it stands for the second car; coupe() relies on it being at the
            // front.
            panel->CarBuySystem.push_back(BuyRecord(s));
            BuildGift(s);
            // Calling an empty std::function throws, so the default argument has to be skipped.
            if (parts) parts(s, *panel);
        });
    }

    CarBuySystem& coupe() { return panel->CarBuySystem.front(); }
    // The index counts from zero and is not checked: Shown(1) asks about "Car 2".
    bool Shown(int car) const { return panel->Cars[static_cast<size_t>(car)]->activeSelf(); }

    Money* money = nullptr;
    Diamond* diamond = nullptr;
    PlayPanelManager* panel = nullptr;
    GameManager* supervisor = nullptr;
    GameObject* received = nullptr;

private:
    // Creates the children first and then puts a text on the listed positions, so each label index
    // must be below count.
    static void Parts(Scene& s, GameObject& parent, int count, std::initializer_list<int> labels) {
        for (int i = 0; i < count; ++i) s.Create("Part", &parent.transform());
        for (int i : labels) parent.GetChild(i)->AddComponent<Text>();
    }

    CarBuySystem BuyRecord(Scene& s) {
        CarBuySystem record;
        GameObject& lock = s.Create("Locked");
        lock.SetActive(false);
        // Creation order sets the child positions: the button becomes child 0 of the lock and the
        // price holder child 1. Swapping the two blocks would give the record the wrong labels.
        GameObject& button = s.Create("Buy", &lock.transform());
        Parts(s, button, 1, {0});
        GameObject& holder = s.Create("Price", &lock.transform());
        GameObject& row = s.Create("Row", &holder.transform());
        // Of the row's five children, only 1 and 4 carry a text; the others are there to keep
        // those positions right.
        Parts(s, row, 5, {1, 4});
        record.NormelLockedPanel = &lock;
        record.M_and_Gem = &holder;
        return record;
    }

    void BuildGift(Scene& s) {
        // A reference, so the assignments reach the panel's own record and not a copy; the same
        // holds for the received system below.
        GiftManager& gift = panel->GiftManager;
        gift.mainGiftUI = &s.Create("Gift");
        gift.GiftUI = &s.Create("Gift PopUp", &gift.mainGiftUI->transform());
        gift.GiftUI->SetActive(false);
        gift.CollectGift2xBtn = &s.Create("Collect 2x", &gift.GiftUI->transform());
        gift.CollectGift1xBtn = &s.Create("Collect 1x", &gift.GiftUI->transform());
        // The gift opens in its first stage, with the 2x button showing and this one hidden.
        gift.CollectGift1xBtn->SetActive(false);
        gift.timerTxt = &s.Create("Gift Timer").AddComponent<Text>();
        supervisor = &s.Create("Run Supervisor").AddComponent<GameManager>();
        supervisor->AvoidAll = true;
        received = &s.Create("Recived Panel");
        received->SetActive(false);
        RecivedSystem& r = supervisor->RecivedSystem;
        r.RecivedPanel = received;
        r.MoneyRecivedPanel = &s.Create("Money", &received->transform());
        r.MoneyRecivedTxt = &r.MoneyRecivedPanel->AddComponent<Text>();
        r.DiamondRecivedPanel = &s.Create("Diamonds", &received->transform());
        r.DiamondRecivedTxt = &r.DiamondRecivedPanel->AddComponent<Text>();
        r.MoneyAndDiamondRecivedPanel = &s.Create("Both", &received->transform());
        r.MoneyRecivedTxt2 = &r.MoneyAndDiamondRecivedPanel->AddComponent<Text>();
        r.DiamondRecivedTxt2 = &s.Create("Gems", &received->transform()).AddComponent<Text>();
        gift.gameManager = supervisor;
    }
};
