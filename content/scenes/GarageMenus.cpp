/*
 * Builds the contents of the garage's level select and play modes pages and registers what it
 * builds with the scene manager. BuildLevelSelect walks the level table and adds one entry per
 * level, whose press goes to LoadLevel with the level's slot. BuildPlayModes makes two cards and
 * hands their play buttons back, because the levels card's press is wired by the caller while the
 * infinite card loads its scene directly. Child order matters in the entries and cards, so parts
 * must be added in the order the comments give.
 */
#include "content/scenes/GarageMenus.h"

#include <string>

#include "content/kit/UiBuilder.h"
#include "content/levels/LevelTable.h"
#include "content/tuning/MenuTuning.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/menus/ScenceManager.h"

namespace {
// Seven entries of 140 with six gaps of 18 take 1088, just inside the grid's width of 1100.
constexpr int kColumns = 7;
const Vector2 kEntrySize{140, 112};
const Vector2 kEntryGap{18, 18};
const Color kEntryColor = Color::Hex(0x2b5d8c);
const Color kLockColor = Color::Hex(0x0c1118, 0.82f);
const Color kStarColor = Color::Hex(0xf5c518);
const Color kCardColor = Color::Hex(0x22303f, 0.95f);
// Dark, so the label reads in the price colours (white, or red when short).
const Color kBuyColor = Color::Hex(0x27323f);
const Color kLockText = Color::Hex(0xc8d0da);

// Display only: the range of 0 to 3 matches the three stars of a level, and the fill starts empty
// until a value is set.
Slider& StarBar(UiNode node) {
    node.Box(Color::Hex(0x111820), 6.0f);
    Slider& stars = node.object().AddComponent<Slider>();
    stars.minValue = 0.0f;
    stars.maxValue = 3.0f;
    stars.interactable = false;
    Image& fill = node.Child("Fill").Fill().Box(kStarColor, 6.0f);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    stars.fillImage = &fill;
    return stars;
}

// Entry children: 0 the number, 1 the star bar, 2 the lock overlay on top of both.
void LevelEntry(UiNode& grid, ScenceManager& manager, const LevelDef& level, Vector2 at,
                const Ref<Text>& hint) {
    UiNode entry = grid.Child(level.name).At({0.0f, 1.0f}, at, kEntrySize, {0.0f, 1.0f});
    Button& button = entry.ButtonWith(std::to_string(level.number), kEntryColor, 44);
    // The label that ButtonWith made is child 0. It moves to the top of the entry, covering 8 to
    // 72 of the 112 height, which leaves room for the star bar at 80 to 98.
    entry.object().GetChild(0)->GetComponent<RectTransform>()->Set({0.5f, 1.0f}, {0, -8}, {120, 64},
                                                                   {0.5f, 1.0f});
    StarBar(entry.Child("Stars").At({0.5f, 0.0f}, {0, 14}, {110, 18}, {0.5f, 0.0f}));
    UiNode lock = entry.Child("Locked").Fill();
    lock.Box(kLockColor, 14.0f);
    // Under the dimmed number, where an open level shows its stars.
    lock.Child("Lock")
        .At({0.5f, 0.0f}, {0, 8}, {130, 30}, {0.5f, 0.0f})
        .Label("LOCKED", 18, kLockText, TextAnchor::MiddleCenter, true);
    // The overlay gets a button of its own, so a press on a locked level explains itself and does
    // not call LoadLevel.
    Button& locked = lock.object().AddComponent<Button>();
    // A button added as a bare component has no graphic assigned here, so it takes the image that
    // Box put on the overlay.
    locked.targetGraphic = Ref<Graphic>(lock.object().GetComponent<Image>());
    // Level numbers run on across blocks, so the text also holds at a border: level 13 says "Win
    // level 12 to open level 13".
    locked.onClick.AddListener([hint, text = "Win level " + std::to_string(level.number - 1) +
                                             " to open level " + std::to_string(level.number)] {
        // The hint is one text shared by all entries, held by a reference that is tested before
        // use; each press replaces the previous message.
        if (!hint) return;
        hint->text = text;
        hint->gameObject().SetActive(true);
    });

    Ref<ScenceManager> m(&manager);
    // The slot, not the shown number: level 12 passes 11, while level 13 passes 13 because slot 12
    // is reserved for the first block's last win.
    const int index = LevelTable::ButtonIndex(level);
    button.onClick.AddListener([m, index] { m->LoadLevel(index); });

    LevelDisplay display;
    display.LockedUI = &lock.object();
    display.saveKey = level.unlockKey;
    display.starSaveKey = level.starKey;
    // Entries are added in play order with no gap for reserved slots, so an index in this list is
    // not a slot: level 13 sits at 12.
    manager.LevelDisplay.push_back(display);
}

// Card children: 0 the title, 1 the play button, then the mode's own parts; the lock overlay last.
UiNode ModeCard(UiNode& screen, const std::string& name, const std::string& blurb, float x, Button*& play) {
    // With x at -240 and 240 and a width of 420, the two cards leave a gap of 60 between them.
    UiNode card = screen.Child(name + " Mode").At({0.5f, 0.5f}, {x, -20}, {420, 400});
    card.Box(kCardColor, 24.0f);
    card.Child("Title")
        .At({0.5f, 1.0f}, {0, -24}, {380, 60}, {0.5f, 1.0f})
        .Label(name, 40, Color::white, TextAnchor::MiddleCenter, true);
    // Made before the blurb to keep it at child 1, and returned through the reference parameter so
    // that the caller can wire the press.
    play = &card.Child("Play")
                .At({0.5f, 0.0f}, {0, 36}, {240, 76}, {0.5f, 0.0f})
                .ButtonWith("PLAY", Color::Hex(0x2f9e57), 32);
    card.Child("Blurb")
        .At({0.5f, 1.0f}, {0, -100}, {380, 120}, {0.5f, 1.0f})
        .Label(blurb, 24, Color::Hex(0xc8d0da));
    return card;
}

// The lock overlay: child 0 the buy button (its child 0 the label), child 1 the price holder
// (child 0, its child 0, then the gem at 0 and the price at 1).
GameObject& ModeLock(UiNode& card, ScenceManager& manager, const std::string& name) {
    // Over the card's lower half only, so the mode's name and blurb stay readable.
    UiNode lock = card.Child("Locked").At({0.5f, 0.0f}, {0, 0}, {420, 205}, {0.5f, 0.0f});
    lock.Box(Color::Hex(0x161f2a), 24.0f);
    // Same place and size as the card's PLAY button, which the overlay covers while the mode is
    // locked.
    Button& buy =
        lock.Child("Buy").At({0.5f, 0.0f}, {0, 36}, {240, 76}, {0.5f, 0.0f}).ButtonWith("BUY", kBuyColor, 32);
    UiNode price = lock.Child("Price").At({0.5f, 0.0f}, {0, 120}, {300, 70}, {0.5f, 0.0f});
    UiNode row = price.Child("Row").Fill();
    UiNode tag = row.Child("Tag").Fill();
    tag.Child("Gem").At({0.0f, 0.5f}, {40, 0}, {44, 44}).Box(Color::Hex(0x7fd4ff), 10.0f);
    tag.Child("Cost")
        .At({0.0f, 0.5f}, {80, 0}, {200, 70}, {0.0f, 0.5f})
        .Label("", 44, Color::white, TextAnchor::MiddleLeft, true);
    Ref<ScenceManager> m(&manager);
    // The name is captured by value, as the caller's string is a local that is gone by the time
    // the button is pressed.
    buy.onClick.AddListener([m, name] { m->PuchaseMode(name); });
    return lock.object();
}
}  // namespace

