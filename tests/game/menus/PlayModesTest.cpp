// The play modes of the menu: the price and its colours, buying once with diamonds, the colours
// following the balances, and modes that are always open.
#include <string>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "game/menus/PlayModes.h"

namespace {
const std::string kKey = "_Inifinite_Mode_Unlocked?";

struct ModeUi {
    GameObject* overlay = nullptr;
    Text* price = nullptr;
    Text* buy = nullptr;
};

// The overlay as the menu lays it out: child 0 the buy button with its label, child 1 the price
// holder whose child 0, child 0 holds a gem (with a text of its own) and then the price.
ModeUi BuildModeUi(Scene& s, const std::string& name) {
    ModeUi ui;
    ui.overlay = &s.Create(name + " Locked");
    GameObject& buyButton = s.Create("Buy", &ui.overlay->transform());
    ui.buy = &s.Create("Label", &buyButton.transform()).AddComponent<Text>();
    GameObject& holder = s.Create("Price", &ui.overlay->transform());
    GameObject& row = s.Create("Row", &holder.transform());
    GameObject& tag = s.Create("Tag", &row.transform());
    s.Create("Gem", &tag.transform()).AddComponent<Text>().text = "gem";
    ui.price = &s.Create("Cost", &tag.transform()).AddComponent<Text>();
    return ui;
}

class PlayModesTest : public MenuFixture {
protected:
    void BuildWithModes(int diamonds, int cost, bool isLocked = true) {
        Prefs::SetInt(Diamond{}.saveKey, diamonds);
        BuildMenu([&](Scene& s, ScenceManager& m) {
            ui = BuildModeUi(s, "Infinite");
            other = BuildModeUi(s, "Infinite again");
            ::PlayModes mode;
            mode.name = "Infinite";
            mode.NormelLocked = ui.overlay;
            mode.diamondCost = cost;
            mode.isLocked = isLocked;
            ::PlayModes sameName = mode;
            sameName.NormelLocked = other.overlay;
            sameName.saveKey = "second mode";
            m.PlayModes = {mode, sameName};
        });
    }

    ModeUi ui, other;
};

TEST_F(PlayModesTest, ALockedModeShowsItsPriceColouredByTheDiamondBalance) {
    struct Case {
        int diamonds, cost;
        const char* price;
        bool shortage;
    };
    for (Case c : {Case{0, 100, "100", true}, Case{99, 100, "100", true}, Case{100, 100, "100", false},
                   Case{2000, 1500, "1,500", false}}) {
        BuildWithModes(c.diamonds, c.cost);
        EXPECT_EQ(manager->PlayModes[0].diamondTxt.get(), ui.price);
        EXPECT_EQ(manager->PlayModes[0].purchaseTxt.get(), ui.buy);
        EXPECT_TRUE(ui.overlay->activeSelf());
        EXPECT_EQ(ui.price->text, c.price);
        const Color expected = c.shortage ? kShortage : kDefault;
        EXPECT_EQ(ui.price->color, expected) << c.diamonds << " for " << c.cost;
        EXPECT_EQ(ui.buy->color, expected);
    }
}

TEST_F(PlayModesTest, BuyingTakesTheDiamondsOnceAndOpensTheModeForGood) {
    BuildWithModes(150, 100);
    Step();
    manager->PuchaseMode("Infinite");
    EXPECT_EQ(diamond->diamond_Amount(), 50);
    EXPECT_EQ(Prefs::GetInt(kKey, 0), 1);
    EXPECT_FALSE(ui.overlay->activeSelf());
    EXPECT_TRUE(other.overlay->activeSelf()) << "only the first mode of that name is bought";
    EXPECT_EQ(Prefs::GetInt("second mode", 0), 0);

    // The next visit of the menu finds it bought and charges nothing.
    BuildWithModes(50, 100);
    Step(2);
    EXPECT_FALSE(ui.overlay->activeSelf());
    EXPECT_EQ(diamond->diamond_Amount(), 50);
}

TEST_F(PlayModesTest, TooFewDiamondsOrAnUnknownNameBuyNothing) {
    BuildWithModes(99, 100);
    Step();
    manager->PuchaseMode("Infinite");
    manager->PuchaseMode("Nonexistent");
    Step();
    EXPECT_EQ(diamond->diamond_Amount(), 99);
    EXPECT_FALSE(Prefs::HasKey(kKey));
    EXPECT_TRUE(ui.overlay->activeSelf());
    EXPECT_EQ(ui.price->color, kShortage);
}

TEST_F(PlayModesTest, PricesAreRecolouredInTheFrameAfterEitherBalanceChanges) {
    BuildWithModes(50, 100);
    Step();
    EXPECT_EQ(ui.price->color, kShortage);

    diamond->IncDiamond(50);
    EXPECT_EQ(ui.price->color, kShortage) << "not before the next frame";
    Step();
    EXPECT_EQ(ui.price->color, kDefault);

    // Unchanged balances leave the labels alone; a money change alone refreshes them.
    ui.price->color = Color::green;
    Step(3);
    EXPECT_EQ(ui.price->color, Color::green);
    money->IncMoney(10);
    Step();
    EXPECT_EQ(ui.price->color, kDefault);
}

TEST_F(PlayModesTest, AModeThatNeedsNoBuyingIsOpenWhateverIsStored) {
    BuildWithModes(0, 100, false);
    EXPECT_FALSE(ui.overlay->activeSelf());
    diamond->IncDiamond(500);
    Step(2);
    EXPECT_FALSE(ui.overlay->activeSelf());
}
}  // namespace
