/*
 * Builds the garage page on which a car's look is changed and ties it to one CustomizationSystem
 * per display car. The shared parts (page, view bar, toggles, sounds, tabs) come first; then each
 * car is dressed, its coordinator is pointed at those shared parts, and one item list per family
 * is filled, with the row and buy panel pointers written back into the coordinator's own item
 * records. Marks and prices are addressed by child index, so the order in which children are
 * created matters. At run time a tab switches the family for all cars at once, while opening the
 * page picks the car whose lists are visible.
 */
#include "content/garage/CustomizationPanel.h"

#include "content/audio/SoundBank.h"
#include "content/cars/CarLook.h"
#include "content/cars/CarParts.h"
#include "content/kit/UiBuilder.h"
#include "content/tuning/CustomizationTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Format.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/garage/customization/CustomizationSystem.h"

namespace {
using CustomizationTuning::Family;
const Color kPanel = Color::Hex(0x141c26, 0.9f);
const Color kRow = Color::Hex(0x26313f);
const Color kTab = Color::Hex(0x34404f);
const Color kTabChosen = Color::Hex(0x2f6d9e);
const Color kOwned = Color::Hex(0x3ccf5a);
const Color kPreview = Color::Hex(0xf2a33a);
constexpr float kRowHeight = 38.0f;
// Rows are 38 high and placed 42 apart, which leaves a gap of 4 between neighbours.
constexpr float kRowStep = 42.0f;

// "FREE" needs both costs to be zero. The money part is written in all other cases, so a cost of 0
// with 5 diamonds reads "$0 + 5 gems", and a cost of 500 with no diamonds reads "$500".
std::string PriceText(const CustomizationItem& item) {
    if (item.cost == 0 && item.diamonCost == 0) return "FREE";
    std::string text = "$" + Format::N0(item.cost);
    if (item.diamonCost > 0) text += " + " + Format::N0(item.diamonCost) + " gems";
    return text;
}

// The item's row: children 0 to 2 are its chosen, preview and owned marks, as the family expects.
Button& ItemRow(UiNode& list, const std::string& name, const CustomizationItem& item, int row) {
    UiNode node = list.Child(name);
    // Rows hang from the top edge of the list, so the offset grows downwards: row 0 sits at 0 and
    // row 3 at -126.
    node.At({0.5f, 1.0f}, {0, -row * kRowStep}, {416, kRowHeight}, {0.5f, 1.0f});
    Image& image = node.Box(kRow, 8.0f);
    Button& button = node.object().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(&image);
    // The three marks are created before the name and price so that they take the first indices; a
    // node added ahead of them would shift them. Chosen and Preview share the same strip on the
    // left edge and differ by colour, Owned sits on the right.
    node.Child("Chosen").At({0, 0.5f}, {0, 0}, {8, kRowHeight}, {0, 0.5f}).Box(kOwned, 3.0f);
    node.Child("Preview").At({0, 0.5f}, {0, 0}, {8, kRowHeight}, {0, 0.5f}).Box(kPreview, 3.0f);
    node.Child("Owned")
        .At({1, 0.5f}, {-12, 0}, {90, kRowHeight}, {1, 0.5f})
        .Label("OWNED", 15, kOwned, TextAnchor::MiddleRight, true);
    node.Child("Name")
        .At({0, 0.5f}, {20, 8}, {280, 22}, {0, 0.5f})
        .Label(name, 18, Color::white, TextAnchor::MiddleLeft, true);
    node.Child("Price")
        .At({0, 0.5f}, {20, -11}, {280, 16}, {0, 0.5f})
        .Label(PriceText(item), 13, Color::Hex(0xb7c2cf), TextAnchor::MiddleLeft);
    // A new row starts without marks. The name and price, at indices 3 and 4, stay visible.
    for (int i = 0; i < 3; ++i) node.object().GetChild(i)->SetActive(false);
    return button;
}

// Makes a button without a caption. ButtonWith would add its label as child 0, which has to stay
// free here for the price that the caller creates next.
Button& PlainButton(UiNode& node, Color color) {
    Image& image = node.Box(color, 12.0f);
    Button& button = node.object().AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(&image);
    return button;
}

// Child 0 buys for money (its child 0 the price); child 1 for money and diamonds (its children 0
// and 3 the prices).
GameObject& BuyPanel(UiNode& list, const std::string& name) {
    // The panel is a sibling of the rows, anchored to the bottom of the list. The buy panels of
    // one list all lie in the same place, so showing two at once would overlap them.
    UiNode panel = list.Child(name + " Buy");
    panel.At({0.5f, 0.0f}, {0, 10}, {400, 56}, {0.5f, 0.0f});
    UiNode money = panel.Child("Money");
    PlainButton(money.Fill(), Color::Hex(0x2f9e57));
    money.Child("Price")
        .At({0.5f, 0.5f}, {-50, 0}, {200, 56})
        .Label("$0", 24, Color::white, TextAnchor::MiddleCenter, true);
    money.Child("Buy")
        .At({0.5f, 0.5f}, {90, 0}, {80, 56})
        .Label("BUY", 22, Color::white, TextAnchor::MiddleCenter, true);
    // Fills the same area as the money button, so the two are alternatives. Creating Price, Buy,
    // Gem and Diamonds in this order is what puts the diamond price at index 3.
    UiNode both = panel.Child("Money And Diamonds");
    PlainButton(both.Fill(), Color::Hex(0x7d3c98));
    both.Child("Price")
        .At({0.5f, 0.5f}, {-110, 0}, {150, 56})
        .Label("$0", 22, Color::white, TextAnchor::MiddleCenter, true);
    both.Child("Buy")
        .At({0.5f, 0.5f}, {150, 0}, {70, 56})
        .Label("BUY", 20, Color::white, TextAnchor::MiddleCenter, true);
    both.Child("Gem").At({0.5f, 0.5f}, {70, 0}, {70, 56}).Label("gems", 16, Color::Hex(0x7fd4ff));
    both.Child("Diamonds")
        .At({0.5f, 0.5f}, {15, 0}, {60, 56})
        .Label("0", 22, Color::Hex(0x7fd4ff), TextAnchor::MiddleCenter, true);
    // Both alternatives and the panel itself start hidden; showing a price takes the panel and one
    // of its two buttons.
    money.Active(false);
    both.Active(false);
    panel.Active(false);
    return panel.object();
}

// A template because each family has its own item type. The items are taken by reference, so the
// button and panel pointers land in the coordinator's records and not in copies. The index in the
// vector is also the row number, and an empty vector gives an empty list.
template <class Item>
void AddItems(UiNode& list, std::vector<Item>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        item.SelectionBtn = &ItemRow(list, ItemName(item), item, static_cast<int>(i));
        item.BuyPanel = &BuyPanel(list, ItemName(item));
    }
}

