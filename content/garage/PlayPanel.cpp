/*
 * Builds the garage's car screen, gift corner and advert notice, and connects them to one
 * PlayPanelManager. The manager gets its tuning, wallets and advert manager first, because the car
 * pages read its purchase records while they are being made. Each page then adds its sliders to
 * the manager's display slots and sends its clicks back as a car name, which is the key for
 * paging, buying and driving. The widgets start with placeholder values; this code lays them out
 * and leaves filling in levels and prices to the manager.
 */
#include "content/garage/PlayPanel.h"

#include <string>

#include "content/hud/RewardPanels.h"
#include "content/kit/UiBuilder.h"
#include "content/tuning/MenuTuning.h"
#include "content/tuning/PlayPanelTuning.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InteractableLink.h"
#include "engine/ui/Slider.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/garage/customization/CustomizationSystem.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/menus/AdManager.h"
#include "game/menus/PlayPanelManager.h"
#include "game/run/GameManager.h"

namespace {
const Color kCard = Color::Hex(0x141c26, 0.92f);
const Color kBarTrack = Color::Hex(0x0d1218);
const Color kBarFill = Color::Hex(0x4fb3ff);
const Color kGo = Color::Hex(0x2f9e57);
const Color kStep = Color::Hex(0x5b6673);
// Dark, so the label reads in the price colours (white, or red when short).
const Color kBuy = Color::Hex(0x27323f);
const Color kCars = Color::Hex(0x2f6d9e);
const Color kMoneyIcon = Color::Hex(0x7ee08a);
const Color kGemIcon = Color::Hex(0x7fd4ff);
const Color kGift = Color::Hex(0xc0392b);

// One labelled bar that only displays. Rows start 96 below the top of the card and are 52 apart,
// so row 3 sits at -252.
Slider& StatRow(UiNode& card, int row, const char* name) {
    UiNode line = card.Child(name).At({0.5f, 1.0f}, {0, -96.0f - row * 52.0f}, {380, 48}, {0.5f, 1.0f});
    line.Child("Name")
        .At({0, 0.5f}, {0, 0}, {130, 40}, {0, 0.5f})
        .Label(name, 24, Color::white, TextAnchor::MiddleLeft, true);
    UiNode bar = line.Child("Bar").At({1, 0.5f}, {0, 0}, {240, 20}, {1, 0.5f});
    bar.Box(kBarTrack, 6.0f);
    UiNode fillNode = bar.Child("Fill").Fill();
    Image& fill = fillNode.Box(kBarFill, 6.0f);
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    Slider& slider = bar.object().AddComponent<Slider>();
    // The bar's scale is the upgrade level itself, so a full bar means the top level.
    slider.maxValue = static_cast<float>(UpgradeTrack::kTopLevel);
    // The slider is a gauge: the player must not be able to drag it.
    slider.interactable = false;
    slider.fillImage = &fill;
    return slider;
}

// Child 0 the buy button (its child 0 the label); child 1 the price holder, whose row holds the
// money icon, money price, "+", gem icon and diamond price at children 0 to 4.
void BuyPanel(UiNode& page, PlayPanelManager& manager, CarBuySystem& record) {
    UiNode lock = page.Child("Locked").At({0.5f, 0.0f}, {0, 20}, {420, 170}, {0.5f, 0.0f});
    // Opaque: the DRIVE button under it must not show through.
    lock.Box(Color::Hex(0x0c1118), 18.0f);
    Button& buy =
        lock.Child("Buy").At({0.5f, 0.0f}, {0, 16}, {260, 70}, {0.5f, 0.0f}).ButtonWith("BUY", kBuy, 32);
    // Both price texts start empty. The holder and the lock panel are separate objects in the
    // record, so the prices can be hidden apart from the buy button.
    UiNode holder = lock.Child("Price").At({0.5f, 1.0f}, {0, -12}, {400, 60}, {0.5f, 1.0f});
    UiNode row = holder.Child("Row").Fill();
    row.Child("Cash").At({0, 0.5f}, {10, 0}, {30, 30}, {0, 0.5f}).Box(kMoneyIcon, 6.0f);
    row.Child("Money")
        .At({0, 0.5f}, {48, 0}, {160, 50}, {0, 0.5f})
        .Label("", 30, Color::white, TextAnchor::MiddleLeft, true);
    row.Child("Plus").At({0, 0.5f}, {210, 0}, {30, 50}, {0, 0.5f}).Label("+", 30);
    row.Child("Gem").At({0, 0.5f}, {250, 0}, {30, 30}, {0, 0.5f}).Box(kGemIcon, 6.0f);
    row.Child("Diamonds")
        .At({0, 0.5f}, {288, 0}, {100, 50}, {0, 0.5f})
        .Label("", 30, Color::white, TextAnchor::MiddleLeft, true);
    record.NormelLockedPanel = &lock.object();
    record.M_and_Gem = &holder.object();
    Ref<PlayPanelManager> m(&manager);
    // The listener keeps its own copy of the name instead of a reference to the record, so it
    // doesn't matter if the record is moved later.
    buy.onClick.AddListener([m, name = record.name] { m->BuyCar(name); });
}

// A car's page on the left of the car screen, so the turntable stays in view.
GameObject& CarPage(UiNode& screen, PlayPanelManager& manager, const PlayPanelScene& parts, size_t index,
                    InteractableLink& drives) {
    // The car object's name is the key used below for the page, for OnPlay and for finding the
    // purchase record, so it has to match the names in the manager's tables exactly.
    const std::string name = parts.cars[index]->name;
    // The next car, wrapping at the end. With two cars index 0 gives 1 and index 1 gives 0, so
    // previous and next have the same target and both arrows use it. A single car would lead to
    // itself.
    const std::string other = parts.cars[(index + 1) % parts.cars.size()]->name;
    UiNode page = screen.Child(name).Fill();
    UiNode card = page.Child("Card").At({0, 0.5f}, {30, -20}, {440, 560}, {0, 0.5f});
    card.Box(kCard, 24.0f);
    card.Child("Title")
        .At({0.5f, 1.0f}, {0, -24}, {400, 60}, {0.5f, 1.0f})
        .Label(name, 44, Color::white, TextAnchor::MiddleCenter, true);
    CarDisplaySlot slot;
    slot.speedSlider = &StatRow(card, 0, "ENGINE");
    slot.gearboxSlider = &StatRow(card, 1, "GEARBOX");
    slot.boostSlider = &StatRow(card, 2, "BOOST");
    slot.moneySlider = &StatRow(card, 3, "EARNING");
    // Either list may be shorter than the car list; the slot then keeps its default for that
    // script.
    if (index < parts.upgrades.size()) slot.carUpgradeScript = parts.upgrades[index];
    if (index < parts.looks.size()) slot.carCustomizationScript = parts.looks[index];
    // Slots are added in the order in which the pages are built, which is the order of the cars.
    manager.CarDisplaySlot.push_back(slot);

    Ref<PlayPanelManager> m(&manager);
    Button& previous =
        card.Child("Previous").At({0, 0}, {20, 190}, {120, 64}, {0, 0}).ButtonWith("<", kStep, 36);
    Button& next = card.Child("Next").At({1, 0}, {-20, 190}, {120, 64}, {1, 0}).ButtonWith(">", kStep, 36);
    for (Button* b : {&previous, &next}) b->onClick.AddListener([m, other] { m->TurnOnCarPanel(other); });
    Button& drive =
        card.Child("Drive").At({0.5f, 0}, {0, 40}, {300, 90}, {0.5f, 0}).ButtonWith("DRIVE", kGo, 40);
    Ref<GameObject> levels(parts.levelSelect), carScreen(&screen.object());
    // OnPlay returns nothing that is used here, so the stored selection tells whether the car was
    // accepted. If it names another car, the click ends there and the car screen stays open.
    drive.onClick.AddListener([m, name, levels, carScreen] {
        m->OnPlay(name);
        if (Prefs::GetString("last_car_selected", "") != name) return;
        carScreen->SetActive(false);
        levels->SetActive(true);
    });
    // DRIVE is tied to the same source as the other pages' DRIVE buttons, the main screen's PLAY.
    drives.followers.emplace_back(&drive);
    // Only a car with a purchase record gets a buy panel. It is created after DRIVE so that it
    // lies on top: the panel covers 20 to 190 from the card's bottom and DRIVE 40 to 130, while
    // the arrows begin at 190 and stay usable.
    for (CarBuySystem& record : manager.CarBuySystem)
        if (record.name == name) BuyPanel(card, manager, record);
    return page.object();
}

// Lays out the offer and hands its parts to the manager's own GiftManager, taken by reference. The
// pop-up is hidden at first, and so is the second button inside it, so opening the pop-up shows
// the first advert's button.
void GiftCorner(UiNode& mainScreen, PlayPanelManager& manager) {
    GiftManager& gift = manager.GiftManager;
    UiNode corner = mainScreen.Child("Gift").At({1, 0.5f}, {-30, 60}, {320, 230}, {1, 0.5f});
    UiNode popUp = corner.Child("Gift PopUp").Fill();
    popUp.Box(kCard, 22.0f);
    popUp.Child("Title")
        .At({0.5f, 1}, {0, -14}, {300, 50}, {0.5f, 1})
        .Label("FREE GIFT", 36, Color::Hex(0xf5c518), TextAnchor::MiddleCenter, true);
    popUp.Child("Text")
        .At({0.5f, 1}, {0, -66}, {290, 60}, {0.5f, 1})
        .Label("Money or diamonds for two adverts", 22);
    Ref<PlayPanelManager> m(&manager);
    UiNode first = popUp.Child("Collect 2x").At({0.5f, 0}, {0, 20}, {260, 70}, {0.5f, 0});
    first.ButtonWith("WATCH AD 1/2", kGift, 28).onClick.AddListener([m] { m->OnGift2xAd(); });
    // Takes exactly the place of the first button, so only one of the two should be active at a
    // time.
    UiNode second = popUp.Child("Collect 1x").At({0.5f, 0}, {0, 20}, {260, 70}, {0.5f, 0});
    second.ButtonWith("WATCH AD 2/2", kGift, 28).onClick.AddListener([m] { m->OnGift1xAd(); });
    second.Active(false);
    popUp.Active(false);
    gift.mainGiftUI = &corner.object();
    gift.GiftUI = &popUp.object();
    gift.CollectGift2xBtn = &first.object();
    gift.CollectGift1xBtn = &second.object();
    // The timer hangs on the main screen and not on the gift corner, so hiding the corner leaves
    // the timer visible.
    gift.timerTxt = &mainScreen.Child("Gift Timer")
                         .At({1, 0.5f}, {-30, -80}, {320, 36}, {1, 0.5f})
                         .Label("", 22, Color::Hex(0xc8d0da), TextAnchor::MiddleRight);
}

// The notice belongs to the hud and not to one of the screens, so it can be shown whichever screen
// is open. It starts hidden, and OK hides it again.
GameObject& NoAdvertNotice(UiNode& hud) {
    UiNode notice = hud.Child("No Ad Loaded").At({0.5f, 0.5f}, {0, 0}, {560, 220});
    notice.Box(kCard, 24.0f);
    notice.Child("Text")
        .At({0.5f, 1}, {0, -30}, {500, 80}, {0.5f, 1})
        .Label("No advert is ready. Try again soon.", 28);
    Button& ok = notice.Child("OK").At({0.5f, 0}, {0, 24}, {200, 70}, {0.5f, 0}).ButtonWith("OK", kStep, 30);
    Ref<GameObject> self(&notice.object());
    ok.onClick.AddListener([self] { self->SetActive(false); });
    notice.Active(false);
    return notice.object();
}
}  // namespace

