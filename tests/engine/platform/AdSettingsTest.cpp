// The local network's settings: fill texts and what AppSettings may hold.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/AdSettings.h"

namespace {
// Rejected rows leave out the last two fields, which are then zero and are not compared.
struct FillCase {
    const char* text;
    bool accepted;
    AdFill fill;
    int failEvery;
};

// GoogleTest finds this by argument type and prints the text, not the raw bytes, when a case
// fails.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class AdFillText : public ::testing::TestWithParam<FillCase> {};

TEST_P(AdFillText, ParsesOrLeavesTheFillAlone) {
    const FillCase& c = GetParam();
    AdSettings s;
    // Never differs from the default, Always, so a rejected text that reset the fill would be
    // noticed.
    s.fill = AdFill::Never;
    EXPECT_EQ(s.SetFill(c.text), c.accepted);
    EXPECT_EQ(s.fill, c.accepted ? c.fill : AdFill::Never);
    // The count has a meaning for FailEvery only; the 0 in the other accepted rows is not checked.
    if (c.accepted && c.fill == AdFill::FailEvery) {
        EXPECT_EQ(s.failEvery, c.failEvery);
    }
}

// The count has to be a whole number of at least 1 with nothing after it, and the words are
// matched with their case.
INSTANTIATE_TEST_SUITE_P(Texts, AdFillText,
                         ::testing::Values(FillCase{"always", true, AdFill::Always, 0},
                                           FillCase{"never", true, AdFill::Never, 0},
                                           FillCase{"fail-every:3", true, AdFill::FailEvery, 3},
                                           FillCase{"fail-every:1", true, AdFill::FailEvery, 1},
                                           FillCase{"fail-every:0", false}, FillCase{"fail-every:", false},
                                           FillCase{"fail-every:2x", false}, FillCase{"fail-every:-2", false},
                                           FillCase{"Always", false}, FillCase{"", false}));

class AdSettingsFromApp : public ::testing::Test {
protected:
    AdSettingsFromApp() { Debug::SetConsoleEnabled(false); }
    ~AdSettingsFromApp() override {
        // AppSettings is shared by the whole process, so both keys are overwritten on the way out,
        // lest a value such as "sometimes" reach a later test.
        AppSettings::Set("ad_fill", "");
        AppSettings::Set("ad_latency", "");
        Debug::SetConsoleEnabled(true);
    }
    LogCapture log;
};

TEST_F(AdSettingsFromApp, ReadsFillAndLatency) {
    AppSettings::Set("ad_fill", "fail-every:4");
    AppSettings::Set("ad_latency", "0.75");
    AdSettings s = AdSettings::FromAppSettings();
    EXPECT_EQ(s.fill, AdFill::FailEvery);
    EXPECT_EQ(s.failEvery, 4);
    EXPECT_FLOAT_EQ(s.latency, 0.75f);
    // Readable values are taken without a word in the log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdSettingsFromApp, UnreadableValuesAreLoggedAndKeepTheDefaults) {
    AppSettings::Set("ad_fill", "sometimes");
    // This reads as a number, but a latency cannot be negative, so it is refused like text and the
    // default 0 stays.
    AppSettings::Set("ad_latency", "-1");
    AdSettings s = AdSettings::FromAppSettings();
    EXPECT_EQ(s.fill, AdFill::Always);
    EXPECT_FLOAT_EQ(s.latency, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ad_fill \"sometimes\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ad_latency \"-1\""));
}
}  // namespace