// Maps a family to the vector of items that the coordinator keeps for it. There is no default
// case, so a new family needs its own line here; without one its tab would open an empty list.
void FillList(UiNode& list, Family family, CustomizationSystem& look) {
    switch (family) {
        case Family::Paint:
            return AddItems(list, look.CarPaint.Paints);
        case Family::Side:
            return AddItems(list, look.CarSide.Sides);
        case Family::FrontBumper:
            return AddItems(list, look.FCarBumper.Bumpers);
        case Family::RearBumper:
            return AddItems(list, look.RCarBumper.Bumpers);
        case Family::Spoiler:
            return AddItems(list, look.CarSpoiler.Spoilers);
        case Family::Wheels:
            return AddItems(list, look.CarWheels.Wheels);
        case Family::Plate:
            return AddItems(list, look.CarLicence.LicencePlates);
        case Family::Strip:
            return AddItems(list, look.StripPaint.Paints);
    }
}

// What the listeners need to know about one car: the car itself, the container of all its lists,
// and the lists in the order of kFamilies. That order matches the tabs, so one index serves both.
struct CarLists {
    Ref<GameObject> car;
    Ref<GameObject> container;
    std::vector<Ref<GameObject>> families;
};

// Switches the lists of hidden cars too, so the chosen tab still holds when another car is shown
// later. With chosen at 2, list 2 of each car is active and the others are off, and tab 2 alone
// gets the highlight colour.
void ShowFamily(const std::vector<CarLists>& cars, const std::vector<Ref<Image>>& tabs, size_t chosen) {
    for (const CarLists& lists : cars)
        for (size_t i = 0; i < lists.families.size(); ++i) lists.families[i]->SetActive(i == chosen);
    for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->color = i == chosen ? kTabChosen : kTab;
}

