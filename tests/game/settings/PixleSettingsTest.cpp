/*
 * Follows the render scale from the stored preference to the screen. At the start the stored scale
 * sets Screen::renderScale, the slider and the percent text; later a slider move stores the new
 * scale and shows the pending marker, and SetPixle puts it into effect. Preferences and the screen
 * size have to be set before Build, which runs that start.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "SettingsRig.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"

namespace {
class PixleSettingsTest : public SettingsRig {};

TEST_F(PixleSettingsTest, AFirstStartRecordsTheDisplayAndRendersAtThreeQuarters) {
    Build();
    EXPECT_EQ(Prefs::GetInt("originalWidth"), 1280);
    EXPECT_EQ(Prefs::GetInt("originalHeight"), 720);
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_EQ(percent->text, "75%");
    // The rig leaves the pending marker active, so this holds only because the start hides it.
    EXPECT_FALSE(PendingShown());
}

// Scales are taken of the size recorded at the first start, never of the one in use now.
TEST_F(PixleSettingsTest, TheRecordedSizeIsKeptAndScaled) {
    Prefs::SetInt("originalWidth", 1000);
    Prefs::SetInt("originalHeight", 500);
    Prefs::SetFloat("_pixle1_save", 0.9f);
    Screen::currentResolution = {2000, 1000};
    Build();
    EXPECT_EQ(Prefs::GetInt("originalWidth"), 1000);
    EXPECT_EQ(settings->PixleSettings.originalHeight, 500);
    // The target width is 1000 * 0.9 = 900, and the render scale is relative to the current width
    // of 2000, which gives 0.45.
    EXPECT_FLOAT_EQ(Screen::renderScale, 900.0f / 2000.0f);
    EXPECT_EQ(percent->text, "90%");
}

TEST_F(PixleSettingsTest, TheSliderStoresAtOnceAndTheApplyButtonTakesEffect) {
    GameObject* prompt = nullptr;
    // The prompt is attached through the extra step, so it is in place before the manager wakes.
    Build([&](Scene& s, SettingsManager& m) {
        prompt = &s.Create("Restart Prompt");
        prompt->SetActive(false);
        m.PixleSettings.PromtForRestart = prompt;
    });
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_pixle1_save"), 0.5f);
    EXPECT_EQ(percent->text, "50%");
    EXPECT_TRUE(PendingShown());
    // Still the scale from the start: moving the slider changes the stored value and the text, not
    // the rendering.
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.75f);
    EXPECT_FALSE(prompt->activeSelf());

    settings->SetPixle();
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.5f);
    EXPECT_FALSE(PendingShown());
    EXPECT_TRUE(prompt->activeSelf());
}

TEST_F(PixleSettingsTest, ApplyingWithoutAPromptOnlyTakesEffect) {
    Build();
    slider->SetValue(0.6f);
    settings->SetPixle();
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.6f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("_pixle1_save"), 0.6f);
}

TEST_F(PixleSettingsTest, AScaleLeftUnappliedTakesEffectAtTheNextStart) {
    Build();
    slider->SetValue(0.4f);
    // Overwrites the scale in use, so the 0.4 below can come only from the stored value read by
    // the second Build. That Build also points slider and percent at the new scene's objects.
    Screen::renderScale = 1.0f;
    Build();
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.4f);
    EXPECT_EQ(percent->text, "40%");
}

struct StoredScale {
    float stored;
    float scale;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints it for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const StoredScale& c, std::ostream* os) {
    *os << "stored " << c.stored;
}

class StoredScaleTest : public PixleSettingsTest, public ::testing::WithParamInterface<StoredScale> {};

TEST_P(StoredScaleTest, AStoredScaleIsKeptWithinRange) {
    Prefs::SetFloat("_pixle1_save", GetParam().stored);
    Build();
    EXPECT_FLOAT_EQ(settings->PixleSettings.pixle, GetParam().scale);
    EXPECT_EQ(percent->text, GetParam().text);
}

// Finite values are clamped to 0.2 to 1.0, so 0.05 and -3 give 20% and 4 gives 100%. Infinity and
// NaN are not clamped but replaced by the first-start scale of 0.75.
INSTANTIATE_TEST_SUITE_P(Values, StoredScaleTest,
                         ::testing::Values(StoredScale{0.05f, 0.2f, "20%"}, StoredScale{-3.0f, 0.2f, "20%"},
                                           StoredScale{4.0f, 1.0f, "100%"},
                                           StoredScale{std::numeric_limits<float>::infinity(), 0.75f, "75%"},
                                           StoredScale{std::numeric_limits<float>::quiet_NaN(), 0.75f,
                                                       "75%"}));

TEST_F(PixleSettingsTest, ACorruptRecordedSizeIsRecordedAgain) {
    // Text under a number's key and a height of 0 both count as no record, so the size is taken
    // from the 1280 by 720 display again and the scale falls back to 0.75.
    Prefs::SetString("originalWidth", "wide");
    Prefs::SetInt("originalHeight", 0);
    Prefs::SetString("_pixle1_save", "most");
    Build();
    EXPECT_EQ(Prefs::GetInt("originalWidth"), 1280);
    EXPECT_EQ(Prefs::GetInt("originalHeight"), 720);
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.75f);
}
}  // namespace
