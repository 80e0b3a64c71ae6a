// The two wallets: labels, triggers, write-through, and a balance carried between scenes.
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "support/WorldFixture.h"

namespace {
// Pointers to components of the scene loaded last, not owned here. After another load they must be
// filled again by Build.
struct WalletScene {
    Money* money = nullptr;
    Diamond* diamond = nullptr;
    Text* moneyText = nullptr;
    Text* diamondText = nullptr;
    Animator* moneyAnim = nullptr;
    Animator* popUpAnim = nullptr;
    Text* popUp = nullptr;

    void Build(Scene& s) {
        moneyText = &s.Create("money label").AddComponent<Text>();
        moneyAnim = &moneyText->gameObject().AddComponent<Animator>();
        diamondText = &s.Create("diamond label").AddComponent<Text>();
        // Both wallets write to this one pop-up label, so its text is that of the latest PlayAnim.
        popUp = &s.Create("pop-up").AddComponent<Text>();
        // No wallet field is given this animator. A trigger seen on it has come by way of the
        // label's own object.
        popUpAnim = &popUp->gameObject().AddComponent<Animator>();
        auto& g = s.Create("wallets");
        money = &g.AddComponent<Money>();
        money->moneyText = moneyText;
        money->moneyAnim = moneyAnim;
        money->PopUpTxt = popUp;
        diamond = &g.AddComponent<Diamond>();
        diamond->diamondTxt = diamondText;
        diamond->PopUpTxt = popUp;
    }
};

class WalletTest : public WorldFixture {
protected:
    // The store has to be in memory before the first load, since the wallets take their balances
    // from it when they start.
    void SetUp() override {
        Prefs::UseMemory();
        LoadWallets();
    }
    void TearDown() override { Prefs::Close(); }
    void LoadWallets() {
        // Clears the old pointers first, so that none into the previous scene is left if Build
        // does not fill it.
        w = WalletScene{};
        Load([this](Scene& s) { w.Build(s); });
        // One frame lets the wallets start, which is when the saved balance and the labels are
        // set.
        Step();
    }
    WalletScene w;
};

TEST_F(WalletTest, FreshProfileShowsZeroBalances) {
    EXPECT_EQ(w.moneyText->text, "$0");
    EXPECT_EQ(w.diamondText->text, "0");
    EXPECT_EQ(w.money->money_amount(), 0);
    EXPECT_EQ(w.diamond->diamond_Amount(), 0);
}

TEST_F(WalletTest, IncreaseTriggersWritesThroughAndGroupsTheLabel) {
    Prefs::SetInt("_money_amount_t1", 1000);
    // SetUp has already started wallets at zero, so the stored 1,000 is seen only by a wallet
    // loaded after it was written.
    LoadWallets();
    w.money->IncMoney(250);
    EXPECT_EQ(w.moneyText->text, "$1,250");
    EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 1250);
    EXPECT_EQ(w.money->money_amount(), 1250);
    EXPECT_EQ(w.moneyAnim->TriggerCount("Inc"), 1);

    w.diamond->IncDiamond(1234567);
    EXPECT_EQ(w.diamondText->text, "1,234,567");
}

TEST_F(WalletTest, DecreaseByZeroStillTriggersAndRewrites) {
    Prefs::SetInt("_money_amount_t1", 70);
    LoadWallets();
    w.money->DecMoney(0);
    EXPECT_EQ(w.moneyAnim->TriggerCount("Dec"), 1);
    EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 70);
    w.money->DecMoney(100);  // no floor: callers check before they debit
    EXPECT_EQ(w.money->money_amount(), -30);
}

TEST_F(WalletTest, PopUpShowsTheAmountWithoutTouchingTheBalance) {
    w.money->PlayAnim(40);
    EXPECT_EQ(w.popUp->text, "+$40");
    EXPECT_EQ(w.popUpAnim->TriggerCount("collected"), 1);
    w.diamond->PlayAnim(1500);
    // Unlike the balance label, the pop-up does not group its digits: 1500 has no comma. Diamonds
    // also go without the dollar sign.
    EXPECT_EQ(w.popUp->text, "+1500");
    EXPECT_EQ(w.money->money_amount(), 0);
    EXPECT_EQ(w.diamond->diamond_Amount(), 0);
}

TEST_F(WalletTest, TheNextScenesWalletLoadsTheBalanceTheLastOneWrote) {
    w.money->IncMoney(300);
    w.diamond->IncDiamond(4);
    // Nothing here writes to the store directly, so 300 and 4 can reach the new scene only through
    // what the old wallets saved.
    LoadWallets();
    EXPECT_EQ(w.money->moneyAmount, 300);
    EXPECT_EQ(w.moneyText->text, "$300");
    EXPECT_EQ(w.diamond->diamondAmount, 4);
}

TEST_F(WalletTest, ACreditBeforeTheWalletStartedAddsToTheSavedBalance) {
    Prefs::SetInt("_money_amount_t1", 500);
    Money* early = nullptr;
    // This wallet has no label or animator, so the credit must also work with those fields unset.
    Load([&](Scene& s) { early = &s.Create("wallet").AddComponent<Money>(); });
    early->IncMoney(20);  // woken but not yet started
    Step();
    // 500 saved plus 20 gives 520. A result of 20 would mean the credit ignored the saved balance,
    // and 500 that the start overwrote the credit.
    EXPECT_EQ(early->money_amount(), 520);
    EXPECT_EQ(early->moneyAmount, 520);
}
// Sums that leave the int range are held at its nearer end instead of wrapping. Debiting INT_MIN
// from 0 would give 2^31, one more than INT_MAX, so INT_MAX is expected. The last row, 1000 - 250
// = 750, shows that ordinary sums are left alone.
TEST_F(WalletTest, BalancesStopAtTheLimitsOfTheirRange) {
    struct Case {
        int stored;
        bool credit;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {INT_MAX, true, 250, INT_MAX},      {INT_MAX - 10, true, INT_MAX, INT_MAX},
        {INT_MIN + 5, false, 100, INT_MIN}, {0, false, INT_MIN, INT_MAX},  // a negative debit credits
        {-40, true, INT_MIN, INT_MIN},      {1000, false, 250, 750},
    };
    for (const Case& c : cases) {
        // Both wallets start from the same stored value, so one expected result serves for both.
        for (const char* key : {"_money_amount_t1", "_diamond_amount_t1"}) Prefs::SetInt(key, c.stored);
        LoadWallets();
        if (c.credit) {
            w.money->IncMoney(c.amount);
            w.diamond->IncDiamond(c.amount);
        } else {
            w.money->DecMoney(c.amount);
            w.diamond->DecDiamond(c.amount);
        }
        EXPECT_EQ(w.money->money_amount(), c.expected) << c.stored << (c.credit ? " + " : " - ") << c.amount;
        EXPECT_EQ(w.diamond->diamond_Amount(), c.expected)
            << c.stored << (c.credit ? " + " : " - ") << c.amount;
    }
}
}  // namespace
