// Opening money bags with adverts through the bag panel's real buttons, the infinite mode's
// counting bag panel, and a failed advert on every reward button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RewardSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/menus/AdManager.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"

namespace {
// The accessors go through gm on each call, so LoadLevel must have set it first. Open is the
// button for a bag's first advert and Collect the one for its second; the panel swaps them by
// activating one and hiding the other.
class MoneyBagAdvertTest : public RewardSceneFixture {
protected:
    Button& Open() { return *gm->MoneyBag2xBtn->GetComponent<Button>(); }
    Button& Collect() { return *gm->MoneyBag1xBtn->GetComponent<Button>(); }
    // The label sits three levels down, each time the first child, so a changed badge layout in
    // the scene breaks this lookup.
    Text& BadgeCount() {
        return *gm->MoneyBagCollectedTopUI->GetChild(0)->GetChild(0)->GetChild(0)->GetComponent<Text>();
    }
    // The received card stands in the bag card's place; the bag card is back for the next press,
    // a frame later.
    void CloseReceived() {
        GameObject& card = *gm->RecivedSystem.RecivedPanel->GetChild(0);
        card.transform().Find("Close")->gameObject().GetComponent<Button>()->Click();
        Step();
    }
    // The log keeps lines from the whole test, so this is a running total over all bags.
    int Adverts() const { return log.Count("User Earned Reward!"); }
};

// The loop variable is the number of bags expected to remain after each round: 2, 1, 0 for three
// bags. With two adverts a bag that makes the six counted at the end.
TEST_F(MoneyBagAdvertTest, EveryBagTakesTwoAdvertsAndPaysItsOwnAmountFrom1000To8000) {
    LoadLevel();
    // The bags are collected while the run is still going; ending it then brings up the bag panel
    // asserted next.
    for (int i = 0; i < 3; ++i) gm->OnMoneyBagCollect();
    gm->GameOver("Too late!");
    ASSERT_TRUE(gm->CollectMoneyBagUI->activeInHierarchy());

    for (int left = 2; left >= 0; --left) {
        SCOPED_TRACE(left);
        // Read ahead of both adverts, so the later difference covers the whole bag, while the
        // check after the first advert shows that the first half of it adds nothing.
        const int before = money->money_amount();
        ASSERT_TRUE(AdvertReady());
        ASSERT_TRUE(Watch(Open()));
        EXPECT_EQ(money->money_amount(), before) << "the first advert pays nothing yet";
        EXPECT_FALSE(Open().gameObject().activeSelf());
        EXPECT_TRUE(Collect().gameObject().activeSelf());

        // The next press needs a showable advert again, so the test waits for one; otherwise Watch
        // would return false because no card came up.
        ASSERT_TRUE(AdvertReady());
        ASSERT_TRUE(Watch(Collect()));
        const int paid = money->money_amount() - before;
        EXPECT_GE(paid, 1000);
        EXPECT_LE(paid, 8000);
        EXPECT_EQ(gm->money_count, left);
        ASSERT_TRUE(gm->RecivedSystem.RecivedPanel->activeSelf());
        EXPECT_TRUE(gm->RecivedSystem.MoneyRecivedPanel->activeSelf());
        // The label has to match what the wallet really gained, with grouped digits: a payout of
        // 4521 reads "$4,521".
        EXPECT_EQ(gm->RecivedSystem.MoneyRecivedTxt->text, "$" + Format::N0(paid));
        CloseReceived();
        EXPECT_FALSE(gm->RecivedSystem.RecivedPanel->activeSelf());
        // After the last bag there is no next round to prepare, so the button and badge checks
        // apply only while bags remain; the closed panel is checked below the loop.
        if (left > 0) {
            EXPECT_TRUE(Open().gameObject().activeSelf()) << "ready for the next bag";
            EXPECT_FALSE(Collect().gameObject().activeSelf());
            EXPECT_EQ(BadgeCount().text, std::to_string(left) + "x");
        }
    }
    EXPECT_EQ(Adverts(), 6);
    EXPECT_FALSE(gm->CollectMoneyBagUI->activeSelf());
    EXPECT_FALSE(gm->MoneyBagCollectedTopUI->activeSelf()) << "no bag left to count";
    EXPECT_FALSE(gm->hasBag);
    EXPECT_EQ(RunLog::Current().bags_opened, 3);
    EXPECT_TRUE(NoErrors());
}

// Here one object holds two stages, one before and one after the first advert, and each has its
// own count label. Both labels must follow the number of bags, including the one on the hidden
// stage.
TEST_F(MoneyBagAdvertTest, TheInfiniteModesBagPanelCountsTheBagsOnBothStages) {
    LoadLevel("Infinite");
    gm->OnMoneyBagCollect();
    gm->OnMoneyBagCollect();
    gm->GameOver("Too late!");
    // The Open button's parent holds both stages as its children 0 and 1; its own parent is the
    // panel with the plain buttons.
    GameObject& special = *Open().gameObject().parentObject();
    auto count = [&](int stage) {
        return special.GetChild(stage)->GetChild(0)->GetChild(0)->GetComponent<Text>()->text;
    };
    // Stage 0 is looked at first, so a result of 1 also means stage 0 is hidden, and -1 means
    // neither shows.
    auto shownStage = [&] {
        return special.GetChild(0)->activeSelf() ? 0 : special.GetChild(1)->activeSelf() ? 1 : -1;
    };
    ASSERT_TRUE(special.activeInHierarchy());
    EXPECT_EQ(shownStage(), 0);
    EXPECT_EQ(count(0), "2x");
    for (const char* plain : {"Open Bag", "Collect Bag"})
        EXPECT_FALSE(special.parentObject()->transform().Find(plain)->gameObject().activeSelf())
            << plain << ": the plain buttons give way";

    // No wait is needed before this press, because LoadLevel returned with an advert ready. The
    // first advert only moves the panel to stage 1; both counts stay at "2x" as no bag has been
    // paid out.
    ASSERT_TRUE(Watch(Open()));
    EXPECT_EQ(shownStage(), 1);
    EXPECT_EQ(count(0), "2x");
    EXPECT_EQ(count(1), "2x");
    ASSERT_TRUE(AdvertReady());
    // Taken after the first advert, so the difference is what the second one paid.
    const int before = money->money_amount();
    ASSERT_TRUE(Watch(Collect()));
    EXPECT_GE(money->money_amount() - before, 1000);
    EXPECT_EQ(shownStage(), 0);
    EXPECT_EQ(count(0), "1x");
    EXPECT_EQ(count(1), "1x");
    EXPECT_EQ(BadgeCount().text, "1x");

    CloseReceived();
    ASSERT_TRUE(AdvertReady());
    // The second bag runs the count down to zero, which must close the panel, hide the badge and
    // clear hasBag.
    ASSERT_TRUE(Watch(Open()));
    ASSERT_TRUE(AdvertReady());
    ASSERT_TRUE(Watch(Collect()));
    EXPECT_FALSE(gm->CollectMoneyBagUI->activeSelf());
    EXPECT_FALSE(gm->MoneyBagCollectedTopUI->activeSelf());
    EXPECT_FALSE(gm->hasBag);
    EXPECT_EQ(gm->money_count, 0);
    EXPECT_TRUE(NoErrors());
}

// Everything a failed advert could have touched.
struct Snapshot {
    int money;
    int bags;
    // The active flags of five panels and buttons, in the fixed order in which the snapshot lambda
    // lists them.
    std::vector<bool> shown;
    float countdown;
    bool stop;
    bool retrying;
    Vector3 car;

