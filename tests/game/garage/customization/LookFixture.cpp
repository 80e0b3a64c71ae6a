/*
 * Builds the two scenes that the look tests run in and imitates a player's clicks on the
 * customization page. Each load replaces the contents of parts, so look() follows the latest
 * scene. Click and the price helpers need the page and its tabs, which only the garage load
 * builds.
 */
#include "LookFixture.h"

#include "content/Layers.h"
#include "content/cars/CarLook.h"
#include "content/cars/CarModel.h"
#include "content/kit/UiBuilder.h"
#include "content/scenes/GarageShowroom.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/CarSystem.h"
#include "game/garage/customization/CustomizationSystem.h"

void LookFixture::LoadGarage(int moneyAmount, int diamonds) {
    // Stored before the scene is built, so the wallets find these balances when they start.
    Prefs::SetInt("_money_amount_t1", moneyAmount);
    Prefs::SetInt("_diamond_amount_t1", diamonds);
    Load([this](Scene& scene) {
        RegisterLayers();
        const std::vector<GameObject*> cars = BuildShowroom(scene);
        UiNode hud = MakeCanvas(scene, "UI");
        UiNode main = hud.Child("Main Screen").Fill();
        play = &main.Child("Play").ButtonWith("PLAY", Color::green).gameObject();
        GameObject& wallets = scene.Create("Wallets");
        money = &wallets.AddComponent<Money>();
        diamond = &wallets.AddComponent<Diamond>();
        // Comes last because the panel is wired to the cars, the PLAY button and both wallets made
        // above.
        parts = BuildCustomizationPanel(hud, main.object(), *play, cars, *money, *diamond);
    });
    Step();
}

void LookFixture::LoadLevel() {
    // Without this reset the new looks would be appended after the garage's, and look(0) would
    // still return a garage car.
    parts = {};
    levelCars.clear();
    Load([this](Scene& scene) {
        RegisterLayers();
        GameObject& front = scene.Create("Car Front");
        for (const CarTuning& tuning : CarsTuning::Cars()) {
            CarSystem& car = BuildCar(scene, front.transform(), tuning);
            parts.looks.push_back(&AddCarLook(scene, car.gameObject(), tuning));
            levelCars.push_back(&car.gameObject());
        }
    });
    Step();
}

GameObject& LookFixture::levelCar(int car) const {
    return *levelCars.at(car);
}

// As a player would: open the page and the button's family tab first.
void LookFixture::Click(const Ref<Button>& button) {
    if (!parts.page->activeSelf()) parts.openButton->GetComponent<Button>()->Click();
    // Walks from the button up through its parents; a tab is pressed when it shares its name with
    // a parent that is hidden.
    for (const GameObject* up = &button->gameObject(); up; up = up->parentObject())
        for (GameObject* tab : parts.tabs)
            if (tab->name == up->name && !up->activeSelf()) tab->GetComponent<Button>()->Click();
    button->Click();
}

std::string LookFixture::PriceText(const CustomizationItem& item, int child) {
    GameObject* layout = item.BuyPanel->GetChild(item.diamonCost != 0 ? 1 : 0);
    return layout->GetChild(child)->GetComponent<Text>()->text;
}