AudioSource& Sound(Scene& scene, Transform& parent, const char* name, const char* clip) {
    AudioSource& source = scene.Create(name, &parent).AddComponent<AudioSource>();
    source.clip = SoundBank::Get().Clip(clip);
    // Without this the clip could sound as soon as the scene starts, not when a button asks for
    // it.
    source.playOnAwake = false;
    return source;
}

// The toggles made here share one position and size, so they cover each other whenever more than
// one is active.
Button& Toggle(UiNode& page, const char* name, const char* label) {
    return page.Child(name)
        .At({0, 1}, {20, -90}, {200, 48}, {0, 1})
        .ButtonWith(label, Color::Hex(0x5b6673), 20);
}
}  // namespace

CustomizationPanelParts BuildCustomizationPanel(UiNode& hud, GameObject& mainScreen, GameObject& playButton,
                                                const std::vector<GameObject*>& cars, Money& money,
                                                Diamond& diamond) {
    Scene& scene = hud.object().scene();
    CustomizationPanelParts out;
    UiNode open = UiNode(mainScreen).Child("Customize").At({0, 0}, {30, 30}, {200, 64}, {0, 0});
    Button& openButton = open.ButtonWith("CUSTOMIZE", Color::Hex(0x9e5a2f), 26);
    out.openButton = &open.object();

    UiNode page = hud.Child("Customization").Fill();
    out.page = &page.object();
    page.Child("Title")
        .At({0.5f, 1.0f}, {0, -20}, {500, 60}, {0.5f, 1.0f})
        .Label("CUSTOMIZE", 40, Color::white, TextAnchor::MiddleCenter, true);
    UiNode items = page.Child("Items Panel").At({1, 0.5f}, {-16, -20}, {440, 560}, {1, 0.5f});
    items.Box(kPanel, 18.0f);
    UiNode bar = page.Child("View Bar").At({0.5f, 0.0f}, {0, 24}, {460, 70}, {0.5f, 0.0f});
    bar.Box(kPanel, 18.0f);
    bar.Child("Hint")
        .At({0, 0.5f}, {20, 0}, {220, 60}, {0, 0.5f})
        .Label("Rows preview on the car; buy to keep", 16, Color::Hex(0xb7c2cf), TextAnchor::MiddleLeft);
    Button& reset = bar.Child("Reset")
                        .At({1, 0.5f}, {-12, 0}, {190, 52}, {1, 0.5f})
                        .ButtonWith("RESET LOOK", Color::Hex(0x5b6673), 22);
    Button& panelOnly = Toggle(page, "Hide Panel", "HIDE PANEL");
    Button& tabsAndBar = Toggle(page, "Show Bar", "SHOW ALL");
    Button& barAndPanel = Toggle(page, "Panel Only", "PANEL ONLY");
    Button& back = page.Child("Back")
                       .At({0, 0}, {30, 30}, {160, 64}, {0, 0})
                       .ButtonWith("BACK", Color::Hex(0x5b6673), 28);
    // One pair of sound sources serves the coordinators of all cars.
    GameObject& sounds = scene.Create("Customization Sounds", page.transform());
    AudioSource& click = Sound(scene, sounds.transform(), "Click", Sounds::kClick);
    AudioSource& cash = Sound(scene, sounds.transform(), "Cash", Sounds::kCashRegister);

    std::vector<Ref<Image>> tabImages;
    const int familyCount = static_cast<int>(std::size(CustomizationTuning::kFamilies));
    for (int i = 0; i < familyCount; ++i) {
        UiNode tab = items.Child(CustomizationTuning::Title(CustomizationTuning::kFamilies[i]));
        // Four tabs to a line, 104 apart across and 44 down. Tab 5 is column 1 of the second line,
        // so it sits at x 116 and y -56.
        tab.At({0, 1}, {12.0f + (i % 4) * 104.0f, -12.0f - (i / 4) * 44.0f}, {98, 38}, {0, 1});
        tab.ButtonWith(CustomizationTuning::Title(CustomizationTuning::kFamilies[i]), kTab, 16);
        // The image is kept next to the tab itself because ShowFamily recolours it on each switch.
        tabImages.push_back(tab.object().GetComponent<Image>());
        out.tabs.push_back(&tab.object());
    }

    std::vector<CarLists> lists;
    for (size_t c = 0; c < cars.size(); ++c) {
        GameObject& car = *cars[c];
        // Cars and tuning entries are paired by index, so the list passed in must follow the order
        // of CarsTuning::Cars() and must not be longer.
        const CarTuning& tuning = CarsTuning::Cars()[c];
        CarParts::Dress(scene, car, tuning);
        CustomizationSystem& look = AddCarLook(scene, car, tuning);
        look.MainMenu = true;
        look.money = &money;
        look.diamond = &diamond;
        look.BtnSound = &click;
        look.CashSound = &cash;
        look.PlayButton = &playButton;
        // Panel, bar and toggles are the same objects for each coordinator; what differs from car
        // to car is the item lists.
        look.UI = &items.object();
        look.BarUI = &bar.object();
        look.UIBtn = &panelOnly.gameObject();
        look.BarUIBtn = &tabsAndBar.gameObject();
        look.BarUIUIBtn = &barAndPanel.gameObject();
        // RESET LOOK gets no listener in this function, and BACK gets one that only changes
        // screens and calls the first coordinator. Each car's own reaction to the two buttons
        // depends on this list.
        look.forceLoadBtns = {&back, &reset};
        UiNode container =
            items.Child(car.name + " Items").At({0.5f, 0.0f}, {0, 10}, {420, 450}, {0.5f, 0.0f});
        CarLists carLists{&car, &container.object(), {}};
        for (Family family : CustomizationTuning::kFamilies) {
            UiNode list = container.Child(CustomizationTuning::Title(family)).Fill();
            FillList(list, family, look);
            // Only a car whose strip paint is flagged as roofTop gets the note. It starts at 76,
            // clear of the buy panel below it, which reaches from 10 to 66.
            if (family == Family::Strip && look.StripPaint.roofTop)
                look.StripPaint.RooftopWarning =
                    &list.Child("Roof Note")
                         .At({0.5f, 0.0f}, {0, 76}, {400, 30}, {0.5f, 0.0f})
                         .Label("Colours the roof; add a spoiler to finish the look", 15, kPreview)
                         .gameObject();
            carLists.families.push_back(&list.object());
        }
        lists.push_back(carLists);
        out.looks.push_back(&look);
    }
    // The listener copies the lists and tab images, so it can outlive this function, but it also
    // has to be added after the loop above has filled them. The index is captured by value, giving
    // each tab its own.
    for (int i = 0; i < familyCount; ++i)
        out.tabs[i]->GetComponent<Button>()->onClick.AddListener(
            [lists, tabImages, i] { ShowFamily(lists, tabImages, static_cast<size_t>(i)); });
    // Brings lists and tab colours into step before the first click; until here all the family
    // lists are active on top of each other.
    ShowFamily(lists, tabImages, 0);

    // The toggles, the open button and BACK talk to the first car's coordinator, whichever car is
    // shown, since the panel and bar are common to all. With no cars the reference is empty and
    // the handlers skip the call.
    Ref<CustomizationSystem> first(out.looks.empty() ? nullptr : out.looks.front());
    panelOnly.onClick.AddListener([first] {
        if (first) first->ToggleUI(1);
    });
    tabsAndBar.onClick.AddListener([first] {
        if (first) first->ToggleUI(2);
    });
    barAndPanel.onClick.AddListener([first] {
        if (first) first->ToggleUI(0);
    });
    Ref<GameObject> pageObject(&page.object()), main(&mainScreen);
    // The active car is read at the moment of the click, because the turntable may have changed
    // since the page was built. The page is switched on before the coordinator is told that
    // customizing has begun.
    openButton.onClick.AddListener([pageObject, main, lists, first] {
        main->SetActive(false);
        pageObject->SetActive(true);
        for (const CarLists& carLists : lists) carLists.container->SetActive(carLists.car->activeSelf());
        if (first) first->OnCustomIzation();
    });
    // The mirror of opening: the coordinator is told first, while the page is still active, and
    // then the screens are swapped.
    back.onClick.AddListener([pageObject, main, first] {
        if (first) first->OffCustomIzation();
        pageObject->SetActive(false);
        main->SetActive(true);
    });
    page.Active(false);
    return out;
}
