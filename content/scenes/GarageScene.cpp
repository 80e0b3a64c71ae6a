/*
 * Assembles the garage scene: the scene manager, the showroom cars, the HUD with its wallets and
 * pages, the shop panels, the welcome and the autopilot's hooks. Build creates things in
 * dependency order, since later panels take the cars, wallets, buttons and upgrade systems that
 * earlier steps return. Navigation works by switching objects on and off: one screen is hidden and
 * another shown, with the main screen as the place each page's back button returns to. Progress
 * reaches the manager as storage keys from the level table, which the level scenes share.
 */
#include "content/scenes/GarageScene.h"

#include "content/Layers.h"
#include "content/autopilot/FlowPilot.h"
#include "content/garage/CustomizationPanel.h"
#include "content/garage/PlayPanel.h"
#include "content/garage/UpgradePanel.h"
#include "content/kit/Animations.h"
#include "content/kit/UiBuilder.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/GarageMenus.h"
#include "content/scenes/GarageShowroom.h"
#include "content/scenes/LoadingPanel.h"
#include "content/settings/SettingsPanel.h"
#include "content/tuning/MenuTuning.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InteractableLink.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/garage/upgrades/OnlineManager.h"
#include "game/menus/ScenceManager.h"
#include "game/notify/NotificationController.h"
#include "game/run/GameManager.h"
#include "game/run/TutorialManager.h"

