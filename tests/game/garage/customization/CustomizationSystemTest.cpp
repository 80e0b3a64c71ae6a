/*
 * Drives the whole customization system of a car through its buttons and checks what shows on the
 * car, which panels open and what lands in Prefs. A garage load is the writing side: selecting
 * previews an item, buying stores it. A level load is the reading side and only dresses the car
 * from the stored values. The tests share nothing but the fixture, whose look() refers to the
 * scene loaded last, so references taken before a second load belong to the earlier scene.
 */
#include <gtest/gtest.h>

#include "LookFixture.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Money.h"
#include "game/garage/customization/CustomizationSystem.h"

namespace {
class CustomizationSystemTest : public LookFixture {
protected:
    // The first money-only side skirt, bought and selected on the first car.
    const Side& BuySkirt() {
        // Skips free items and those with a diamond price, so the purchase depends on the money
        // balance alone. The returned reference points into the current scene's list.
        for (const Side& side : look().CarSide.Sides)
            if (side.cost > 0 && side.diamonCost == 0) {
                Click(side.SelectionBtn);
                ClickBuy(side);
                return side;
            }
        // Throws because a gtest ASSERT can only be used in a function that returns void.
        throw std::logic_error("no money-only side");
    }
    // An empty reference counts as not shown. Only the object's own flag is read, so a hidden
    // parent does not matter here.
    bool Shown(const Ref<GameObject>& g) const { return g && g->activeSelf(); }
};

TEST_F(CustomizationSystemTest, StoredLookIsRestoredInALevelScene) {
    // Both wallets are filled because the last paint and wheel item 1 are bought below without
    // checking which currency they cost.
    LoadGarage(200000, 500);
    CustomizationSystem& garage = look();
    // The name, like the paint colour below, is copied by value so it can be compared after the
    // level has replaced the garage looks.
    const std::string skirt = BuySkirt().sideName;
    const Paints& paint = garage.CarPaint.Paints.back();
    Click(paint.SelectionBtn);
    ClickBuy(paint);
    const _Wheel& wheel = garage.CarWheels.Wheels[1];
    Click(wheel.SelectionBtn);
    ClickBuy(wheel);
    const Color paintColor = paint.material->color;

    LoadLevel();
    CustomizationSystem& level = look();
    // sideIndex is what the level restored from Prefs; the name check then shows it points at the
    // item bought in the garage.
    const Side& side = level.CarSide.Sides[level.CarSide.sideIndex];
    EXPECT_EQ(side.sideName, skirt);
    EXPECT_TRUE(Shown(side.sideObject));
    EXPECT_EQ(level.CarPaint.car_c_mesh->material->color, paintColor);
    // Without these two checks an empty list would let the loops below pass without comparing a
    // single wheel.
    ASSERT_FALSE(level.CarWheels.RWheels.empty());
    ASSERT_FALSE(level.CarWheels.LWheels.empty());
    EXPECT_EQ(level.CarWheels.RWheels.size() + level.CarWheels.LWheels.size(), 4u);
    for (const auto& filter : level.CarWheels.RWheels)
        EXPECT_EQ(filter->mesh, level.CarWheels.Wheels[1].rwheelMesh);
    for (const auto& filter : level.CarWheels.LWheels)
        EXPECT_EQ(filter->mesh, level.CarWheels.Wheels[1].lwheelMesh);
    // The part hangs under the driven car, so it moves with it.
    const GameObject* up = side.sideObject.get();
    while (up && up != &levelCar()) up = up->parentObject();
    EXPECT_EQ(up, &levelCar());
}

// HasKey is used because GetInt could not tell a written 0 from a missing key. A garage load does
// write both of these keys, even on a fresh store.
TEST_F(CustomizationSystemTest, LevelLoadWritesNothingAndTouchesNoButton) {
    LoadLevel();
    EXPECT_FALSE(Prefs::HasKey("car #1_side"));
    EXPECT_FALSE(Prefs::HasKey("car #1Stock_is_bought"));
    EXPECT_EQ(look().CarPaint.car_c_mesh->material, look().CarPaint.Paints[0].material);
}

TEST_F(CustomizationSystemTest, ForceLoadUndoesEveryPreview) {
    LoadGarage(0);
    CustomizationSystem& car = look();
    const Side& skirt = car.CarSide.Sides[1];
    Click(skirt.SelectionBtn);
    Click(car.CarPaint.Paints[2].SelectionBtn);
    // PLAY hidden confirms that the selection is an unbought preview, so there is something for
    // BACK to undo.
    ASSERT_FALSE(play->activeSelf());

    Click(car.forceLoadBtns[0]);  // BACK
    EXPECT_FALSE(skirt.sideObject->activeSelf());
    EXPECT_FALSE(skirt.BuyPanel->activeSelf());
    EXPECT_EQ(car.CarPaint.car_c_mesh->material, car.CarPaint.Paints[0].material);
    EXPECT_TRUE(play->activeSelf());
}

TEST_F(CustomizationSystemTest, SecondStartDoesNothing) {
    LoadGarage(0);
    CustomizationSystem& car = look();
    const Side& skirt = car.CarSide.Sides[1];
    Click(skirt.SelectionBtn);
    // The preview acts as the probe: a repeated full load would put stored item 0 back and hide
    // the skirt.
    car.Start();
    EXPECT_TRUE(skirt.sideObject->activeSelf()) << "a second full load would have undone the preview";
    // One listener per button: a single click previews once, so one click sound, one panel.
    EXPECT_TRUE(skirt.BuyPanel->activeSelf());
}

TEST_F(CustomizationSystemTest, LayoutsFollowTheTableAndPersist) {
    LoadGarage();
    CustomizationSystem& car = look();
    // Reads the five flags in a fixed order, which is also the column order of the table below.
    auto layout = [&] {
        return std::vector<bool>{Shown(car.BarUI), Shown(car.UI), Shown(car.UIBtn), Shown(car.BarUIBtn),
                                 Shown(car.BarUIUIBtn)};
    };
    // One row per toggle value. Row 0, for example, shows UI and UIBtn and hides BarUI, BarUIBtn
    // and BarUIUIBtn.
    const std::vector<std::vector<bool>> table{{false, true, true, false, false},
                                               {true, false, false, true, false},
                                               {true, true, false, false, true}};
    for (int toggle = 0; toggle < 3; ++toggle) {
        car.ToggleUI(toggle);
        EXPECT_EQ(layout(), table[toggle]) << "layout " << toggle;
        EXPECT_EQ(Prefs::GetInt("toggle_UI"), toggle);
    }
    // One past the last layout: the call is ignored, so both the stored value and the visible
    // layout stay at 2.
    car.ToggleUI(3);
    EXPECT_EQ(Prefs::GetInt("toggle_UI"), 2);
    EXPECT_EQ(layout(), table[2]);

    car.OffCustomIzation();
    EXPECT_EQ(layout(), std::vector<bool>(5, false));
    car.OnCustomIzation();
    EXPECT_EQ(layout(), table[2]);

    // Writes the bad value straight to Prefs, past the range check in ToggleUI. Hiding first
    // matters, since 3 matches no layout and the reload then leaves all five objects hidden.
    Prefs::SetInt("toggle_UI", 3);
    car.OffCustomIzation();
    car.OnCustomIzation();
    EXPECT_EQ(layout(), std::vector<bool>(5, false));
}

TEST_F(CustomizationSystemTest, PanelOpensOnTheShownCarAndTabsSwitchFamilies) {
    Prefs::SetString("last_car_selected", "Car 2");
    LoadGarage();
    parts.openButton->GetComponent<Button>()->Click();
    EXPECT_TRUE(parts.page->activeSelf());
    // activeInHierarchy also needs every parent to be active, so this covers the car's own
    // controls and the family tab together. The page opens on the paints of the second car.
    EXPECT_FALSE(look(0).CarSide.Sides[0].SelectionBtn->gameObject().activeInHierarchy());
    EXPECT_FALSE(look(1).CarSide.Sides[0].SelectionBtn->gameObject().activeInHierarchy());
    EXPECT_TRUE(look(1).CarPaint.Paints[0].SelectionBtn->gameObject().activeInHierarchy());

    parts.tabs[1]->GetComponent<Button>()->Click();  // SIDES
    EXPECT_TRUE(look(1).CarSide.Sides[0].SelectionBtn->gameObject().activeInHierarchy());
    EXPECT_FALSE(look(1).CarPaint.Paints[0].SelectionBtn->gameObject().activeInHierarchy());
    EXPECT_FALSE(look(0).CarSide.Sides[0].SelectionBtn->gameObject().activeInHierarchy());
}
}  // namespace
