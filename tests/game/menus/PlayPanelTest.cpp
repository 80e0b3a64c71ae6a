// The play panel: the display car and the stored choice the level scene's car front drives, the
// second car's purchase (balances tested first, bought once), and damaged stored values.
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/menus/PlayPanelFixture.h"

namespace {
using PlayPanelTest = PlayPanelFixture;

// Called before BuildGarage in the tests here, so the garage starts with these balances in the
// store. Later changes within a test go through the money and diamond objects instead.
void Fund(int money, int diamonds) {
    Prefs::SetInt("_money_amount_t1", money);
    Prefs::SetInt("_diamond_amount_t1", diamonds);
}

TEST_F(PlayPanelTest, AnEmptyStoreShowsTheFirstCarAndTheCoupesPricesShort) {
    BuildGarage();
    Step();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(coupe().NormelLockedPanel->activeSelf());
    EXPECT_EQ(coupe().MoneyTxt->text, "$10,000");
    EXPECT_EQ(coupe().DiamondTxt->text, "100");
    // With nothing stored, neither balance reaches its price, so the purchase label takes the
    // shortage colour together with both price labels.
    for (Text* label : {coupe().PurchaseTxt.get(), coupe().MoneyTxt.get(), coupe().DiamondTxt.get()})
        EXPECT_EQ(label->color, kShortage);
}

TEST_F(PlayPanelTest, TheCarChosenForPlayIsTheOneTheLevelSceneDrives) {
    Prefs::SetInt("_is_car2_bought", 1);
    BuildGarage();
    Step();
    panel->OnPlay("Car 2");
    EXPECT_EQ(Prefs::GetString("last_car_selected"), "Car 2");

    // The second garage has a new panel, which can know the choice only from the stored name.
    BuildGarage();
    Step();
    EXPECT_TRUE(Shown(1)) << "a new garage visit shows the stored car";
    EXPECT_FALSE(Shown(0));

    CarSystem* driven = nullptr;
    ActiveCar* front = nullptr;
    Load([&](Scene& s) {
        GameObject& f = s.Create("Car Front");
        front = &f.AddComponent<ActiveCar>();
        for (const char* name : {"Car 1", "Car 2"}) {
            CarSystem& car = s.Create(name, &f.transform()).AddComponent<CarSystem>();
            car.SetEnabled(false);
            front->AllCar.emplace_back(car);
            // Overwritten on each round, so it ends as Car 2, the one the stored name must select.
            driven = &car;
        }
    });
    EXPECT_EQ(front->GetCar(), driven);
    // Picking a car also has to turn the other car's object off; returning the right pointer is
    // not enough.
    EXPECT_FALSE(front->AllCar[0]->gameObject().activeSelf());
}

TEST_F(PlayPanelTest, ACarStillForSaleCannotBeChosen) {
    BuildGarage();
    Step();
    // Car 1 is chosen first so that the store holds a known name, and the refused Car 2 can be
    // seen to leave it alone.
    panel->OnPlay("Car 1");
    panel->OnPlay("Car 2");
    EXPECT_EQ(Prefs::GetString("last_car_selected"), "Car 1");
}

TEST_F(PlayPanelTest, TheCoupeIsBoughtOnlyWhenBothBalancesCoverItsPrices) {
    struct Case {
        int money, diamonds;
        bool bought;
    };
    // The middle cases miss one price by a single unit while meeting the other exactly, and both
    // balances must stay whole: with 10000 and 99, no money may go before the diamonds are found
    // short. 50000 and 500 must leave 40000 and 400.
    for (const Case c :
         {Case{10000, 100, true}, Case{9999, 100, false}, Case{10000, 99, false}, Case{50000, 500, true}}) {
        SCOPED_TRACE(testing::Message() << c.money << " / " << c.diamonds);
        // Each case needs its own store, or the purchase made in the first case would leave the
        // coupe bought in the second.
        Prefs::UseMemory();
        Fund(c.money, c.diamonds);
        BuildGarage();
        Step();
        panel->BuyCar("Car 2");
        EXPECT_EQ(Prefs::GetInt("_is_car2_bought"), c.bought ? 1 : 0);
        EXPECT_EQ(money->money_amount(), c.bought ? c.money - 10000 : c.money);
        EXPECT_EQ(diamond->diamond_Amount(), c.bought ? c.diamonds - 100 : c.diamonds);
        // Checked before the next step, so the purchase itself has to take the lock panel down and
        // cannot leave that to a later frame.
        EXPECT_EQ(coupe().NormelLockedPanel->activeSelf(), !c.bought);
        Step();
        EXPECT_EQ(coupe().NormelLockedPanel->activeSelf(), !c.bought) << "the next refresh agrees";
    }
}

TEST_F(PlayPanelTest, ABoughtCarIsNeverChargedTwice) {
    Fund(30000, 300);
    BuildGarage();
    Step();
    panel->BuyCar("Car 2");
    // Repeated within the same frame and again after a step, so the refusal cannot depend on a
    // refresh in between. Car 9 names no car and must cost nothing. One charge leaves 20000 and
    // 200; two would leave 10000 and 100.
    panel->BuyCar("Car 2");
    Step();
    panel->BuyCar("Car 2");
    panel->BuyCar("Car 9");
    EXPECT_EQ(money->money_amount(), 20000);
    EXPECT_EQ(diamond->diamond_Amount(), 200);
}

TEST_F(PlayPanelTest, PriceColoursFollowTheBalancesAsTheyChange) {
    // The money meets its price exactly and counts as enough, while 50 diamonds fall short of 100.
    // The purchase label shows a shortage as soon as one of the two is short.
    Fund(10000, 50);
    BuildGarage();
    Step();
    EXPECT_EQ(coupe().MoneyTxt->color, kDefault);
    EXPECT_EQ(coupe().DiamondTxt->color, kShortage);
    EXPECT_EQ(coupe().PurchaseTxt->color, kShortage);
    diamond->IncDiamond(50);
    Step();
    EXPECT_EQ(coupe().DiamondTxt->color, kDefault);
    EXPECT_EQ(coupe().PurchaseTxt->color, kDefault);
    // One unit is enough to change the colour: 10000 - 1 = 9999 is below the price again.
    money->DecMoney(1);
    Step();
    EXPECT_EQ(coupe().MoneyTxt->color, kShortage);
}

TEST_F(PlayPanelTest, DamagedStoredValuesFallBackSafely) {
    Prefs::SetString("last_car_selected", "Car 9");
    Prefs::SetInt("_is_car2_bought", 7);
    Fund(0, 0);
    BuildGarage();
    Step();
    EXPECT_TRUE(Shown(0)) << "an unknown car shows the first";
    EXPECT_TRUE(coupe().NormelLockedPanel->activeSelf()) << "a damaged flag never gives the car away";
    EXPECT_TRUE(log.Contains("Stored _is_car2_bought is not 0 or 1; the car stays locked."));
    // The coupe is locked, so the choice is refused and the unknown name stays in the store: the
    // panel shows the first car without rewriting what it read.
    panel->OnPlay("Car 2");
    EXPECT_EQ(Prefs::GetString("last_car_selected"), "Car 9");
}

TEST_F(PlayPanelTest, TheCarScreenShowsOnlyTheChosenCarAndBackRestoresTheStoredOne) {
    BuildGarage();
    Step();
    panel->TurnOnCarPanel("Car 2");
    EXPECT_FALSE(panel->MainCanvas->activeSelf());
    EXPECT_TRUE(panel->CarCanvas->activeSelf());
    EXPECT_TRUE(panel->CarsUI[1]->activeSelf());
    EXPECT_FALSE(panel->CarsUI[0]->activeSelf());
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));
    // Opening the car screen for Car 2 is only browsing and stores no choice, so going back shows
    // the first car again.
    panel->TurnOffCarPanel();
    EXPECT_TRUE(panel->MainCanvas->activeSelf());
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

TEST_F(PlayPanelTest, WithoutDisplayCarsTheStartLogsAndGoesOn) {
    // The list is emptied before the first step, so the panel's start already meets it without
    // cars.
    BuildGarage([](Scene&, PlayPanelManager& p) { p.Cars.clear(); });
    Step();
    EXPECT_TRUE(log.Contains("Broken..."));
    EXPECT_EQ(coupe().MoneyTxt->text, "$10,000") << "the buy records still initialize";
}
}  // namespace
