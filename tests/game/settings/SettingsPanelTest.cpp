/*
 * Works the finished settings panel as a player would, by clicking the widgets that
 * BuildSettingsPanel made. The fixture loads a scene with a camera effect and a canvas, steps once
 * so the settings start, and clicks the open button. Tests then look up rows and options by object
 * name, click them and check the stored preference, the marker or the engine state. Renaming an
 * object in the panel therefore breaks the lookup here.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/UiBuilder.h"
#include "content/settings/SettingsPanel.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/PostEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/settings/SettingsManager.h"
#include "support/WorldFixture.h"

namespace {
// Depth-first search that returns the first match, or null if there is none. The root's own name
// is not compared, and everything below one child is searched before the next sibling, so with
// repeated names the earlier branch wins.
GameObject* FindChild(GameObject& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        GameObject* child = root.GetChild(i);
        if (child->name == name) return child;
        if (GameObject* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}

// The screen of a scene with a camera effect and no settings manager of its own, opened.
class SettingsPanelTest : public WorldFixture {
protected:
    SettingsPanelTest() {
        Screen::currentResolution = {1280, 720};
        Load([this](Scene& s) {
            effect = &s.Create("Camera").AddComponent<PostEffect>();
            UiNode canvas = MakeCanvas(s, "Menu");
            ui = BuildSettingsPanel(canvas.object());
        });
        // The start runs in this step, before the click, so the panel opens on settings that are
        // already applied.
        Step();
        ui.open->Click();
    }
    // The option labelled `label` in the row captioned `row`.
    Button& Option(const char* row, const char* label) const {
        // Finds the row first, because labels such as "On" and "Off" occur in several rows and a
        // search of the whole panel would return the first of them.
        GameObject* rowObject = FindChild(*ui.panel, row);
        GameObject* option = rowObject ? FindChild(*rowObject, label) : nullptr;
        // A reference cannot stand for a missing button, so a wrong name throws; GoogleTest
        // reports that as a failure that includes the label.
        if (!option || !option->GetComponent<Button>()) throw std::runtime_error(std::string("no ") + label);
        return *option->GetComponent<Button>();
    }

    PostEffect* effect = nullptr;
    SettingsPanel ui;
};

TEST_F(SettingsPanelTest, OpensOverItsParentAndCloses) {
    EXPECT_TRUE(ui.panel->activeInHierarchy());
    FindChild(*ui.panel, "Close")->GetComponent<Button>()->Click();
    EXPECT_FALSE(ui.panel->activeSelf());
    // ASSERT stops the test at a null manager, before the lines below dereference it.
    ASSERT_NE(ui.settings, nullptr);
    EXPECT_EQ(ui.settings->gameObject().name, "Settings");
    // The manager must hold the effect that already existed in the scene, not another one.
    EXPECT_EQ(ui.settings->BloomSettings._pp.get(), effect);
}

struct Choice {
    const char* label;
    int stored;
    /// The arrow schemes carry an icon before their marker.
    int marker = 1;
};
// A row's options in an order where each press changes the stored value.
struct RowCase {
    const char* row;
    const char* key;
    // Each row begins with a nonzero choice and ends with 0, because a first start stores 0.
    // Steering goes 0 to 1, 2 and back to 0, so no press can pass on a value that was already
    // there.
    std::vector<Choice> choices;
};
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.row;
}

class PanelRowTest : public SettingsPanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(PanelRowTest, EveryOptionButtonStoresAndMarksItsOwnChoice) {
    const RowCase& c = GetParam();
    for (const Choice& choice : c.choices) {
        Button& button = Option(c.row, choice.label);
        button.Click();
        EXPECT_EQ(Prefs::GetInt(c.key, -1), choice.stored) << choice.label;
        // Child 1 is the marker for most options; for Snap and Arrows the icon takes that place
        // and the marker is child 2.
        EXPECT_TRUE(button.gameObject().GetChild(choice.marker)->activeSelf()) << choice.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PanelRowTest,
    ::testing::Values(RowCase{"Steering", "_control_save", {{"Wheel", 1}, {"Snap", 2, 2}, {"Arrows", 0, 2}}},
                      RowCase{"Frame rate", "_fps_save", {{"60", 1}, {"30", 0}}},
                      RowCase{"Textures", "_res_save", {{"Full", 1}, {"Half", 0}}},
                      RowCase{"Show FPS", "_show_fps_save", {{"Hide", 1}, {"Show", 0}}},
                      RowCase{"Shadows", "_shadow_save", {{"Off", 1}, {"On", 0}}},
                      RowCase{"Shadow quality", "_shadow_q_save", {{"High", 2}, {"Mid", 1}, {"Low", 0}}},
                      RowCase{"Obstacle shadows", "_obstacle_shadow_save", {{"On", 1}, {"Off", 0}}},
                      RowCase{"Wall shadows", "_railing_shadow_save", {{"On", 1}, {"Off", 0}}},
                      RowCase{"Bloom", "_bloom_save", {{"On", 1}, {"Off", 0}}},
                      RowCase{"Vignette", "_black_effect_save", {{"Off", 1}, {"On", 0}}},
                      RowCase{"Contrast", "_contrass_brightness_save", {{"Off", 1}, {"On", 0}}}));

TEST_F(SettingsPanelTest, TheRenderScaleRowMarksAPendingScaleUntilApplied) {
    GameObject& row = *FindChild(*ui.panel, "Render scale");
    Slider& slider = *FindChild(row, "Slider")->GetComponent<Slider>();
    GameObject& apply = *FindChild(row, "Apply");
    // SetValue acts like a move of the handle, so it stores 0.5 and shows the marker, while the
    // render scale waits for the click on Apply.
    slider.SetValue(0.5f);
    EXPECT_TRUE(apply.GetChild(1)->activeSelf());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_pixle1_save"), 0.5f);
    apply.GetComponent<Button>()->Click();
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.5f);
    EXPECT_FALSE(apply.GetChild(1)->activeSelf());
}

TEST_F(SettingsPanelTest, TheFrameRateDisplayShowsOutsideThePanel) {
    GameObject* display = ui.settings->ShowFpsSettings.FpsObject.get();
    ASSERT_NE(display, nullptr);
    // An object counts as active in the hierarchy only if its ancestors are active too. With the
    // panel hidden, the display passes only if it does not hang below the panel.
    ui.panel->SetActive(false);
    Step();
    EXPECT_TRUE(display->activeInHierarchy());
}
}  // namespace
