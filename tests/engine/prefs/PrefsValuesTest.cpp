// Numbers as a file may hold them (edited, damaged, or beyond what the game writes): each reads as
// a value of the game's type, and a value that had to be changed says so once per key.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "support/RowName.h"
#include "support/TempDir.h"

namespace {
template <class T>
struct Stored {
    const char* sql;   // the stored value, as SQL
    T expected;        // read with the default 7
    const char* line;  // the warning; empty when the value reads as stored

    friend void PrintTo(const Stored& s, std::ostream* out) { *out << s.sql; }
};

// A file that holds `sql` under the key "value" of `kind`; the first read of it is logged.
template <class T>
class PrefsValuesTest : public ::testing::TestWithParam<Stored<T>> {
protected:
    void Check(const char* kind, T (PrefsStore::*get)(std::string_view, T) const) {
        const Stored<T>& s = this->GetParam();
        PrefsStore(file).SetInt("created", 1);
        RunSql(file,
               (std::string("INSERT INTO prefs VALUES('value', '") + kind + "', " + s.sql + ")").c_str());
        LogCapture log;
        const PrefsStore store(file);
        EXPECT_EQ((store.*get)("value", T{7}), s.expected);
        EXPECT_EQ((store.*get)("value", T{7}), s.expected);
        ASSERT_EQ(log.lines().size(), *s.line ? 1u : 0u);
        if (*s.line) {
            EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
            EXPECT_EQ(log.lines()[0].text, std::string("Stored setting \"value\" holds ") + s.line);
        }
    }

    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
};

using IntValuesTest = PrefsValuesTest<int>;
using FloatValuesTest = PrefsValuesTest<float>;

TEST_P(IntValuesTest, ReadAsIntegersInRange) {
    Check("int", &PrefsStore::GetInt);
}

TEST_P(FloatValuesTest, ReadAsFiniteFloats) {
    Check("float", &PrefsStore::GetFloat);
}

INSTANTIATE_TEST_SUITE_P(
    Ints, IntValuesTest,
    ::testing::Values(
        Stored<int>{"1250", 1250, ""}, Stored<int>{"-2147483648", INT_MIN, ""},
        Stored<int>{"2147483648", INT_MAX, "2147483648, beyond the range of an integer; reading 2147483647"},
        Stored<int>{"4294967296", INT_MAX, "4294967296, beyond the range of an integer; reading 2147483647"},
        Stored<int>{"-2147483649", INT_MIN,
                    "-2147483649, beyond the range of an integer; reading -2147483648"},
        Stored<int>{"NULL", 7, "no number; reading the default 7"},
        Stored<int>{"'lots'", 7, "no number; reading the default 7"}),
    RowName());

INSTANTIATE_TEST_SUITE_P(
    Floats, FloatValuesTest,
    ::testing::Values(Stored<float>{"82.5", 82.5f, ""}, Stored<float>{"40", 40.0f, ""},
                      Stored<float>{"NULL", 7.0f, "no number; reading the default 7"},
                      Stored<float>{"9e999", 7.0f, "inf, not a finite float; reading the default 7"},
                      Stored<float>{"-9e999", 7.0f, "-inf, not a finite float; reading the default 7"},
                      Stored<float>{"1e300", 7.0f, "1e+300, not a finite float; reading the default 7"},
                      Stored<float>{"'fast'", 7.0f, "no number; reading the default 7"}),
    RowName());

TEST(PrefsValuesTest, ANotANumberTheGameWroteReadsAsTheDefault) {
    PrefsStore store(PrefsStore::kMemory);
    LogCapture log;
    store.SetFloat("-car1_-health", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("RenderScale", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("-car1_-health", 100.0f), 100.0f);
    EXPECT_EQ(store.GetFloat("RenderScale", 1.0f), 1.0f);
    EXPECT_EQ(log.lines().size(), 2u);
}
}  // namespace
