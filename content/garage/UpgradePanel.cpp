/*
 * Builds the upgrade page of each garage car, with four upgrade rows and a repair row, and the
 * online clock the cars share. For each car a CarUpgradeSystem is created under the car object,
 * tuned, and given pointers to the widgets of its page; it is also registered with the clock. One
 * diamond pop-up serves all cars, so it is built after the pages and handed out in a second pass.
 * The rows show little until the coordinators fill them: texts are empty, skip buttons are hidden
 * and a loading cover lies over each row.
 */
#include "content/garage/UpgradePanel.h"

#include <string>

#include "content/audio/SoundBank.h"
#include "content/kit/UiBuilder.h"
#include "content/tuning/CarsTuning.h"
#include "content/tuning/UpgradesTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/OnlineManager.h"

namespace {
const Color kPage = Color::Hex(0x141c26, 0.94f);
const Color kRow = Color::Hex(0x222d3b);
const Color kBarTrack = Color::Hex(0x0d1218);
const Color kBarFade = Color::Hex(0x3d5a78);
const Color kBarLevel = Color::Hex(0x4fb3ff);
const Color kButton = Color::Hex(0x2f9e57);
const Color kStep = Color::Hex(0x5b6673);
const Color kGem = Color::Hex(0x2f6d9e);
const Color kCover = Color::Hex(0x0b1016, 0.9f);
constexpr float kRowWidth = 1240.0f;
constexpr float kRowHeight = 92.0f;
constexpr float kRowGap = 10.0f;

// A display-only gauge: the node's own image is the part that fills, and the caller supplies the
// track behind it. Dragging and raycasts are off, so it takes no clicks.
Slider& Bar(UiNode node, Color fill, float max) {
    Image& image = node.Box(fill, 6.0f);
    image.fillMethod = FillMethod::Horizontal;
    image.raycastTarget = false;
    Slider& slider = node.object().AddComponent<Slider>();
    slider.maxValue = max;
    slider.interactable = false;
    slider.fillImage = &image;
    return slider;
}

Text& Caption(UiNode node, std::string text, float size, TextAnchor alignment = TextAnchor::MiddleLeft) {
    return node.Label(std::move(text), size, Color::white, alignment);
}

// Rows are 92 high with a gap of 10, so each starts 102 below the last: index 0 at -100 and index
// 4, the repair row, at -508.
UiNode Row(UiNode& page, int index, const char* name) {
    UiNode row = page.Child(name).At({0.5f, 1.0f}, {0, -100 - index * (kRowHeight + kRowGap)},
                                     {kRowWidth, kRowHeight}, {0.5f, 1.0f});
    row.Box(kRow, 12.0f);
    // Sized so that the longest name ("GEARBOX") keeps clear of the row's first button.
    Caption(row.Child("Name").At({0, 0.5f}, {16, 0}, {140, 40}, {0, 0.5f}), name, 24).bold = true;
    return row;
}

// The skip button of a row, which starts hidden. The price is handed back through the reference
// parameter, because the rows keep button and text in separate fields.
Button& GemButton(UiNode row, float x, Ref<Text>& price) {
    UiNode node = row.Child("Gem").At({0, 0.5f}, {x, 0}, {100, 64}, {0, 0.5f});
    Button& button = node.ButtonWith("---", kGem, 26);
    // ButtonWith puts its label at child 0. That label becomes the price text, and "---" stands
    // there until a price is written.
    price = node.object().GetChild(0)->GetComponent<Text>();
    // Below the caption, not under it.
    price->alignment = TextAnchor::LowerCenter;
    Caption(node.Child("Skip").At({0.5f, 1.0f}, {0, -2}, {100, 20}, {0.5f, 1.0f}), "SKIP", 14,
            TextAnchor::MiddleCenter);
    node.Active(false);
    return button;
}

constexpr const char* kOfflineText = "Offline: upgrades and repairs finish when the time service answers";

// Hidden until the online clock fails with a job waiting.
GameObject& OfflineNote(UiNode parent, Vector2 anchor, Vector2 offset) {
    // The anchor also serves as the pivot, so the offset is measured from the matching edge or
    // corner: {0.5, 0} with {0, 36} puts the note's lower edge 36 above the bottom centre.
    UiNode note = parent.Child("Offline Note").At(anchor, offset, {760, 40}, anchor);
    note.Box(Color(0.0f, 0.0f, 0.0f, 0.6f), 10.0f);
    note.Child("Text").Fill().Label(kOfflineText, 22, Color::Hex(0xffc857), TextAnchor::MiddleCenter);
    note.Active(false);
    return note.object();
}

// Starts visible, unlike the other overlays here, so a row stays covered until its coordinator
// removes the cover. It has to be the last child made in a row, or later widgets would lie on top
// of it.
GameObject& Cover(UiNode row) {
    UiNode cover = row.Child("Loading").Fill();
    cover.Box(kCover, 12.0f);
    Caption(cover.Child("Text").Fill(), "Connecting to the time service...", 24, TextAnchor::MiddleCenter);
    return cover.object();
}

// Fills in the widget pointers of one track. The track is a member of the coordinator, taken by
// reference, so the same layout serves all four upgrades. Columns run from left to right by fixed
// x offsets; a wider column means moving those after it.
void TrackRow(UiNode& page, int index, const char* name, UpgradeTrack& track) {
    UiNode row = Row(page, index, name);
    track.lvCountTxt = &Caption(row.Child("Level").At({0, 0.5f}, {16, -28}, {140, 28}, {0, 0.5f}), "1", 20);
    track.MinazBtn =
        &row.Child("Minus").At({0, 0.5f}, {160, 0}, {48, 48}, {0, 0.5f}).ButtonWith("-", kStep, 30);
    UiNode bar = row.Child("Bar").At({0, 0.5f}, {214, 0}, {170, 22}, {0, 0.5f});
    bar.Box(kBarTrack, 6.0f);
    // Two bars of the same scale lie on one track, the dim one created first and so underneath.
    // With Reached at 3 and Selected at 2, the bright bar covers two levels and the dim one shows
    // through for the third.
    track.FadeSlider = &Bar(bar.Child("Reached").Fill(), kBarFade, UpgradeTrack::kTopLevel);
    track.LvDisplaySlider = &Bar(bar.Child("Selected").Fill(), kBarLevel, UpgradeTrack::kTopLevel);
    track.PlasBtn =
        &row.Child("Plus").At({0, 0.5f}, {390, 0}, {48, 48}, {0, 0.5f}).ButtonWith("+", kStep, 30);
    track.powerTxt = &Caption(row.Child("Power").At({0, 0.5f}, {450, 0}, {160, 40}, {0, 0.5f}), "", 20);
    track.upgradeQuoteTxt =
        &Caption(row.Child("Quote").At({0, 0.5f}, {616, 18}, {180, 30}, {0, 0.5f}), "", 20);
    track.upgradeCostTxt =
        &Caption(row.Child("Cost").At({0, 0.5f}, {616, -18}, {180, 30}, {0, 0.5f}), "", 22);
    track.upgradeTimeTxt = &Caption(row.Child("Time").At({0, 0.5f}, {800, 0}, {196, 40}, {0, 0.5f}), "", 18);
    UiNode upgrade = row.Child("Upgrade").At({0, 0.5f}, {1002, 0}, {124, 64}, {0, 0.5f});
    track.UpgradeBtn = &upgrade.ButtonWith("Upgrade", kButton, 18);
    // A child of the upgrade button that fills it, so it hides the caption when shown and
    // disappears together with the button.
    UiNode maxed = upgrade.Child("Maxed").Fill();
    maxed.Box(kRow, 12.0f);
    Caption(maxed.Child("Text").Fill(), "MAX", 26, TextAnchor::MiddleCenter).bold = true;
    maxed.Active(false);
    track.Maxed = &maxed.object();
    // The last column: the upgrade button ends at 1126 and this one runs from 1132 to 1232, just
    // inside the row's 1240.
    track.GemBtn = &GemButton(row, 1132, track.gemTxt);
    track.LoadingPanelUI = &Cover(row);
}

void RepairRow(UiNode& page, int index, CarHealthFixSystem& repair) {
    UiNode row = Row(page, index, "REPAIR");
    // Spans the columns that a track row uses for minus, bar and plus: 160 + 278 is 438, the right
    // edge of the plus button.
    UiNode bar = row.Child("Health").At({0, 0.5f}, {160, 0}, {278, 22}, {0, 0.5f});
    bar.Box(kBarTrack, 6.0f);
    // Health is shown on a scale of 0 to 100, while the gradient keys below run from 0 to 1. The
    // fill starts white and the gradient holds the colours: red when empty, yellow at 0.45, green
    // when full.
    repair.HealthSlider = &Bar(bar.Child("Fill").Fill(), Color::white, 100.0f);
    repair.health_gradient.colorKeys = {
        {Color::Hex(0xe0402c), 0.0f}, {Color::Hex(0xf2c230), 0.45f}, {Color::Hex(0x3ccf5a), 1.0f}};
    repair.PercentageTxt =
        &Caption(row.Child("Percent").At({0, 0.5f}, {450, 0}, {160, 40}, {0, 0.5f}), "", 24);
    repair.CostTxt = &Caption(row.Child("Cost").At({0, 0.5f}, {616, 0}, {180, 30}, {0, 0.5f}), "", 22);
    repair.TimeTxt = &Caption(row.Child("Time").At({0, 0.5f}, {800, 0}, {196, 40}, {0, 0.5f}), "", 18);
    repair.FixBtn =
        &row.Child("Fix").At({0, 0.5f}, {1002, 0}, {124, 64}, {0, 0.5f}).ButtonWith("Repair", kButton, 18);
    repair.GemBtn = &GemButton(row, 1132, repair.gemTxt);
    repair.LoadingUI = &Cover(row);
}

// The parts of the one shared pop-up that each coordinator needs. The pointers are not owned; the
// objects belong to the scene.
struct GemPopUp {
    GameObject* object;
    Text* amount;
    Button* confirm;
};

// A shade over the whole hud with a card in the middle. Cancel only hides it and is complete here;
// confirm is returned without a listener, since what it pays for depends on the coordinator using
// the pop-up.
GemPopUp BuildGemPopUp(UiNode& hud) {
    UiNode shade = hud.Child("Gem PopUp").Fill();
    shade.Box(Color(0.0f, 0.0f, 0.0f, 0.6f));
    UiNode card = shade.Child("Card").At({0.5f, 0.5f}, {0, 0}, {560, 300});
    card.Box(kRow, 24.0f);
    Caption(card.Child("Title").At({0.5f, 1.0f}, {0, -30}, {500, 50}, {0.5f, 1.0f}), "Finish now for", 32,
            TextAnchor::MiddleCenter);
    Text& amount = card.Child("Amount")
                       .At({0.5f, 0.5f}, {0, 10}, {300, 70})
                       .Label("0", 56, Color::Hex(0x7fd4ff), TextAnchor::MiddleCenter, true);
    Caption(card.Child("Unit").At({0.5f, 0.5f}, {0, -34}, {300, 30}), "diamonds", 22,
            TextAnchor::MiddleCenter);
    Button& confirm = card.Child("Confirm")
                          .At({0.5f, 0.0f}, {-120, 30}, {200, 70}, {0.5f, 0.0f})
                          .ButtonWith("CONFIRM", kGem, 28);
    Button& cancel = card.Child("Cancel")
                         .At({0.5f, 0.0f}, {120, 30}, {200, 70}, {0.5f, 0.0f})
                         .ButtonWith("CANCEL", kStep, 28);
    Ref<GameObject> self(&shade.object());
    cancel.onClick.AddListener([self] { self->SetActive(false); });
    shade.Active(false);
    return {&shade.object(), &amount, &confirm};
}

// The clip's key also serves as the object's name. Playing on awake is off so that the scene
// starts silent.
AudioSource& Sound(Scene& scene, GameObject& parent, const char* clip) {
    AudioSource& s = scene.Create(clip, &parent.transform()).AddComponent<AudioSource>();
    s.clip = SoundBank::Get().Clip(clip);
    s.playOnAwake = false;
    return s;
}

// The coordinator three levels below the car object, as the online clock finds it.
CarUpgradeSystem& Coordinator(Scene& scene, GameObject& car) {
    // The two objects in between carry nothing, but they give the coordinator the depth the clock
    // expects, so they can't be dropped. Hanging below the car also means that it is inactive
    // while its car is.
    GameObject& parts = scene.Create("Garage Parts", &car.transform());
    GameObject& upgrades = scene.Create("Upgrades", &parts.transform());
    GameObject& holder = scene.Create("Car Upgrade System", &upgrades.transform());
    CarUpgradeSystem& system = holder.AddComponent<CarUpgradeSystem>();
    system.CashSound = &Sound(scene, holder, Sounds::kCashRegister);
    system.DiamondSound = &Sound(scene, holder, Sounds::kDiamond);
    system.BtnSound = &Sound(scene, holder, Sounds::kClick);
    return system;
}

// Makes the page's frame, title and BACK, which swaps the page for the main screen. The page is
// still active when returned; the caller adds the rows and then hides it.
UiNode Page(UiNode& hud, const std::string& carName, GameObject& mainScreen) {
    UiNode page = hud.Child(carName + " Upgrades").Fill();
    page.Box(kPage);
    page.Child("Title")
        .At({0.5f, 1.0f}, {0, -20}, {800, 64}, {0.5f, 1.0f})
        .Label("UPGRADES: " + carName, 42, Color::white, TextAnchor::MiddleCenter, true);
    Button& back = page.Child("Back").At({0, 0}, {30, 30}, {160, 64}, {0, 0}).ButtonWith("BACK", kStep, 28);
    Ref<GameObject> self(&page.object()), main(&mainScreen);
    back.onClick.AddListener([self, main] {
        self->SetActive(false);
        main->SetActive(true);
    });
    return page;
}
}  // namespace

