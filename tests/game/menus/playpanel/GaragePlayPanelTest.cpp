// The play panel in the real garage: the slots ready the hidden car's coordinators, the car
// screen's buttons browse, buy the coupe and choose the car, and DRIVE leads to the level select.
#include <memory>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/scenes/GarageScene.h"
#include "content/tuning/PlayPanelTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/garage/customization/CustomizationSystem.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/menus/PlayPanelManager.h"
#include "support/WorldFixture.h"

namespace {
// Runs the registered game content with most of its systems, so the paths used below are those of
// the real garage's objects.
class GaragePlayPanelTest : public WorldFixture {
protected:
    GaragePlayPanelTest() {
        Prefs::UseMemory();
        // The registry is global, so it is emptied before the content is registered; the scenes
        // must be known before OpenGarage can load one.
        SceneManager::ClearRegistry();
        RegisterContent();
        InstallSystems(world,
                       {.promoCards = false, .advertPresenter = false, .net = false, .notifications = false});
    }

    void OpenGarage() {
        ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
        Step();
        // Looked up on every visit, because a second load replaces the scene and the panel with
        // it.
        panel = GameObject::Find("Play Panel")->GetComponent<PlayPanelManager>();
    }
    // Presses the button through its own Click, so the wiring made by the scene is tested along
    // with the panel.
    static void Click(const char* path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Button>()->Click();
    }
    // Asks for the whole chain of parents, so a button under a hidden screen counts as inactive,
    // and so does a path that finds no object.
    static bool Active(const char* path) {
        GameObject* object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }

    PlayPanelManager* panel = nullptr;
};

TEST_F(GaragePlayPanelTest, TheSlotsStartTheHiddenCarsCoordinatorsOnce) {
    OpenGarage();
    ASSERT_EQ(panel->CarDisplaySlot.size(), 2u);
    const CarDisplaySlot& coupe = panel->CarDisplaySlot[1];
    // The coupe's object is off, so its coordinators cannot rely on their own start; the checks
    // below show that they were called all the same.
    EXPECT_FALSE(panel->Cars[1]->activeSelf());
    EXPECT_TRUE(coupe.carUpgradeScript->haveCalled);
    EXPECT_TRUE(coupe.carCustomizationScript->haveCalled);
    EXPECT_EQ(coupe.speedSlider->value(), 1.0f);
}

TEST_F(GaragePlayPanelTest, BrowsingShowsTheCoupeForSaleAndDriveOpensTheLevelSelect) {
    OpenGarage();
    Click("Garage UI/Main Screen/Cars");
    EXPECT_TRUE(Active("Garage UI/Car Screen/Car 1"));
    EXPECT_FALSE(Active("Garage UI/Main Screen"));
    Click("Garage UI/Car Screen/Car 1/Card/Next");
    EXPECT_TRUE(Active("Garage UI/Car Screen/Car 2/Card/Locked"));
    EXPECT_TRUE(panel->Cars[1]->activeSelf());
    // The first car is not for sale and has no purchase record, so record 0 belongs to the car at
    // index 1.
    EXPECT_EQ(panel->CarBuySystem[0].MoneyTxt->text, "$" + Format::N0(PlayPanelTuning::kSecondCarMoney));
    // Refused for a car still for sale: no choice is stored, and the screen stays open so that
    // Previous can be used next.
    Click("Garage UI/Car Screen/Car 2/Card/Drive");
    EXPECT_FALSE(Prefs::HasKey("last_car_selected")) << "the coupe is still for sale";
    Click("Garage UI/Car Screen/Car 2/Card/Previous");
    Click("Garage UI/Car Screen/Car 1/Card/Drive");
    EXPECT_EQ(Prefs::GetString("last_car_selected"), "Car 1");
    EXPECT_TRUE(Active("Garage UI/Level Select"));
}

TEST_F(GaragePlayPanelTest, TheBoughtCoupeCanBeDrivenAndStaysBoughtOnTheNextVisit) {
    // The balances equal the prices exactly, so the purchase must succeed and leave 0 of each.
    Prefs::SetInt("_money_amount_t1", PlayPanelTuning::kSecondCarMoney);
    Prefs::SetInt("_diamond_amount_t1", PlayPanelTuning::kSecondCarDiamonds);
    OpenGarage();
    panel->TurnOnCarPanel("Car 2");
    Click("Garage UI/Car Screen/Car 2/Card/Locked/Buy");
    Step();
    EXPECT_FALSE(Active("Garage UI/Car Screen/Car 2/Card/Locked"));
    EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 0);
    EXPECT_EQ(Prefs::GetInt("_diamond_amount_t1"), 0);
    Click("Garage UI/Car Screen/Car 2/Card/Drive");
    EXPECT_EQ(Prefs::GetString("last_car_selected"), "Car 2");

    // A second visit builds everything anew from the same store: the stored choice puts the coupe
    // on display, and its stored purchase keeps the lock panel down.
    OpenGarage();
    EXPECT_TRUE(panel->Cars[1]->activeSelf());
    EXPECT_FALSE(panel->Cars[0]->activeSelf());
    EXPECT_FALSE(panel->CarBuySystem[0].NormelLockedPanel->activeSelf());
}
}  // namespace