    // The defaulted comparison covers each member, so a field added here is compared without more
    // code. The floats must match exactly, so no frame may pass between two snapshots that are
    // meant to be equal.
    bool operator==(const Snapshot&) const = default;
};

TEST_F(MoneyBagAdvertTest, AFailedAdvertOnAnyRewardButtonChangesNothingAndCanBeTriedAgain) {
    // setUp brings a fresh level to the point where the button can be pressed, and button then
    // looks it up. Both take the GameManager as an argument because each case loads the scene anew
    // and pointers into the previous one would be stale.
    struct Case {
        const char* name;
        std::function<void(GameManager&)> setUp;
        std::function<Button&(GameManager&)> button;
    };
    const Case cases[] = {
        {"bag", [](GameManager& g) { g.OnMoneyBagCollect(), g.GameOver("Too late!"); },
         [](GameManager& g) -> Button& { return *g.MoneyBag2xBtn->GetComponent<Button>(); }},
        {"double money", [](GameManager& g) { g.GiveMoney(100), g.GameOver("Too late!"); },
         [](GameManager& g) -> Button& {
             return *g.Money2xSystem.GOutUI->parentObject()->GetComponent<Button>();
         }},
        {"retry", [](GameManager& g) { g.RetryGameOver(); },
         [](GameManager& g) -> Button& { return *g.RetryBtn; }},
    };
    // Set before the scenes load, so their advert requests go unfilled and a press has nothing to
    // show.
    ads->settings.fill = AdFill::Never;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the final count of two failures is meant for this button
        // alone.
        log.Clear();
        Random::InitState(3);
        // LoadLevel can't be used here: it asserts that an advert becomes ready, which this fill
        // setting rules out. The seed, load and lookup are therefore done by hand.
        ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
        Step();
        gm = FindObjectOfType<GameManager>();
        // Past the start count, which holds game time and with it the retry window.
        while (!gm->startCounted) Step();
        c.setUp(*gm);
        auto snapshot = [&] {
            Snapshot s{gm->_money->money_amount(),
                       gm->money_count,
                       {},
                       gm->Money2xSystem.GtimeSlider->value(),
                       gm->Money2xSystem.Stop,
                       gm->retrying,
                       gm->activeCar->GetCar()->transform().position()};
            for (const Ref<GameObject>& g : {gm->CollectMoneyBagUI, gm->MoneyBag2xBtn, gm->MoneyBag1xBtn,
                                             gm->RetryUI, gm->RecivedSystem.RecivedPanel})
                s.shown.push_back(g->activeSelf());
            return s;
        };
        Button& button = c.button(*gm);
        // Taken after setUp and right before the click; the comparison follows with no Step
        // between, so a running countdown can't cause a difference.
        const Snapshot before = snapshot();
        button.Click();
        EXPECT_FALSE(ads->isShowing());
        EXPECT_TRUE(log.Contains("Failed to get reward. There was problem"));
        EXPECT_TRUE(snapshot() == before);
        Step();
        // The button must still take presses a frame later: it is interactable, and it and its
        // parents are active.
        ASSERT_TRUE(button.interactable && button.gameObject().activeInHierarchy());
        button.Click();
        EXPECT_EQ(log.Count("Failed to get reward. There was problem"), 2) << "tried again, failed again";
    }
    // The failed retry leaves its window running out.
    StepSeconds(2.1f);
    // This relies on retry being the last case, as its scene is the one still loaded after the
    // loop. Another case added behind it would break these two checks.
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_EQ(gm->GDiscriptionTxt->text, "dead XP");
}
}  // namespace
