/*
 * Runs the control scheme choice through a real scene: the number stored under "_control_save"
 * decides which panel and which button marker show. A test stores its number first if it needs
 * one, calls Build to load the scene and step one frame, then compares panels and markers with an
 * expected triple. Storing must come before Build, because the settings read the number as they
 * start. The switch methods are then called directly on the manager, and their result is read
 * without another step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/settings/SettingsManager.h"
#include "support/RowName.h"
#include "support/WorldFixture.h"

namespace {
// The three control panels and the three scheme buttons, each button with its selection marker
// where the settings look for it (child 1 on the wheel's button, child 2 on the arrows').
class ControlSettingsTest : public WorldFixture {
protected:
    // The first-start test relies on finding no stored scheme, so the store is chosen here, before
    // a test body can write to it.
    ControlSettingsTest() { Prefs::UseMemory(); }

    void Build() {
        Load([this](Scene& s) {
            settings = &s.Create("Settings").AddComponent<SettingsManager>();
            ControlSettings& c = settings->ControlSettings;
            c.ArrowSmoothUI = &Panel(s, "Smooth");
            c.SteerUI = &Panel(s, "Wheel");
            c.ArrowSnapUI = &Panel(s, "Snap");
            c.ArrowSmooth = &SchemeButton(s, 2);
            c.Steer = &SchemeButton(s, 1);
            c.ArrowSnap = &SchemeButton(s, 2);
        });
        Step();
    }
    static GameObject& Panel(Scene& s, const char* name) { return s.Create(name); }
    // Creates markerIndex + 1 children so that the last one lands on the wanted index: for 2 they
    // are Label, Label, Marker. The markers start active, so a hidden one shows that the settings
    // hid it.
    static Button& SchemeButton(Scene& s, int markerIndex) {
        GameObject& g = s.Create("Button");
        for (int i = 0; i <= markerIndex; ++i)
            s.Create(i == markerIndex ? "Marker" : "Label", &g.transform());
        return g.AddComponent<Button>();
    }
    // Which panels and markers show, smooth arrows first, then wheel, then snap arrows.
    std::vector<bool> Panels() const {
        const ControlSettings& c = settings->ControlSettings;
        // The position in the triple equals the stored number: 0 smooth arrows, 1 wheel, 2 snap
        // arrows.
        return {c.ArrowSmoothUI->activeSelf(), c.SteerUI->activeSelf(), c.ArrowSnapUI->activeSelf()};
    }
    std::vector<bool> Markers() const {
        const ControlSettings& c = settings->ControlSettings;
        return {c.ArrowSmooth->gameObject().GetChild(2)->activeSelf(),
                c.Steer->gameObject().GetChild(1)->activeSelf(),
                c.ArrowSnap->gameObject().GetChild(2)->activeSelf()};
    }

    SettingsManager* settings = nullptr;
};

struct SchemeCase {
    int stored;
    std::vector<bool> shown;
};
class StoredSchemeTest : public ControlSettingsTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(StoredSchemeTest, TheStoredChoiceShowsExactlyItsPanelAndMarker) {
    Prefs::SetInt("_control_save", GetParam().stored);
    Build();
    EXPECT_EQ(Panels(), GetParam().shown);
    EXPECT_EQ(Markers(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredSchemeTest,
                         ::testing::Values(SchemeCase{0, {true, false, false}},
                                           SchemeCase{1, {false, true, false}},
                                           SchemeCase{2, {false, false, true}}),
                         RowName());

TEST_F(ControlSettingsTest, AFirstStartChoosesSmoothArrowsAndStoresIt) {
    Build();
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false}));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("_control_save", -1), 0);
}

TEST_F(ControlSettingsTest, AnUnknownStoredValueLeavesThePanelsAsTheSceneHasThem) {
    Prefs::SetInt("_control_save", 7);
    Build();
    // No scheme matches 7, so the panels stay active as Panel created them, and the number is not
    // replaced by a default.
    EXPECT_EQ(Panels(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Prefs::GetInt("_control_save"), 7);
}

TEST_F(ControlSettingsTest, TheButtonsSwitchAndStoreAtOnce) {
    Build();
    // Build has started on scheme 0, so this press and the two after it each move to a different
    // scheme: 1, 2, then back to 0.
    settings->ChnageToSteer();
    EXPECT_EQ(Panels(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Markers(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Prefs::GetInt("_control_save"), 1);
    settings->ChangeToSnapArrow();
    EXPECT_EQ(Prefs::GetInt("_control_save"), 2);
    settings->ChangeToSmoothArrow();
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Prefs::GetInt("_control_save"), 0);
}
}  // namespace
