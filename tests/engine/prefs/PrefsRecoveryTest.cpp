/*
 * Puts a broken, empty or missing settings file in place, opens a PrefsStore on it and checks what
 * the player gets back, what is logged and what became of the old bytes. A broken file is moved
 * aside, and its settings come from the last good copy if that is sound, else the store starts
 * empty. An empty or missing file counts as a new profile only when no copy lies beside it.
 * Helpers that edit raw bytes close their store first, so that the main file holds the rows. The
 * copy exists only after a Save, so tests that need one save before doing the damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// A settings file large enough to span several pages.
void ManyPages(const fs::path& file) {
    PrefsStore store(file);
    // 400 values of 100 bytes come to over 40,000 bytes, about ten pages of 4096.
    for (int i = 0; i < 400; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'x'));
}

// ... with one page in the middle overwritten.
void BreakAPage(const fs::path& file) {
    ManyPages(file);
    std::string bytes = ReadFile(file);
    // The sixth page, bytes 20480 to 24575, is overwritten below and must not be the last one. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_GT(bytes.size(), 6u * 4096);
    // The length stays the same and the header on the first page stays intact, so the file still
    // looks like a database from its start.
    bytes.replace(5 * 4096, 4096, std::string(4096, '\xa5'));
    WriteFile(file, bytes);
}

// Two rows' keys swapped in place: every page is sound, but the rows are out of key order, so a
// lookup misses a row that is there.
void SwapTwoKeys(const fs::path& file) {
    {
        PrefsStore store(file);
        for (int i = 1; i < 10; ++i) store.SetInt("order_key_" + std::to_string(i), i * 100);
    }
    std::string bytes = ReadFile(file);
    const size_t third = bytes.find("order_key_3"), seventh = bytes.find("order_key_7");
    ASSERT_NE(third, std::string::npos);
    ASSERT_NE(seventh, std::string::npos);
    // "order_key_" has ten characters, so offset 10 is the digit. Swapping single digits changes
    // no length, which keeps the page's layout valid.
    bytes[third + 10] = '7';
    bytes[seventh + 10] = '3';
    WriteFile(file, bytes);
}

// One way to damage a file. The name becomes part of the test name, so it must consist of letters,
// digits or underscores.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const Damage kDamages[] = {
    {"NotADatabase", [](const fs::path& f) { WriteFile(f, "money=1250\nthis is no database at all\n"); }},
    {"FailsTheIntegrityCheck", BreakAPage},
    {"RowsOutOfKeyOrder", SwapTwoKeys},
    {"Truncated",
     [](const fs::path& f) {
         ManyPages(f);
         // Cuts at 12388 bytes, a hundred bytes into the fourth page, so the header speaks of
         // pages that are gone.
         WriteFile(f, ReadFile(f).substr(0, 3 * 4096 + 100));
     }},
    {"AnotherSchema", [](const fs::path& f) { RunSql(f, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"OurMarkWithoutTheKindColumn",
     [](const fs::path& f) {
         // The same application_id and user_version as in kEmptySchema below, but a table without
         // its kind column: the mark alone must not make a file pass as settings.
         RunSql(f,
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA application_id = 1397967952;"
                "PRAGMA user_version = 1");
     }},
};

// The damaged files moved aside, without their -wal and -shm files.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The fixture only names the path; a test decides what lies there before it opens its store.
class PrefsRecoveryTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
};

class DamagedFileTest : public PrefsRecoveryTest, public ::testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedFileTest, WithoutALastGoodCopyIsMovedAsideAndStartsEmpty) {
    GetParam().make(file);
    // Read after the damage and before the store opens, to prove that the file moved aside is the
    // damaged one, byte for byte.
    const std::string original = ReadFile(file);
    LogCapture log;

    PrefsStore store(file);

    EXPECT_FALSE(store.inMemory());
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find(file.string() + " were damaged"), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("started empty"), std::string::npos);
    const auto aside = DamagedCopies(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadFile(aside[0]) == original);  // not printed: it may be binary
    EXPECT_NE(log.lines()[0].text.find(aside[0].string()), std::string::npos);

    // The new file must work as well: a second store opened on it reads the value back.
    store.SetInt("_money_amount_t1", 5);
    EXPECT_EQ(PrefsStore(file).GetInt("_money_amount_t1"), 5);
}

TEST_F(PrefsRecoveryTest, ADamagedFileIsReplacedByTheLastGoodCopy) {
    {
        PrefsStore store(file);
        store.SetInt("_money_amount_t1", 1250);
        store.SetString("last_car_selected", "car #2");
        store.Save();
        store.SetInt("_money_amount_t1", 1300);  // after the last Save: not in the copy
    }
    // The first store is closed by now, so nothing of it can write over the garbage. The 1300 is
    // lost with the file and 1250 comes back from the copy.
    WriteFile(file, "garbage over the whole file");
    LogCapture log;

    PrefsStore store(file);

    EXPECT_EQ(store.GetInt("_money_amount_t1"), 1250);
    EXPECT_EQ(store.GetString("last_car_selected"), "car #2");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("restored the last good copy"), std::string::npos);
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
    EXPECT_TRUE(fs::exists(PrefsStore::LastGoodCopyPath(file)));
}

TEST_F(PrefsRecoveryTest, ADamagedLastGoodCopyIsNotUsed) {
    WriteFile(file, "garbage");
    WriteFile(PrefsStore::LastGoodCopyPath(file), "garbage too");
    LogCapture log;

    PrefsStore store(file);

    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(log.Count("started empty"), 1);
}

TEST_F(PrefsRecoveryTest, TheLogFilesOfADamagedFileMoveWithIt) {
    WriteFile(file, "garbage");
    // A log left behind would lie beside the new file of the same name, to which it does not
    // belong.
    WriteFile(file.string() + "-wal", "old log");
    WriteFile(file.string() + "-shm", "old index");

    PrefsStore store(file);
    store.SetInt("_money_amount_t1", 5);

    const auto aside = DamagedCopies(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), "old log");
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));  // an index SQLite may rebuild
    EXPECT_EQ(store.GetInt("_money_amount_t1"), 5);
}

TEST_F(PrefsRecoveryTest, ASecondDamageKeepsTheFirstCopy) {
    WriteFile(file, "first garbage");
    { PrefsStore first(file); }
    WriteFile(file, "second garbage");
    PrefsStore second(file);

    const auto aside = DamagedCopies(dir.path());
    // The two files moved aside need different names, and their different contents show that the
    // second did not replace the first.
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_TRUE(ReadFile(aside[0]) != ReadFile(aside[1]));
}

// A valid settings table without rows, so the file is sound and only the lack of settings sets it
// apart.
constexpr const char* kEmptySchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1397967952; PRAGMA user_version = 1";

// A profile of 12,067 money and its last good copy.
void SavedProfile(const fs::path& file) {
    // Two settings, a number the test of a copy with more settings relies on.
    PrefsStore store(file);
    store.SetInt("_money_amount_t1", 12067);
    store.SetInt("_diamond_amount_t1", 3);
    store.Save();
}

struct Emptiness {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const Emptiness& e, std::ostream* out) {
    *out << e.name;
}

class EmptyFileTest : public PrefsRecoveryTest, public ::testing::WithParamInterface<Emptiness> {};

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyFileTest,
                         ::testing::Values(Emptiness{"ZeroBytes",
                                                     [](const fs::path& f) { WriteFile(f, ""); }},
                                           Emptiness{"NoSettingsInIt",
                                                     [](const fs::path& f) {
                                                         // The saved file already has a prefs table, so
                                                         // CREATE TABLE would fail unless the file goes
                                                         // first.
                                                         fs::remove(f);
                                                         RunSql(f, kEmptySchema);
                                                     }},
                                           Emptiness{"Missing", [](const fs::path& f) { fs::remove(f); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EmptyFileTest, BesideALastGoodCopyIsNoNewProfile) {
    SavedProfile(file);
    GetParam().make(file);
    LogCapture log;
    {
        PrefsStore store(file);
        EXPECT_EQ(store.GetInt("_money_amount_t1"), 12067);
        EXPECT_EQ(store.GetInt("_diamond_amount_t1"), 3);
        store.SetInt("_money_amount_t1", 12100);
        // Play goes on after the restore: this Save takes 12100 into the copy without another
        // line, as both hold two settings.
        store.Save();
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("restored the last good copy"), std::string::npos)
        << log.lines()[0].text;
    EXPECT_EQ(PrefsStore::OpenReadOnly(PrefsStore::LastGoodCopyPath(file))->GetInt("_money_amount_t1"),
              12100);
}

TEST_F(PrefsRecoveryTest, AnEmptyFileWithoutACopyIsANewProfileWithoutALine) {
    WriteFile(file, "");
    LogCapture log;
    PrefsStore store(file);
    store.SetInt("_money_amount_t1", 20);
    store.Save();
    // With no copy there is no sign of an earlier profile, so there is nothing to warn about.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(PrefsStore(file).GetInt("_money_amount_t1"), 20);
}

TEST_F(PrefsRecoveryTest, ACopyWithMoreSettingsIsKeptAsideInsteadOfReplaced) {
    SavedProfile(file);
    LogCapture log;
    PrefsStore store(file);
    // Leaves one setting against two in the copy, so plainly replacing the copy on Save would lose
    // the only record of the diamonds.
    store.DeleteKey("_diamond_amount_t1");
    store.Save();

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("hold fewer settings (1) than their last good copy (2); kept that copy as"));
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.bak.older-"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(PrefsStore::OpenReadOnly(kept[0])->GetInt("_diamond_amount_t1"), 3);
    EXPECT_FALSE(PrefsStore::OpenReadOnly(PrefsStore::LastGoodCopyPath(file))->HasKey("_diamond_amount_t1"));
    store.Save();
    EXPECT_EQ(log.lines().size(), 1u) << "the copy now holds as much as the file";
}

TEST_F(PrefsRecoveryTest, ADamagedFileOnAFullDiskPlaysOnFromTheCopyAndIsWrittenLater) {
    SavedProfile(file);
    WriteFile(file, "garbage");
    // Only writes fail, so the damaged file can still be read and moved aside, while putting the
    // copy in its place cannot succeed.
    ScopedStorageFault full(StorageFault::Full, StorageOp::Write);
    LogCapture log;
    PrefsStore store(file);
    store.SetRetryInterval(std::chrono::milliseconds(0));

    EXPECT_TRUE(store.inMemory());
    EXPECT_EQ(store.GetInt("_money_amount_t1"), 12067);
    // With an interval of zero this set may try the file at once; it is refused, yet the log stays
    // at one line. The new amount lives in memory, and the copy keeps 12067.
    store.SetInt("_money_amount_t1", 12500);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not restore the last good copy"));
    EXPECT_TRUE(log.Contains("playing on from its last good copy in memory"));
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
    EXPECT_EQ(PrefsStore::OpenReadOnly(PrefsStore::LastGoodCopyPath(file))->GetInt("_money_amount_t1"),
              12067);

    full.Clear();
    // The first change after the disk has room brings the 12500 held in memory into the file along
    // with its own value.
    store.SetInt("_diamond_amount_t1", 4);
    EXPECT_FALSE(store.inMemory());
    const PrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("_money_amount_t1"), 12500);
    EXPECT_EQ(reopened.GetInt("_diamond_amount_t1"), 4);
}
}  // namespace
