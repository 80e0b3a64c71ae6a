/*
 * Drives the static Prefs calls in three states: unopened, in memory, and on a profile file. They
 * share one store across the process, so the fixture closes it after each test and the unopened
 * test closes it first too. The profile test saves, changes and closes, then opens the file again
 * to see what lasted.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {
class PrefsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the store closes while its folder and the log
    // capture still exist.
    ~PrefsTest() override { Prefs::Close(); }

    TempDir dir;
    LogCapture log;
};

TEST_F(PrefsTest, UnopenedPrefsKeepValuesInMemoryWithOneWarning) {
    Prefs::Close();
    Prefs::SetInt("_money_amount_t1", 250);
    Prefs::SetFloat("-car1_-health", 80.0f);

    EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 250);
    EXPECT_EQ(Prefs::GetFloat("-car1_-health", 100.0f), 80.0f);
    EXPECT_TRUE(Prefs::Store().inMemory());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "before a profile was opened"));
}

TEST_F(PrefsTest, UseMemoryStartsEmptyWithoutWarning) {
    Prefs::UseMemory();
    Prefs::SetString("last_car_selected", "car #2");
    // The second call replaces the store, dropping what the first one held.
    Prefs::UseMemory();
    EXPECT_FALSE(Prefs::HasKey("last_car_selected"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsTest, AnOpenedProfileOutlivesClose) {
    const auto file = dir / "profile" / Prefs::kFileName;
    Prefs::Open(file);
    Prefs::SetInt("_diamond_amount_t1", 12);
    Prefs::SetString("UpgradeEndTime_engine_car #1 t", "1700000000");
    EXPECT_EQ(PrefsStore(file).GetInt("_diamond_amount_t1"), 12);
    Prefs::Save();
    // Deleted after Save, so the deletion must last without another one.
    Prefs::DeleteKey("_diamond_amount_t1");
    Prefs::Close();

    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("_diamond_amount_t1"));
    EXPECT_EQ(Prefs::GetString("UpgradeEndTime_engine_car #1 t"), "1700000000");
    EXPECT_TRUE(std::filesystem::exists(PrefsStore::LastGoodCopyPath(file)));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("UpgradeEndTime_engine_car #1 t"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsTest, DefaultDataDirFollowsXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/sideslip"},
        {nullptr, "/home/player/.local/share/sideslip"},
        {"", "/home/player/.local/share/sideslip"},
        {"relative/data", "/home/player/.local/share/sideslip"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        // A null value stands for an unset variable; like an empty or relative path, it falls back
        // to HOME.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Prefs::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}
}  // namespace
