/*
 * Tests ten settings groups with two tables, one for what a start makes of a stored value and one
 * for what a button press does. Key, Switch and GroupMarkers turn a group into its preference key,
 * the state of its engine switch as text and the visibility of its markers, so one test body
 * serves all groups. Both bodies store a value, call Build and compare those results; the press
 * test calls a manager method in between. The rig gives the switches odd starting values, so a
 * switch that was never set fails the comparison.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "SettingsRig.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/QualitySettings.h"

namespace {
// A new group needs a case in Key, Switch and GroupMarkers as well as rows in both tables. Without
// a case those functions fall through to an empty result.
enum class G { Fps, Res, Shadow, ShadowQ, Bloom, Black, ConBr, Obstacle, Railing, ShowFps };

// The key serves both to read and write the preference and to name the group in the output of a
// failing case.
const char* Key(G g) {
    switch (g) {
        case G::Fps:
            return "_fps_save";
        case G::Res:
            return "_res_save";
        case G::Shadow:
            return "_shadow_save";
        case G::ShadowQ:
            return "_shadow_q_save";
        case G::Bloom:
            return "_bloom_save";
        case G::Black:
            return "_black_effect_save";
        case G::ConBr:
            return "_contrass_brightness_save";
        case G::Obstacle:
            return "_obstacle_shadow_save";
        case G::Railing:
            return "_railing_shadow_save";
        case G::ShowFps:
            return "_show_fps_save";
    }
    return "";
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

// The engine switch that the group drives, as text.
std::string Switch(G g, const SettingsRig& r) {
    // The first four groups drive global engine state, which is read directly; the others act on
    // objects in the scene, reached through the rig. Text lets one table column hold frame rates,
    // limits and on/off states alike.
    switch (g) {
        case G::Fps:
            return std::to_string(Screen::targetFrameRate) + " fps";
        case G::Res:
            return "limit " + std::to_string(QualitySettings::masterTextureLimit);
        case G::Shadow: {
            // "hard" is the state the rig starts with and no row expects it, so shadows left
            // untouched fail the test.
            const ShadowQuality q = QualitySettings::shadows;
            return q == ShadowQuality::All ? "all" : q == ShadowQuality::Disable ? "none" : "hard";
        }
        case G::ShadowQ: {
            // The enum value is the index here, so the names must stay in the order of
            // ShadowResolution. The distance is cut to a whole number, so High at 75.0 reads "high
            // 75".
            const char* names[] = {"low", "medium", "high"};
            return std::string(names[static_cast<int>(QualitySettings::shadowResolution)]) + " " +
                   std::to_string(static_cast<int>(QualitySettings::shadowDistance));
        }
        case G::Bloom:
            return OnOff(r.effect->bloom);
        case G::Black:
            return OnOff(r.effect->vignette);
        case G::ConBr:
            return OnOff(r.effect->brightnessContrast);
        case G::Obstacle:
            return OnOff(r.obstacle->castShadows);
        case G::Railing:
            return OnOff(r.railing->castShadows);
        case G::ShowFps:
            return r.fpsObject->activeSelf() ? "shown" : "hidden";
    }
    return "";
}

// The markers come in a fixed button order, which is not the order of the stored numbers. Bloom
// lists On before Off but stores 1 for on, so a stored 1 gives {true, false}; Fps lists 30 before
// 60 and a stored 1 gives {false, true}.
std::vector<bool> GroupMarkers(G g, const SettingsManager& m) {
    switch (g) {
        case G::Fps:
            return SettingsRig::Markers({m.FpsSettings.Fps30, m.FpsSettings.Fps60});
        case G::Res:
            return SettingsRig::Markers({m.ResSettings.ResHalf, m.ResSettings.ResFull});
        case G::Shadow:
            return SettingsRig::Markers({m.ShadowSettings.ShadowOn, m.ShadowSettings.ShadowOff});
        case G::ShadowQ: {
            const auto& q = m.ShadowQualitySettings;
            return SettingsRig::Markers({q.ShadowLowQ, q.ShadowMidQ, q.ShadowHighQ});
        }
        case G::Bloom:
            return SettingsRig::Markers({m.BloomSettings.BloomOn, m.BloomSettings.BloomOff});
        case G::Black:
            return SettingsRig::Markers({m.BlackEffectSettings.BEOn, m.BlackEffectSettings.BEOff});
        case G::ConBr:
            return SettingsRig::Markers({m.ConBrSettings.CBOn, m.ConBrSettings.CBOff});
        case G::Obstacle:
            return SettingsRig::Markers(
                {m.ObstacleShadow.ObstacleShadowOn, m.ObstacleShadow.ObstacleShadowOff});
        case G::Railing:
            return SettingsRig::Markers({m.RailingShadow.RailingShadowOn, m.RailingShadow.RailingShadowOff});
        case G::ShowFps:
            return SettingsRig::Markers({m.ShowFpsSettings.ShowFpsBtn, m.ShowFpsSettings.DontShowFpsBtn});
    }
    return {};
}

using V = std::vector<bool>;

// What a start makes of a stored value (none: a first start): the switch, the markers in the
// order of the group's buttons, and the value stored afterwards.
struct StoredCase {
    G group;
    // An empty optional means the key is not written at all, which differs from storing 0.
    std::optional<int> stored;
    std::string effect;
    V markers;
    // Differs from stored where the start corrects the value: Fps turns 7 into 1, while ShadowQ
    // keeps 3.
    int storedAfter;
};

void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << Key(c.group) << " " << (c.stored ? std::to_string(*c.stored) : "missing");
}

class StoredChoiceTest : public SettingsRig, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredChoiceTest, StartAppliesAndKeepsTheStoredChoice) {
    const StoredCase& c = GetParam();
    // Has to run before Build, since the value is read during the start.
    if (c.stored) Prefs::SetInt(Key(c.group), *c.stored);
    Build();
    EXPECT_EQ(Switch(c.group, *this), c.effect);
    EXPECT_EQ(GroupMarkers(c.group, *settings), c.markers);
    // With -1 as the fallback, a first start that stored nothing would not pass for one that
    // stored 0.
    EXPECT_EQ(Prefs::GetInt(Key(c.group), -1), c.storedAfter);
}

constexpr std::nullopt_t kFirstStart = std::nullopt;

// Groups treat out-of-range numbers in two ways. Fps, Shadow, Bloom and ConBr take a nonzero value
// as 1 and store 1. ShadowQ, Obstacle and Railing keep the number and show no marker: with 3,
// ShadowQ leaves the rig's medium resolution and distance of 60 alone. The meaning of 0 also
// varies by group: it turns Bloom, Obstacle and Railing off, but Shadow, Black and ConBr on.
INSTANTIATE_TEST_SUITE_P(Groups, StoredChoiceTest,
                         ::testing::Values(StoredCase{G::Fps, kFirstStart, "30 fps", V{true, false}, 0},
                                           StoredCase{G::Fps, 1, "60 fps", V{false, true}, 1},
                                           StoredCase{G::Fps, 7, "60 fps", V{false, true}, 1},
                                           StoredCase{G::Res, kFirstStart, "limit 1", V{true, false}, 0},
                                           StoredCase{G::Res, 1, "limit 0", V{false, true}, 1},
                                           StoredCase{G::Shadow, kFirstStart, "all", V{true, false}, 0},
                                           StoredCase{G::Shadow, 1, "none", V{false, true}, 1},
                                           StoredCase{G::Shadow, -3, "none", V{false, true}, 1},
                                           StoredCase{G::ShadowQ, kFirstStart, "low 55",
                                                      V{true, false, false}, 0},
                                           StoredCase{G::ShadowQ, 1, "medium 65", V{false, true, false}, 1},
                                           StoredCase{G::ShadowQ, 2, "high 75", V{false, false, true}, 2},
                                           StoredCase{G::ShadowQ, 3, "medium 60", V{false, false, false}, 3},
                                           StoredCase{G::Bloom, kFirstStart, "off", V{false, true}, 0},
                                           StoredCase{G::Bloom, 1, "on", V{true, false}, 1},
                                           StoredCase{G::Bloom, 5, "on", V{true, false}, 1},
                                           StoredCase{G::Black, kFirstStart, "on", V{true, false}, 0},
                                           StoredCase{G::Black, 1, "off", V{false, true}, 1},
                                           StoredCase{G::ConBr, kFirstStart, "on", V{true, false}, 0},
                                           StoredCase{G::ConBr, 2, "off", V{false, true}, 1},
                                           StoredCase{G::Obstacle, kFirstStart, "off", V{false, true}, 0},
                                           StoredCase{G::Obstacle, 1, "on", V{true, false}, 1},
                                           StoredCase{G::Obstacle, 2, "on", V{false, false}, 2},
                                           StoredCase{G::Railing, kFirstStart, "off", V{false, true}, 0},
                                           StoredCase{G::Railing, 1, "on", V{true, false}, 1},
                                           StoredCase{G::Railing, -1, "on", V{false, false}, -1},
                                           StoredCase{G::ShowFps, kFirstStart, "shown", V{true, false}, 0},
                                           StoredCase{G::ShowFps, 1, "hidden", V{false, true}, 1}));

// A button press from the other option: the switch, the markers and the stored value change at once.
struct PressCase {
    G group;
    // Holds a different option from the one pressed, so the switch, the markers and the stored
    // number all have to change for the case to pass.
    int storedBefore;
    // A pointer to a member function lets each row name the handler of its button; the test calls
    // it on the manager that Build created.
    void (SettingsManager::*press)();
    std::string effect;
    V markers;
    int storedAfter;
};

// Names the case by its target value, such as "_fps_save to 0", because the same key appears in
// several rows.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << Key(c.group) << " to " << c.storedAfter;
}

class PressTest : public SettingsRig, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, APressSwitchesMarksAndStores) {
    const PressCase& c = GetParam();
    // For the first row, a stored 1 makes Build start at 60 fps with markers {false, true};
    // ChnageTo30Fps must then give 30 fps, {true, false} and a stored 0.
    Prefs::SetInt(Key(c.group), c.storedBefore);
    Build();
    (settings->*c.press)();
    // No frame is stepped after the press, so the change has to be complete when the handler
    // returns.
    EXPECT_EQ(Switch(c.group, *this), c.effect);
    EXPECT_EQ(GroupMarkers(c.group, *settings), c.markers);
    EXPECT_EQ(Prefs::GetInt(Key(c.group), -1), c.storedAfter);
}

using M = SettingsManager;
// Each option of each group is pressed once. ShadowQ has three rows: Low is reached from 2, while
// Mid and High are reached from 0.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PressTest,
    ::testing::Values(PressCase{G::Fps, 1, &M::ChnageTo30Fps, "30 fps", V{true, false}, 0},
                      PressCase{G::Fps, 0, &M::ChnageTo60Fps, "60 fps", V{false, true}, 1},
                      PressCase{G::Res, 1, &M::ChnageToHalfRes, "limit 1", V{true, false}, 0},
                      PressCase{G::Res, 0, &M::ChnageToFullRes, "limit 0", V{false, true}, 1},
                      PressCase{G::Shadow, 1, &M::EnableShadows, "all", V{true, false}, 0},
                      PressCase{G::Shadow, 0, &M::DisableShadows, "none", V{false, true}, 1},
                      PressCase{G::ShadowQ, 2, &M::SetShadowQLow, "low 55", V{true, false, false}, 0},
                      PressCase{G::ShadowQ, 0, &M::SetShadowQMid, "medium 65", V{false, true, false}, 1},
                      PressCase{G::ShadowQ, 0, &M::SetShadowQHigh, "high 75", V{false, false, true}, 2},
                      PressCase{G::Bloom, 0, &M::EnableBloom, "on", V{true, false}, 1},
                      PressCase{G::Bloom, 1, &M::DisableBloom, "off", V{false, true}, 0},
                      PressCase{G::Black, 1, &M::EnableBlack, "on", V{true, false}, 0},
                      PressCase{G::Black, 0, &M::DisableBlack, "off", V{false, true}, 1},
                      PressCase{G::ConBr, 1, &M::EnableCB, "on", V{true, false}, 0},
                      PressCase{G::ConBr, 0, &M::DisableCB, "off", V{false, true}, 1},
                      PressCase{G::Obstacle, 0, &M::OnObstacleShadow, "on", V{true, false}, 1},
                      PressCase{G::Obstacle, 1, &M::OffObstacleShadow, "off", V{false, true}, 0},
                      PressCase{G::Railing, 0, &M::OnRailingShadow, "on", V{true, false}, 1},
                      PressCase{G::Railing, 1, &M::OffRailingShadow, "off", V{false, true}, 0},
                      PressCase{G::ShowFps, 1, &M::ShowFps, "shown", V{true, false}, 0},
                      PressCase{G::ShowFps, 0, &M::DontShowFps, "hidden", V{false, true}, 1}));

using SettingsGroupsTest = SettingsRig;

// The kind of the stored value matters, not just its content: the float 1.0 is not read as the
// integer 1, which would turn bloom on. Both groups take their first-start choice instead, 30 fps
// and bloom off, and the frame rate group stores 0 over the text.
TEST_F(SettingsGroupsTest, AValueStoredAsAnotherKindCountsAsMissing) {
    Prefs::SetString("_fps_save", "sixty");
    Prefs::SetFloat("_bloom_save", 1.0f);
    Build();
    EXPECT_EQ(Screen::targetFrameRate, 30);
    // The rig starts with bloom on, so false shows that the default was really applied.
    EXPECT_FALSE(effect->bloom);
    EXPECT_EQ(Prefs::GetInt("_fps_save", -1), 0);
}
}  // namespace