OnlineManager& BuildUpgradePanel(UiNode& hud, GameObject& mainScreen, const std::vector<GameObject*>& cars,
                                 UpgradePanelWallets wallets, Button& playButton) {
    Scene& scene = mainScreen.scene();
    std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> pages;
    // Created before the cars are handled, because each coordinator gets a pointer to it.
    OnlineManager& clock = scene.Create("Online Manager").AddComponent<OnlineManager>();
    std::vector<CarUpgradeSystem*> systems;
    // Cars and tuning entries are matched by index, and the loop ends with the shorter list. A car
    // beyond the tuning table gets no coordinator and no page.
    for (size_t i = 0; i < cars.size() && i < CarsTuning::Cars().size(); ++i) {
        CarUpgradeSystem& system = Coordinator(scene, *cars[i]);
        UpgradesTuning::Apply(system, CarsTuning::Cars()[i], static_cast<int>(i));
        system.MainMenu = true;
        system.money = wallets.money;
        system.diamond = wallets.diamond;
        system.PlayButton = &playButton;
        system.OnlineManager = &clock;
        UiNode page = Page(hud, cars[i]->name, mainScreen);
        TrackRow(page, 0, "ENGINE", system.EngineLevel);
        TrackRow(page, 1, "GEARBOX", system.TransmissionLevel);
        TrackRow(page, 2, "BOOST", system.BoosterLevel);
        TrackRow(page, 3, "EARNING", system.EarningLevel);
        RepairRow(page, 4, system.CarHealthFixSystem);
        // The clock keeps one note per page, plus the one on the main screen added after the loop,
        // so the message can appear wherever the player is.
        clock.OfflineNotes.emplace_back(&OfflineNote(page, {0.5f, 0.0f}, {0, 36}));
        page.Active(false);
        clock.carUpgradeSystems.emplace_back(system);
        // Pairs the car with its page; the open button relies on this to find the page for the car
        // on show.
        pages.emplace_back(cars[i], &page.object());
        systems.push_back(&system);
    }
    // Over the upgrades button, while Play reads "Upgrading..." or "Working...".
    clock.OfflineNotes.emplace_back(&OfflineNote(UiNode(mainScreen), {0.0f, 0.0f}, {30, 150}));
    // Built after all pages so that it lies above them.
    const GemPopUp popUp = BuildGemPopUp(hud);
    // The second pass is needed because the pop-up does not exist yet while the coordinators are
    // being created.
    for (CarUpgradeSystem* system : systems) {
        system->GemPopUp = popUp.object;
        system->gemAmountTxt = popUp.amount;
        system->GemBtn = popUp.confirm;
    }
    UiNode open = UiNode(mainScreen).Child("Upgrades").At({0, 0}, {250, 30}, {240, 64}, {0, 0});
    Button& button = open.ButtonWith("UPGRADES", kGem, 26);
    Ref<GameObject> main(&mainScreen);
    // The pairs are copied into the listener, so it must be added once the list is complete. It
    // opens the page of the first car that is active in the hierarchy and stops there. If there is
    // none, the main screen stays as it is, because it is hidden only after a match.
    button.onClick.AddListener([pages, main] {
        for (const auto& [car, page] : pages) {
            if (!car || !car->activeInHierarchy()) continue;
            main->SetActive(false);
            page->SetActive(true);
            return;
        }
    });
    return clock;
}