namespace {
const Color kPanelColor = Color::Hex(0x141c26, 0.92f);
// The welcome takes the screen over the garage's panels and the gift.
constexpr int kWelcomeOrder = 15;

// Plain pointers to components that live on the "Wallets" object; nothing is owned here.
struct Wallets {
    Money* money;
    Diamond* diamond;
};

// Makes the labels and their animators first, then the components that point at them.
Wallets BuildWallets(Scene& scene, UiNode& hud) {
    UiNode moneyLabel = hud.Child("Money Text").At({0, 1}, {30, -24}, {360, 56}, {0, 1});
    Text& moneyText = moneyLabel.Label("$0", 38, Color::Hex(0x7ee08a), TextAnchor::MiddleLeft, true);
    Animator& moneyAnim = moneyLabel.object().AddComponent<Animator>();
    BindBalanceAnimations(moneyAnim);
    UiNode diamondLabel = hud.Child("Diamond Text").At({1, 1}, {-30, -24}, {300, 56}, {1, 1});
    Text& diamondText = diamondLabel.Label("0", 38, Color::Hex(0x7fd4ff), TextAnchor::MiddleRight, true);
    Animator& diamondAnim = diamondLabel.object().AddComponent<Animator>();
    BindBalanceAnimations(diamondAnim);
    // A single pop-up text serves both wallets, so a message from one can replace a message from
    // the other.
    UiNode popUp = hud.Child("PopUp").At({0.5f, 1.0f}, {0, -110}, {400, 56});
    Text& popUpText = popUp.Label("", 34, Color::yellow);
    BindPopUpAnimations(popUp.object().AddComponent<Animator>());

    GameObject& object = scene.Create("Wallets");
    Money& money = object.AddComponent<Money>();
    money.moneyText = &moneyText;
    money.moneyAnim = &moneyAnim;
    money.PopUpTxt = &popUpText;
    Diamond& diamond = object.AddComponent<Diamond>();
    diamond.diamondTxt = &diamondText;
    diamond.diamondAnim = &diamondAnim;
    diamond.PopUpTxt = &popUpText;
    return {&money, &diamond};
}

// A full-screen menu page with a title and a back button to the main screen.
UiNode Page(UiNode& hud, const char* name, const char* title, GameObject& mainScreen) {
    // Filled by the caller after it is returned, so contents are added while the page is already
    // inactive.
    UiNode page = hud.Child(name).Fill();
    page.Box(kPanelColor);
    page.Child("Title")
        .At({0.5f, 1.0f}, {0, -24}, {700, 70}, {0.5f, 1.0f})
        .Label(title, 46, Color::white, TextAnchor::MiddleCenter, true);
    Button& back = page.Child("Back")
                       .At({0, 0}, {30, 30}, {160, 64}, {0, 0})
                       .ButtonWith("BACK", Color::Hex(0x5b6673), 28);
    // The lambda outlives this function, so it holds its own references to the objects and not the
    // local UiNode.
    Ref<GameObject> self(&page.object()), main(&mainScreen);
    back.onClick.AddListener([self, main] {
        self->SetActive(false);
        main->SetActive(true);
    });
    page.Active(false);
    return page;
}

// Hides `from` and shows `to` when pressed.
void Opens(Button& button, GameObject& from, GameObject& to) {
    // One-way only; the way back comes from the back button that Page adds.
    Ref<GameObject> a(&from), b(&to);
    button.onClick.AddListener([a, b] {
        a->SetActive(false);
        b->SetActive(true);
    });
}

// Runs when the scene is built. Steps that use another step's result must stay below it, and the
// notification controller must stay at the end.
void Build(Scene& scene) {
    RegisterLayers();
    RenderSettings::Reset();
    // Runs before the manager and the level displays exist, so a block opened here for an older
    // save already counts as open when they read the unlock keys.
    LevelTable::CarryOverBlockEnds();
    // First, so the level displays and modes are set before anything else wakes.
    GameObject& managerObject = scene.Create("Scene Manager");
    ScenceManager& manager = managerObject.AddComponent<ScenceManager>();
    manager.MainMenu = true;
    manager.RunForLevel = false;
    // The same key, unlock list and scene names that the block scenes use, so a win in a level
    // shows up here and a level picked here is the one the level scene plays.
    manager._levelOnSaveKey = LevelTable::kLevelOnKey;
    manager._LevelsUnlockSaveKey = LevelTable::UnlockKeys();
    manager._sceneName = LevelTable::SceneNames();
    // Thirteen indices per scene: level 12 passes 11 and picks "Levels 1", level 13 passes 13 and
    // picks "Levels 2".
    manager.maxLevel = LevelTable::kLevelsPerBlock;
    manager.Default = MenuTuning::kPriceAffordable;
    manager.Shortage = MenuTuning::kPriceShortage;

    // One list handed to the customization, upgrade and play panels, so a car has the same index
    // in all three.
    const std::vector<GameObject*> cars = BuildShowroom(scene);

    UiNode hud = MakeCanvas(scene, "Garage UI");
    Wallets wallets = BuildWallets(scene, hud);
    // The wallets need the HUD, which is made after the manager, so they are attached to it here.
    manager.money = wallets.money;
    manager.diamond = wallets.diamond;

    UiNode main = hud.Child("Main Screen").Fill();
    main.Child("Title")
        .At({0.5f, 1.0f}, {0, -30}, {600, 90}, {0.5f, 1.0f})
        .Label("SIDESLIP", 64, Color::white, TextAnchor::MiddleCenter, true);
    // Sized for its longest label, "Upgrading...", while a job of the car runs.
    Button& play = main.Child("Play")
                       .At({1, 0}, {-40, 40}, {300, 100}, {1, 0})
                       .ButtonWith("Play", Color::Hex(0x2f9e57), 40);
    // Hidden from a new player until the first level's tutorial is done.
    UiNode unlockGame = main.Child("Unlock Game UI").At({1, 0}, {-360, 40}, {260, 100}, {1, 0});
    // Sits inside the "Unlock Game UI" object, so hiding that object takes the button with it.
    Button& modes = unlockGame.Child("Modes").Fill().ButtonWith("MODES", Color::Hex(0x2f6d9e), 38);

    // Its back button leads to the main screen even when the page was opened from the levels card
    // of the play modes.
    UiNode levelSelect = Page(hud, "Level Select", "SELECT LEVEL", main.object());
    BuildLevelSelect(levelSelect, manager);
    UiNode modesPage = Page(hud, "Play Modes", "PLAY MODES", main.object());
    PlayModeCards cards = BuildPlayModes(modesPage, manager);
    Opens(play, main.object(), levelSelect.object());
    Opens(modes, main.object(), modesPage.object());
    // The cards come back without this link because BuildPlayModes does not know the level select
    // page.
    Opens(*cards.levelsPlay, modesPage.object(), levelSelect.object());
    // The modes start a run with the shown car too, so they are off while its PLAY is.
    InteractableLink& modesFollowPlay = managerObject.AddComponent<InteractableLink>();
    modesFollowPlay.source = &play;
    // MODES is not a follower, so the page can still be opened to look at or buy a mode while the
    // two play buttons in it are off.
    modesFollowPlay.followers = {cards.levelsPlay, cards.infinitePlay};
    // The garage's bottom row belongs to the shop buttons; settings sit under the balance.
    SettingsPanel settings = BuildSettingsPanel(main.object());
    // The balance label covers 24 to 80 below the top edge, so an offset of 90 leaves a gap of 10
    // under it.
    settings.open->GetComponent<RectTransform>()->Set({0, 1}, {30, -90}, {200, 56}, {0, 1});
    const CustomizationPanelParts looks = BuildCustomizationPanel(hud, main.object(), play.gameObject(), cars,
                                                                  *wallets.money, *wallets.diamond);
    // Must come before the play panel and the notification controller, which both take its
    // carUpgradeSystems.
    OnlineManager& clock =
        BuildUpgradePanel(hud, main.object(), cars, {wallets.money, wallets.diamond}, play);

    // The inert run supervisor only shows the infinite mode's star total.
    GameObject& supervisorObject = scene.Create("Run Supervisor");
    GameManager& supervisor = supervisorObject.AddComponent<GameManager>();
    // Set together with the few fields the menu needs; the supervisor is here for the star total
    // and as an argument to the play panel.
    supervisor.AvoidAll = true;
    supervisor.InfiniteStarCountTxt = cards.infiniteStars;
    supervisor._money = wallets.money;
    supervisor._diamond = wallets.diamond;
    // Draws on nearly everything above: both screens, the cars, the upgrade systems, the looks,
    // the wallets, the supervisor and the PLAY button.
    BuildPlayPanel(hud, {&main.object(), &levelSelect.object(), cars, clock.carUpgradeSystems, looks.looks,
                         wallets.money, wallets.diamond, &supervisor, &play});

    UiNode welcome = hud.Child("Menu Tutorial").Modal(kWelcomeOrder);
    UiNode card = welcome.Child("Card").At({0.5f, 0.5f}, {0, 0}, {820, 360});
    card.Box(kPanelColor, 28.0f);
    card.Child("Text")
        .At({0.5f, 1.0f}, {0, -40}, {740, 180}, {0.5f, 1.0f})
        .Label("Welcome to Sideslip! Press Play and take level 1 for a spin: it shows you how to drift.", 32);
    Button& ok = card.Child("OK")
                     .At({0.5f, 0.0f}, {0, 40}, {240, 80}, {0.5f, 0.0f})
                     .ButtonWith("OK", Color::Hex(0x2f9e57), 34);
    Ref<GameObject> welcomeObject(&welcome.object());
    // Only hides the panel. Unlike the buttons of the first level's tutorial, it does not call
    // EndTutorial.
    ok.onClick.AddListener([welcomeObject] { welcomeObject->SetActive(false); });
    // Starts hidden; the tutorial manager below receives the panel and the unlock object.
    welcome.Active(false);

    GameObject& tutorialObject = scene.Create("Tutorial");
    TutorialManager& tutorial = tutorialObject.AddComponent<TutorialManager>();
    // Menu role: it gets the welcome panel, the modes button's parent and the money wallet, but
    // none of the level panels that AddLevelTutorial sets.
    tutorial.MainMenu = true;
    tutorial.UnlockGameUI = &unlockGame.object();
    tutorial.MainmenuTutorialPanel = &welcome.object();
    tutorial.money = wallets.money;

    GiveLoadingPanel(scene, manager);

    FlowPilot& pilot = managerObject.AddComponent<FlowPilot>();
    pilot.sceneManager = &manager;
    // Lets the autopilot close the welcome, which would otherwise stay over the screen and block
    // its way to a level.
    pilot.dismissButtons.emplace_back(&ok);
    // PLAY, or the play modes and their levels card (both off while a job of the car runs).
    pilot.levelSelectButtons = {&play, &modes, cards.levelsPlay};
    // Last, so that every coordinator (also those the play panel starts) has started before it.
    NotificationController::AddTo(scene.Create("Notification Controller"), clock.carUpgradeSystems);
}
}  // namespace

// Creates nothing itself; it hands Build to the scene manager under the garage's name and build
// index.
void RegisterGarageScene() {
    SceneManager::Register(kGarageScene, kGarageBuildIndex, Build);
}
