/*
 * Tests the rules that the item families share: select to preview, buy to own, and store only what
 * is owned. Most tests pick an item by its kind of price, click it and compare wallet, Prefs and
 * car. An item's index in its list is what gets stored as the selection, while ownership is stored
 * under the car's key and the item's name. Several tests then load a level to see which stored
 * values survive into a new scene.
 */
#include <gtest/gtest.h>

#include "LookFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/garage/customization/CustomizationSystem.h"

namespace {
const Color kWhite(1, 1, 1, 1);
const Color kRed(1, 0, 0, 1);

class ItemFamilyTest : public LookFixture {};

// The first priced item of a list that has no diamond price, and the first one that has one.
template <class Item>
const Item& MoneyOnly(const std::vector<Item>& items) {
    // Returns a reference into the list itself, so callers can get the item's index by subtracting
    // data() from its address.
    for (const Item& item : items)
        if (item.cost > 0 && item.diamonCost == 0) return item;
    // A list without such an item ends the test with an exception, as gtest's ASSERT cannot be
    // used in a function that returns a value.
    throw std::logic_error("no money-only item");
}
template <class Item>
const Item& WithDiamonds(const std::vector<Item>& items) {
    // The money price is not looked at, so callers must fund both currencies if the item has both.
    for (const Item& item : items)
        if (item.diamonCost > 0) return item;
    throw std::logic_error("no diamond item");
}

TEST_F(ItemFamilyTest, FreshStoreShowsAndOwnsItemZeroOfEveryFamily) {
    LoadGarage();
    CustomizationSystem& car = look();
    struct Case {
        std::string indexKey, ownedKey;
    };
    // Sides, both bumpers and wheels name the same ownership key, because that key holds the car
    // and the item name but no family. Strip paints have their own suffix, which keeps them apart
    // from body paints.
    for (const Case& c :
         {Case{"car #1_paint", "car #1Factory_is_bought"}, Case{"car #1_side", "car #1Stock_is_bought"},
          Case{"car #1_bumper_f", "car #1Stock_is_bought"}, Case{"car #1_bumper_r", "car #1Stock_is_bought"},
          Case{"car #1_spoiler", "car #1None_is_bought"}, Case{"car #1_wheel", "car #1Stock_is_bought"},
          Case{"car #1_licence", "car #1Standard_is_bought"},
          Case{"car #1_strip_paint", "car #1None_is_strip_bought"}}) {
        EXPECT_TRUE(Prefs::HasKey(c.indexKey)) << c.indexKey;
        // The default of -1 makes a missing key fail, so the 0 must really have been written.
        EXPECT_EQ(Prefs::GetInt(c.indexKey, -1), 0) << c.indexKey;
        EXPECT_EQ(Prefs::GetInt(c.ownedKey), 1) << c.ownedKey;
    }
    const Side& stock = car.CarSide.Sides[0];
    EXPECT_TRUE(stock.TicMark->activeSelf());
    EXPECT_TRUE(stock.BoughtColor->activeSelf());
    EXPECT_FALSE(car.CarSide.Sides[1].TicMark->activeSelf());
    EXPECT_TRUE(play->activeSelf());
    // The plate shows its standard item; no side part shows.
    EXPECT_TRUE(car.CarLicence.LicencePlates[0].licenceObject->activeSelf());
    // An item may have no object of its own, so the reference is tested before it is used.
    for (const Side& side : car.CarSide.Sides)
        if (side.sideObject) {
            EXPECT_FALSE(side.sideObject->activeSelf());
        }
}

// Checks both sides of the price boundary. With a price of 500, a wallet of 499 is refused and
// keeps its 499, while 500 is accepted and drops to 0.
TEST_F(ItemFamilyTest, BuyTestsTheMoneyBeforeTheDebitAndRecordsOwnership) {
    LoadGarage(0);
    CarSide& sides = look().CarSide;
    const Side& skirt = MoneyOnly(sides.Sides);
    money->IncMoney(skirt.cost - 1);

    Click(skirt.SelectionBtn);
    EXPECT_EQ(PriceText(skirt, 0), "$" + std::to_string(skirt.cost));
    // The first child of the money-only layout holds the price, and its colour tells whether the
    // wallet covers it.
    EXPECT_EQ(skirt.BuyPanel->GetChild(0)->GetChild(0)->GetComponent<Text>()->color, kRed);
    ClickBuy(skirt);
    EXPECT_EQ(money->money_amount(), skirt.cost - 1);
    EXPECT_EQ(Prefs::GetInt("car #1" + skirt.sideName + "_is_bought"), 0);
    EXPECT_TRUE(skirt.BuyPanel->activeSelf()) << "a refused buy leaves the panel open";

    money->IncMoney(1);  // exactly the price is enough
    Click(skirt.SelectionBtn);
    EXPECT_EQ(skirt.BuyPanel->GetChild(0)->GetChild(0)->GetComponent<Text>()->color, kWhite);
    ClickBuy(skirt);
    EXPECT_EQ(money->money_amount(), 0);
    EXPECT_EQ(Prefs::GetInt("car #1" + skirt.sideName + "_is_bought"), 1);
    // The stored selection is the position in the list, worked out here from the item's address.
    EXPECT_EQ(Prefs::GetInt("car #1_side"), &skirt - sides.Sides.data());
    EXPECT_TRUE(skirt.sideObject->activeSelf());
    EXPECT_TRUE(skirt.TicMark->activeSelf());
    EXPECT_FALSE(skirt.BuyPanel->activeSelf());
    EXPECT_TRUE(play->activeSelf());
}

// The wallet starts 100 over the money price but one diamond short, so only the diamond check can
// refuse the purchase.
TEST_F(ItemFamilyTest, DiamondPricedItemNeedsBothBalances) {
    LoadGarage();
    CarSpoiler& spoilers = look().CarSpoiler;
    const Spoiler& wing = WithDiamonds(spoilers.Spoilers);
    money->IncMoney(wing.cost + 100);
    diamond->IncDiamond(wing.diamonCost - 1);

    Click(wing.SelectionBtn);
    // In the layout for diamond items, child 3 holds the diamond price.
    EXPECT_EQ(PriceText(wing, 3), std::to_string(wing.diamonCost));
    EXPECT_EQ(wing.BuyPanel->GetChild(1)->GetChild(3)->GetComponent<Text>()->color, kRed);
    EXPECT_FALSE(wing.BuyPanel->GetChild(0)->activeSelf()) << "the money-only layout is not used";
    ClickBuy(wing);
    // The refused purchase must not take the money part either; both balances have to be tested
    // before one of them is debited.
    EXPECT_EQ(money->money_amount(), wing.cost + 100);
    EXPECT_FALSE(spoilers.CheckForBought(static_cast<int>(&wing - spoilers.Spoilers.data())));

    diamond->IncDiamond(1);
    // No new selection is needed: the refusal left the panel open, which ClickBuy requires.
    ClickBuy(wing);
    // Both prices are taken together, leaving the 100 of spare money and no diamonds.
    EXPECT_EQ(money->money_amount(), 100);
    EXPECT_EQ(diamond->diamond_Amount(), 0);
    EXPECT_TRUE(spoilers.CheckForBought(static_cast<int>(&wing - spoilers.Spoilers.data())));
}

TEST_F(ItemFamilyTest, SecondBuyOfAnOwnedItemChargesNothing) {
    LoadGarage(100000, 500);
    CarWheels& wheels = look().CarWheels;
    const _Wheel& rims = WithDiamonds(wheels.Wheels);
    Click(rims.SelectionBtn);
    ClickBuy(rims);
    // Taken after the first purchase, so any later change would be a second charge.
    const int moneyAfter = money->money_amount(), diamondsAfter = diamond->diamond_Amount();
    EXPECT_EQ(moneyAfter, 100000 - rims.cost);

    // Tries the second purchase by a direct call and by the button itself. ClickBuy is avoided
    // because it asserts that the panel is open.
    wheels.BuyWheel(rims.wheelName);
    rims.BuyPanel->GetChild(1)->GetComponent<Button>()->Click();
    EXPECT_EQ(money->money_amount(), moneyAfter);
    EXPECT_EQ(diamond->diamond_Amount(), diamondsAfter);
}

TEST_F(ItemFamilyTest, PreviewShowsOnTheCarButIsNeverStored) {
    LoadGarage(0);
    CustomizationSystem& car = look();
    const Paints& paint = MoneyOnly(car.CarPaint.Paints);
    const Side& skirt = MoneyOnly(car.CarSide.Sides);

    // Two families are previewed at once with an empty wallet, so neither selection can turn into
    // a purchase.
    Click(paint.SelectionBtn);
    Click(skirt.SelectionBtn);
    EXPECT_EQ(car.CarPaint.car_c_mesh->material, paint.material);
    EXPECT_TRUE(skirt.sideObject->activeSelf());
    EXPECT_TRUE(skirt.UnBoughtColor->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    // The stored selections still name item 0 although the car shows something else.
    EXPECT_EQ(Prefs::GetInt("car #1_paint"), 0);
    EXPECT_EQ(Prefs::GetInt("car #1_side"), 0);

    // Selecting an owned item in another family shows PLAY again; the preview stays on the car.
    Click(car.CarSpoiler.Spoilers[0].SelectionBtn);
    EXPECT_TRUE(play->activeSelf());
    EXPECT_TRUE(skirt.sideObject->activeSelf());

    // The level reads only the stored values, so both previews are gone there.
    LoadLevel();
    EXPECT_EQ(look().CarPaint.car_c_mesh->material, look().CarPaint.Paints[0].material);
    EXPECT_EQ(look().CarSide.sideIndex, 0);
}

TEST_F(ItemFamilyTest, UnknownNameOnlyClosesPanelsAndClicks) {
    LoadGarage(100000);
    CarSide& sides = look().CarSide;
    const Side& skirt = MoneyOnly(sides.Sides);
    Click(skirt.SelectionBtn);
    // Calls the method directly, since no button carries an unknown name. The open panel closes,
    // but the previewed part remains.
    sides.ChnageSide("No Such Part");
    EXPECT_FALSE(skirt.BuyPanel->activeSelf());
    EXPECT_TRUE(skirt.sideObject->activeSelf()) << "the car keeps what it showed";
    sides.BuySide("No Such Part");
    EXPECT_EQ(money->money_amount(), 100000);
}

TEST_F(ItemFamilyTest, FrontAndRearBumpersShareOwnershipButNotSelection) {
    LoadGarage(100000);
    CustomizationSystem& car = look();
    const Bumper& front = MoneyOnly(car.FCarBumper.Bumpers);
    Click(front.SelectionBtn);
    ClickBuy(front);
    // The bumper lists are taken to run in parallel: this index, found in the front list, also
    // picks the rear item of the same name below.
    const int index = static_cast<int>(&front - car.FCarBumper.Bumpers.data());
    EXPECT_EQ(Prefs::GetInt("car #1_bumper_f"), index);
    EXPECT_EQ(Prefs::GetInt("car #1_bumper_r"), 0);

    // The rear item of the same name is owned already: selecting it stores it at no charge.
    const int balance = money->money_amount();
    Click(car.RCarBumper.Bumpers[index].SelectionBtn);
    EXPECT_EQ(Prefs::GetInt("car #1_bumper_r"), index);
    EXPECT_FALSE(car.RCarBumper.Bumpers[index].BuyPanel->activeSelf());
    EXPECT_EQ(money->money_amount(), balance);
}

TEST_F(ItemFamilyTest, BodyAndStripPaintsOfOneNameKeepSeparateOwnership) {
    LoadGarage(100000);
    CustomizationSystem& car = look();
    const Paints& stripe = MoneyOnly(car.StripPaint.Paints);
    Click(stripe.SelectionBtn);
    ClickBuy(stripe);
    // The two key suffixes are what separate the families; a shared key would give away the body
    // paint of the same name.
    EXPECT_EQ(Prefs::GetInt("car #1" + stripe.colorName + "_is_strip_bought"), 1);
    EXPECT_EQ(Prefs::GetInt("car #1" + stripe.colorName + "_is_bought"), 0);
    EXPECT_EQ(car.StripPaint.car_strip_mesh->material, stripe.material);
}

TEST_F(ItemFamilyTest, RoofTopStripPaintColoursOnlyTheRoof) {
    LoadGarage(100000);
    StripPaint& strip = look(1).StripPaint;
    // The test relies on the second car being set to paint its roof, so it stops here if that
    // changes.
    ASSERT_TRUE(strip.roofTop);
    // Kept from before the preview, to show that neither previewing nor buying a roof colour
    // touches the stripe.
    const auto stripeMaterial = strip.car_strip_mesh->material;
    const Paints& paint = MoneyOnly(strip.Paints);
    strip.ChnageColor(paint.colorName);
    EXPECT_EQ(strip.Rooftops[0]->material, paint.material);
    strip.BuyColor(paint.colorName);
    EXPECT_EQ(strip.Rooftops[0]->material, paint.material);
    EXPECT_EQ(strip.car_strip_mesh->material, stripeMaterial);
    EXPECT_FALSE(strip.RooftopWarning->activeSelf()) << "the shown spoiler is owned after the full load";
}

TEST_F(ItemFamilyTest, TheTwoCarsNeverShareAStoredValue) {
    LoadGarage(100000);
    const Side& skirt = MoneyOnly(look(1).CarSide.Sides);
    // Goes through the methods instead of the buttons, so the page need not be showing the second
    // car.
    look(1).CarSide.ChnageSide(skirt.sideName);
    look(1).CarSide.BuySide(skirt.sideName);
    EXPECT_EQ(Prefs::GetInt("car #2" + skirt.sideName + "_is_bought"), 1);
    EXPECT_EQ(Prefs::GetInt("car #1" + skirt.sideName + "_is_bought"), 0);
    // Any index but 0 will do, as MoneyOnly picked a priced item and item 0 is owned from the
    // start.
    EXPECT_NE(Prefs::GetInt("car #2_side"), 0);
    EXPECT_EQ(Prefs::GetInt("car #1_side"), 0);

    LoadLevel();
    EXPECT_EQ(look(0).CarSide.sideIndex, 0);
    EXPECT_EQ(look(1).CarSide.sideIndex, Prefs::GetInt("car #2_side"));
}

// The parameter is the index written to Prefs before the first load.
class CorruptIndexTest : public ItemFamilyTest, public ::testing::WithParamInterface<int> {};

TEST_P(CorruptIndexTest, FallsBackToItemZeroWithoutGivingItAway) {
    Prefs::SetInt("car #1_side", GetParam());
    // The level load must cope alone: it falls back to item 0 and logs a warning that names the
    // key.
    LoadLevel();
    EXPECT_EQ(look().CarSide.sideIndex, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "car #1_side"));
    for (const Side& side : look().CarSide.Sides)
        if (side.sideObject) {
            EXPECT_FALSE(side.sideObject->activeSelf());
        }

    // The bad index is still stored at this point, because a level load writes nothing. The garage
    // load then repairs it.
    LoadGarage();
    EXPECT_EQ(Prefs::GetInt("car #1_side"), 0) << "the full load writes the safe index back";
    // Starts at 1, since item 0 is owned on a fresh store. For the parameter 2 this shows that
    // being selected in Prefs does not make an item owned.
    for (size_t i = 1; i < look().CarSide.Sides.size(); ++i)
        EXPECT_EQ(Prefs::GetInt("car #1" + look().CarSide.Sides[i].sideName + "_is_bought"), 0);
}

// Out of range either way, and in range but never bought.
INSTANTIATE_TEST_SUITE_P(StoredIndices, CorruptIndexTest, ::testing::Values(-3, 99, 2));
}  // namespace