// Lays the blocks out from top to bottom, with y as the running offset from the top of the page.
void BuildLevelSelect(UiNode& screen, ScenceManager& manager) {
    // What a press on a locked level says, beside the back button.
    const Ref<Text> hint(&screen.Child("Locked Hint")
                              .At({0.5f, 0.0f}, {0, 46}, {760, 40}, {0.5f, 0.0f})
                              .Label("", 26, kLockText, TextAnchor::MiddleCenter, true));
    // Created before the entries because each of them captures it, and hidden until a locked level
    // is pressed.
    hint->gameObject().SetActive(false);
    float y = -120.0f;
    for (const LevelBlock& block : LevelTable::Blocks()) {
        screen.Child(block.sceneName + " Heading")
            .At({0.0f, 1.0f}, {90, y}, {400, 40}, {0.0f, 1.0f})
            .Label(block.sceneName, 28, Color::white, TextAnchor::MiddleLeft, true);
        y -= 44.0f;
        UiNode grid = screen.Child(block.sceneName).At({0.0f, 1.0f}, {90, y}, {1100, 300}, {0.0f, 1.0f});
        for (size_t i = 0; i < block.levels.size(); ++i) {
            // Fills row by row: the ninth level has i = 8, so column 1 and row 1, which puts it at
            // 158, -130.
            const float col = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
            LevelEntry(grid, manager, block.levels[i],
                       {col * (kEntrySize.x + kEntryGap.x), -row * (kEntrySize.y + kEntryGap.y)}, hint);
        }
        // Rounds up, so 12 levels take 2 rows and 6 take 1. The first block therefore moves y from
        // -164 to -434, where the second heading goes.
        const int rows = static_cast<int>((block.levels.size() + kColumns - 1) / kColumns);
        y -= static_cast<float>(rows) * (kEntrySize.y + kEntryGap.y) + 10.0f;
    }
}

// The order of the two entries pushed at the end is levels first, then infinite.
PlayModeCards BuildPlayModes(UiNode& screen, ScenceManager& manager) {
    PlayModeCards cards;
    ModeCard(screen, MenuTuning::kLevelsModeName, "Level by level, track by track. Win to open the next.",
             -240, cards.levelsPlay);
    ::PlayModes levels;
    levels.name = MenuTuning::kLevelsModeName;
    // Open from the start, so no lock overlay is built for this card.
    levels.isLocked = false;
    levels.saveKey = "_Levels_Mode_Unlocked?";

    UiNode infinite = ModeCard(screen, MenuTuning::kInfiniteModeName, "One endless track. Every star counts.",
                               240, cards.infinitePlay);
    infinite.Child("Stars Caption").At({0.5f, 0.5f}, {-50, -40}, {200, 40}).Label("Stars", 26, kStarColor);
    cards.infiniteStars = &infinite.Child("Stars")
                               .At({0.5f, 0.5f}, {70, -40}, {120, 44})
                               .Label("0", 34, kStarColor, TextAnchor::MiddleLeft, true);
    ::PlayModes endless;
    // The card, this entry and the buy button all use the same name, which is what PuchaseMode
    // receives.
    endless.name = MenuTuning::kInfiniteModeName;
    endless.diamondCost = MenuTuning::kInfiniteModeDiamonds;
    // Built after the star caption and count, so the overlay is the card's last child and lies
    // over them.
    endless.NormelLocked = &ModeLock(infinite, manager, endless.name);
    Ref<ScenceManager> m(&manager);
    // Loaded by build index because the scene is not among the manager's level scene names and has
    // no slot for LoadLevel.
    const int scene = LevelTable::InfiniteMode().buildIndex;
    cards.infinitePlay->onClick.AddListener([m, scene] { m->LoadScene(scene); });

    manager.PlayModes.push_back(levels);
    manager.PlayModes.push_back(endless);
    return cards;
}