// The main screen must be set, because the scene is taken from it, and the car pointers must be
// valid, because their names are read. The supervisor may be null.
PlayPanelManager& BuildPlayPanel(UiNode& hud, const PlayPanelScene& parts) {
    Scene& scene = parts.mainScreen->scene();
    GameObject& object = scene.Create("Play Panel");
    PlayPanelManager& manager = object.AddComponent<PlayPanelManager>();
    // Has to run before the pages are built: CarPage searches the manager's purchase records, and
    // nothing else here fills them.
    PlayPanelTuning::Apply(manager);
    manager.money = parts.money;
    manager.diamond = parts.diamond;
    manager.Default = MenuTuning::kPriceAffordable;
    manager.Shortage = MenuTuning::kPriceShortage;
    AdManager& adverts = object.AddComponent<AdManager>();
    adverts.mainMenu = true;
    adverts.NoAdLoadedUI = &NoAdvertNotice(hud);
    manager.AdManager = &adverts;

    UiNode main(*parts.mainScreen);
    UiNode carScreen = hud.Child("Car Screen").Fill();
    manager.MainCanvas = parts.mainScreen;
    manager.CarCanvas = &carScreen.object();
    InteractableLink& drives = object.AddComponent<InteractableLink>();
    drives.source = parts.play;
    // Cars and pages are added in pairs, so the same index in both lists means the same car.
    for (size_t i = 0; i < parts.cars.size(); ++i) {
        manager.Cars.emplace_back(parts.cars[i]);
        manager.CarsUI.emplace_back(&CarPage(carScreen, manager, parts, i, drives));
    }
    Ref<PlayPanelManager> m(&manager);
    carScreen.Child("Back")
        .At({1, 0}, {-30, 30}, {160, 64}, {1, 0})
        .ButtonWith("BACK", kStep, 28)
        .onClick.AddListener([m] { m->TurnOffCarPanel(); });
    carScreen.Active(false);

    // The click can come long after the caller's parts are gone, so the listener gets its own list
    // of references.
    std::vector<Ref<GameObject>> cars(parts.cars.begin(), parts.cars.end());
    main.Child("Cars")
        .At({1, 0}, {-40, 150}, {300, 64}, {1, 0})
        .ButtonWith("CARS", kCars, 30)
        .onClick.AddListener([m, cars] {
            // Opens the page of the car that is on the turntable now. If no car is active the
            // button does nothing.
            for (const Ref<GameObject>& car : cars)
                if (car && car->activeSelf()) return m->TurnOnCarPanel(car->name);
        });
    GiftCorner(main, manager);
    // Without a supervisor there is no received panel, and the gift manager is left without a game
    // manager.
    if (parts.supervisor) {
        parts.supervisor->RecivedSystem = BuildReceivedPanel(scene).recived;
        manager.GiftManager.gameManager = parts.supervisor;
    }
    return manager;
}
