// The level-select entries: open or closed by their stored flag, the first level always open,
// a flag of any other value leaving the scene's state, and the stars on the entry's slider.
#include <string>

#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelDisplay.h"

namespace {
struct Entry {
    Button* button = nullptr;
    Slider* decoy = nullptr;
    Slider* stars = nullptr;
    GameObject* lock = nullptr;
};

// An entry as the menu lays it out: the button on the entry, child 0 the number (with a slider
// that is not the star bar), child 1 the star bar, child 2 the lock overlay.
Entry BuildEntry(Scene& s, bool sceneLocked) {
    Entry e;
    GameObject& root = s.Create("Level");
    e.button = &root.AddComponent<Button>();
    GameObject& number = s.Create("Number", &root.transform());
    number.AddComponent<Text>();
    e.decoy = &number.AddComponent<Slider>();
    e.stars = &s.Create("Stars", &root.transform()).AddComponent<Slider>();
    e.stars->maxValue = 3.0f;
    e.lock = &s.Create("Locked", &root.transform());
    e.lock->SetActive(sceneLocked);
    e.button->interactable = !sceneLocked;
    return e;
}

class LevelDisplayTest : public MenuFixture {};

TEST_F(LevelDisplayTest, AnEntryIsOpenOrClosedByItsFlagAndTheFirstLevelIsAlwaysOpen) {
    struct Case {
        const char* what;
        int flag;  // -1: not stored
        const char* starKey;
        bool sceneLocked;
        bool open;
    };
    const Case cases[] = {
        {"nothing stored", -1, "_star_count_Lv.4", false, false},
        {"closed", 0, "_star_count_Lv.4", false, false},
        {"open", 1, "_star_count_Lv.4", true, true},
        {"other value, scene open", 2, "_star_count_Lv.4", false, true},
        {"other value, scene closed", 2, "_star_count_Lv.4", true, false},
        {"first level, nothing stored", -1, "_star_count_Lv.1", true, true},
        {"first level, closed flag", 0, "_star_count_Lv.1", true, true},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        if (c.flag >= 0) Prefs::SetInt("Level 4 open", c.flag);
        Entry e;
        BuildMenu([&](Scene& s, ScenceManager& m) {
            e = BuildEntry(s, c.sceneLocked);
            LevelDisplay d;
            d.LockedUI = e.lock;
            d.saveKey = "Level 4 open";
            d.starSaveKey = c.starKey;
            m.LevelDisplay = {d};
        });
        EXPECT_EQ(manager->LevelDisplay[0].Btn.get(), e.button) << c.what;
        EXPECT_EQ(manager->LevelDisplay[0].StarSlider.get(), e.stars) << c.what;
        EXPECT_EQ(e.lock->activeSelf(), !c.open) << c.what;
        EXPECT_EQ(e.button->interactable, c.open) << c.what;
    }
}

TEST_F(LevelDisplayTest, TheStarBarShowsTheStoredStars) {
    for (float stored : {-1.0f, 0.75f, 2.25f, 3.0f}) {
        Prefs::DeleteAll();
        if (stored >= 0.0f) Prefs::SetFloat("_star_count_Lv.2", stored);
        Entry e;
        BuildMenu([&](Scene& s, ScenceManager& m) {
            e = BuildEntry(s, true);
            e.stars->SetValue(1.5f);
            LevelDisplay d;
            d.LockedUI = e.lock;
            d.starSaveKey = "_star_count_Lv.2";
            m.LevelDisplay = {d};
        });
        EXPECT_FLOAT_EQ(e.stars->value(), stored < 0.0f ? 0.0f : stored);
        EXPECT_FLOAT_EQ(e.decoy->value(), 0.0f);
    }
}
}  // namespace
