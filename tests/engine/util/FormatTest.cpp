/*
 * Turns numbers into text and compares the result character by character. The locale is state
 * shared by the whole process: Number and N0 take their group separator from whatever SetLocale
 * chose last. The fixture therefore sets a known locale before each test and resets it afterwards,
 * and the tests about locales choose their own.
 */
#include "engine/util/Format.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Debug.h"
#include "support/ScopedEnv.h"

namespace {
class FormatTest : public ::testing::Test {
protected:
    FormatTest() { Format::SetLocale("en-US"); }
    ~FormatTest() override { Format::SetLocale(""); }
};

TEST_F(FormatTest, PatternsRoundToNearestWithHalvesToEven) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A tie must be exact in
    // binary: 1.005 is stored slightly below its decimal value and rounds down. A negative number
    // that rounds to zero loses its sign, and a carry may add a digit or a separator, as 999.5
    // does.
    const Case cases[] = {
        {2.5, "0", "2"},
        {3.5, "0", "4"},
        {-2.5, "0", "-2"},
        {0.5, "0", "0"},
        {1.5, "0", "2"},
        {2.51, "0", "3"},
        {-0.4, "0", "0"},
        {17.25, "0.0", "17.2"},
        {17.35, "0.0", "17.4"},
        {-1.25, "0.0", "-1.2"},
        {16.0, "0.0", "16.0"},
        {0.125, "0.00", "0.12"},
        {0.375, "0.00", "0.38"},
        {1.005, "0.00", "1.00"},
        {-0.001, "0.00", "0.00"},
        {99.999, "0.00", "100.00"},
        {1234.5, "N0", "1,234"},
        {1235.5, "N0", "1,236"},
        {999.5, "N0", "1,000"},
        {-1234567.0, "N0", "-1,234,567"},
        {0.0, "N0", "0"},
        {-0.3, "N0", "0"},
        {1e15, "N0", "1,000,000,000,000,000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format::Number(c.value, c.pattern), c.expected) << c.value << " as " << c.pattern;
}

TEST_F(FormatTest, N0GroupsWholeNumbers) {
    struct Case {
        long long value;
        const char* expected;
    };
    // The sign is no digit: counted as one, it would put a comma right after the minus in
    // -999,999. LLONG_MIN has no positive counterpart in long long, so its digits cannot be had by
    // simply negating it.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {-999999, "-999,999"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::N0(c.value), c.expected);
    EXPECT_EQ(Format::N0(INT_MAX), "2,147,483,647");
    EXPECT_EQ(Format::N0(1250.0f), "1,250");
}

TEST_F(FormatTest, GeneralIsTheShortestTextOfTheFloat) {
    struct Case {
        float value;
        const char* expected;
    };
    // Shortest means the fewest digits that still read back as the same float. 0.1f widened to
    // double would show as 0.10000000149, while a third needs eight digits.
    const Case cases[] = {
        {16.0f, "16"},   {17.5f, "17.5"}, {0.1f, "0.1"},   {-3.25f, "-3.25"},
        {100.0f, "100"}, {0.0f, "0"},     {2.75f, "2.75"}, {1.0f / 3.0f, "0.33333334"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::General(c.value), c.expected);
}

TEST_F(FormatTest, GroupingFollowsTheLocale) {
    struct Case {
        const char* locale;
        const char* expected;
    };
    // The region can overrule the language, as Swiss German and the two kinds of Portuguese show.
    // Either dash or underscore may join them, and an encoding or modifier after them is ignored.
    const Case cases[] = {
        {"en-US", "1,234,567"},
        {"en_GB.UTF-8", "1,234,567"},
        {"de-DE", "1.234.567"},
        {"de_AT.UTF-8@euro", "1.234.567"},
        {"de_CH.UTF-8", "1\u2019234\u2019567"},
        {"fr-FR", "1\u202F234\u202F567"},
        {"ru_RU.UTF-8", "1\u00A0234\u00A0567"},
        {"pt-BR", "1.234.567"},
        {"pt_PT", "1\u00A0234\u00A0567"},
        {"ja-JP", "1,234,567"},
        {"C", "1,234,567"},
        {"POSIX", "1,234,567"},
    };
    for (const Case& c : cases) {
        Format::SetLocale(c.locale);
        EXPECT_EQ(Format::N0(1234567), c.expected) << c.locale;
    }
}

TEST_F(FormatTest, AnEmptyLocaleReadsTheEnvironmentInPosixOrder) {
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        const char* separator;
    };
    // LC_ALL comes before LC_NUMERIC, and that before LANG. A variable set to nothing counts as
    // unset, so the first row falls through to German.
    const Case cases[] = {
        {"", "de_DE.UTF-8", "en_US.UTF-8", "."},
        {"fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "\u202F"},
        {"", "", "es_ES.UTF-8", "."},
        {"", "", "", ","},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.all);
        ScopedEnv numeric("LC_NUMERIC", c.numeric);
        ScopedEnv lang("LANG", c.lang);
        // The variables must be in place before this call, which is where they are read.
        Format::SetLocale("");
        EXPECT_EQ(Format::GroupSeparator(), c.separator) << c.all << "|" << c.numeric << "|" << c.lang;
    }
}

TEST_F(FormatTest, AnUnknownPatternIsLoggedAndShowsTheGeneralText) {
    // Has to exist before the call whose warning it is to catch.
    LogCapture log;
    // Had the pattern been applied, three decimals would show: 17.500.
    EXPECT_EQ(Format::Number(17.5, "#,##0.000"), "17.5");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "#,##0.000"));
}
}  // namespace
