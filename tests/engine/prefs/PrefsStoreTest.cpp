/*
 * Checks PrefsStore through its public calls: first a set of value checks run once on a file and
 * once in memory, then file-only checks of sharing, saving and opening. The file-only tests put
 * several stores, a raw SQLite handle or a forked process on one path and compare what each reads.
 * Where a test ends by expecting an empty log, a logged complaint fails it even if the values are
 * right. Some tests close a store by ending a block, so that what follows sees only what reached
 * the disk.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/core/Debug.h"
#include "support/TempDir.h"

using namespace std::string_view_literals;

namespace {
// The same checks on a file and in memory: both take the same code path.
class PrefsKindsTest : public ::testing::TestWithParam<bool> {
protected:
    PrefsKindsTest()
        : store(GetParam() ? dir / "prefs.sqlite3" : std::filesystem::path(PrefsStore::kMemory)) {}

    // Must stay declared before the store: members are initialised in this order and the store's
    // path is built from dir. On teardown the store goes first, while dir still exists.
    TempDir dir;
    PrefsStore store;
};

// Bool() supplies false and true; the lambda turns them into readable test names.
INSTANTIATE_TEST_SUITE_P(FileAndMemory, PrefsKindsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_P(PrefsKindsTest, AbsentKeysReadTheirDefaults) {
    EXPECT_EQ(store.GetInt("_money_amount_t1"), 0);
    EXPECT_EQ(store.GetInt("_money_amount_t1", 7), 7);
    EXPECT_EQ(store.GetFloat("-car1_-health"), 0.0f);
    EXPECT_EQ(store.GetFloat("-car1_-health", 100.0f), 100.0f);
    EXPECT_EQ(store.GetString("last_car_selected"), "");
    EXPECT_EQ(store.GetString("last_car_selected", "car #1"), "car #1");
    EXPECT_FALSE(store.HasKey("_money_amount_t1"));
}

TEST_P(PrefsKindsTest, ValuesReadBackExactly) {
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    // 0.1 has no exact binary form, so the exact comparison below fails if storing and loading
    // shifts the float by even one step.
    store.SetFloat("tenth", 0.1f);
    store.SetFloat("negative", -17.25f);
    store.SetString("empty", "");
    // The sv suffix keeps the NUL and the text after it; a plain char pointer would end at the
    // NUL.
    store.SetString("text", "Æ drift ‘pro’ \0 tail"sv);
    // Keys and values are bound as parameters, never spliced into the SQL.
    store.SetString("x'); DROP TABLE prefs; --", "'; DELETE FROM prefs; --");

    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("negative"), -17.25f);
    // An empty string is a stored value, not an absent one, so the default must not be returned
    // for it.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("text"), "Æ drift ‘pro’ \0 tail"sv);
    EXPECT_EQ(store.GetString("x'); DROP TABLE prefs; --"), "'; DELETE FROM prefs; --");
    // Seven distinct keys were set. A DROP or DELETE taken from the quoted strings would have left
    // fewer.
    EXPECT_EQ(store.Entries().size(), 7u);
}

TEST_P(PrefsKindsTest, AKeyHoldsOneKindAndReadsAsAbsentForTheOthers) {
    store.SetInt("Generate_New_Level", 1);
    EXPECT_EQ(store.GetFloat("Generate_New_Level", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("Generate_New_Level", "none"), "none");
    EXPECT_TRUE(store.HasKey("Generate_New_Level"));

    store.SetFloat("Generate_New_Level", 1.5f);
    EXPECT_EQ(store.GetInt("Generate_New_Level", -1), -1);
    EXPECT_EQ(store.GetFloat("Generate_New_Level"), 1.5f);

    store.SetString("Generate_New_Level", "1");
    // The text "1" is not converted to a number: a read of another kind gets its default.
    EXPECT_EQ(store.GetFloat("Generate_New_Level", 4.0f), 4.0f);
    // Three sets under one key leave one entry, the last. This is an ASSERT because the next line
    // indexes element 0.
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.Entries()[0].kind(), PrefsKind::String);
}

TEST_P(PrefsKindsTest, DeleteKeyRemovesEveryKindAndDeleteAllEverything) {
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "3");
    store.DeleteKey("b");
    // Deleting an absent key must leave the other keys alone.
    store.DeleteKey("never set");
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetFloat("b", -1.0f), -1.0f);
    EXPECT_TRUE(store.HasKey("a"));

    store.DeleteAll();
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(store.GetString("c", "gone"), "gone");
}

TEST_P(PrefsKindsTest, EntriesListKeysInOrderWithTheirKinds) {
    // Set in an order other than the expected one, so listing by insertion would fail. By byte
    // value '-' (0x2D) comes before '_' (0x5F), which comes before 'l' (0x6C).
    store.SetString("last_car_selected", "car #2");
    store.SetFloat("-car1_-health", 82.5f);
    store.SetInt("_money_amount_t1", 1250);

    const std::vector<PrefsEntry> entries = store.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "-car1_-health");
    // std::get throws when the variant holds another type, so this checks the kind as well as the
    // number.
    EXPECT_EQ(std::get<float>(entries[0].value), 82.5f);
    EXPECT_EQ(entries[1].key, "_money_amount_t1");
    EXPECT_EQ(std::get<int>(entries[1].value), 1250);
    EXPECT_EQ(ToString(entries[2].kind()), "string");

    ASSERT_TRUE(store.Find("_money_amount_t1"));
    EXPECT_EQ(store.Find("_money_amount_t1")->kind(), PrefsKind::Int);
    EXPECT_FALSE(store.Find("missing"));
}

class PrefsStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    // The profile folder is not made here, so the first store opened on this path has to create
    // it.
    std::filesystem::path file = dir / "profile" / "prefs.sqlite3";
    LogCapture log;
};

TEST_F(PrefsStoreTest, EverySetIsSeenAtOnceByAnotherStoreOnTheFile) {
    PrefsStore game(file);
    PrefsStore other(file);
    EXPECT_FALSE(game.inMemory());
    EXPECT_TRUE(std::filesystem::exists(file));

    game.SetInt("_money_amount_t1", 1250);
    EXPECT_EQ(other.GetInt("_money_amount_t1"), 1250);
    other.SetString("last_car_selected", "car #2");
    EXPECT_EQ(game.GetString("last_car_selected"), "car #2");
    other.DeleteKey("_money_amount_t1");
    EXPECT_FALSE(game.HasKey("_money_amount_t1"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsStoreTest, TwoStoresWritingAlternatelyLoseNoUpdate) {
    PrefsStore a(file);
    PrefsStore b(file);
    for (int round = 0; round < 100; ++round) {
        // Each store adds one to what the other has just written: round 0 goes 0, 1, 2, and 100
        // rounds end at 200. A count read from stale memory would write back a lower number and
        // lose an update.
        a.SetInt("count", a.GetInt("count") + 1);
        b.SetInt("count", b.GetInt("count") + 1);
        a.SetFloat("a", static_cast<float>(round));
        b.SetString("b", std::to_string(round));
    }
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("count"), 200);
    EXPECT_EQ(reopened.GetFloat("a"), 99.0f);
    EXPECT_EQ(reopened.GetString("b"), "99");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsStoreTest, TwoProcessesWritingAtOnceKeepEveryWrite) {
    constexpr int kWrites = 300;
    // Runs in both processes after the fork, so that each opens its own connection; SQLite
    // connections must not be carried across a fork. The result says whether this process logged
    // nothing.
    const auto writeAll = [&](const std::string& prefix) {
        LogCapture own;
        PrefsStore store(file);
        for (int i = 0; i < kWrites; ++i) store.SetInt(prefix + std::to_string(i), i);
        return own.lines().empty();
    };
    // The temporary store closes at the end of the statement, before the fork.
    PrefsStore(file).SetInt("created", 1);  // both processes then open an existing file
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child reports through its exit status, since an expectation failing there would not
    // reach the parent. _exit also keeps it from running the fixture's teardown.
    if (child == 0) _exit(writeAll("child/") ? 0 : 1);
    EXPECT_TRUE(writeAll("parent/"));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    PrefsStore reopened(file);
    // 300 keys from each process plus "created" make 601; the prefixes keep the two sets apart.
    EXPECT_EQ(reopened.Entries().size(), 2u * kWrites + 1);
    EXPECT_EQ(reopened.GetInt("child/299"), 299);
    EXPECT_EQ(reopened.GetInt("parent/299"), 299);
}

TEST_F(PrefsStoreTest, AWriterWaitsForAnotherProcessWriteToEnd) {
    PrefsStore store(file);
    // What the store holds from this read goes stale while its own write waits.
    ASSERT_EQ(store.GetInt("theirs", -1), -1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, so it is already held when the store tries to
    // write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('theirs', 'int', 5)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // The commit needs its own thread because SetInt blocks this one until the lock is released.
    std::thread commitLater([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    store.SetInt("ours", 7);
    // Joined before the close, so that the handle is not closed while COMMIT is using it.
    commitLater.join();
    sqlite3_close(other);

    EXPECT_EQ(store.GetInt("ours"), 7);
    EXPECT_EQ(store.GetInt("theirs"), 5);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsStoreTest, SaveCheckpointsAndRefreshesTheLastGoodCopy) {
    const auto copy = PrefsStore::LastGoodCopyPath(file);
    {
        PrefsStore store(file);
        store.SetInt("_money_amount_t1", 1250);
        store.Save();
        // Looked at while the store is open, because SQLite normally deletes the log when the last
        // connection closes. Size zero means the checkpoint also truncated it.
        EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u);
        // Set after Save, so the copy must still say 1250 while the file goes on to hold 1300.
        store.SetInt("_money_amount_t1", 1300);

        const auto saved = PrefsStore::OpenReadOnly(copy);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->GetInt("_money_amount_t1"), 1250);
    }
    EXPECT_EQ(PrefsStore(file).GetInt("_money_amount_t1"), 1300);
    // One file of its own, in rollback mode (header bytes 18 and 19), with nothing left beside it.
    const std::string header = ReadFile(copy).substr(0, 20);
    EXPECT_EQ(header.substr(18), "\x01\x01"sv);
    for (const char* beside : {".tmp", "-wal", "-shm", "-journal", ".tmp-wal", ".tmp-journal"})
        EXPECT_FALSE(std::filesystem::exists(copy.string() + beside)) << beside;
    EXPECT_TRUE(log.lines().empty());
}

// The copy is rewritten (a new file renamed over it) only when it differs from the file.
TEST_F(PrefsStoreTest, SaveRewritesTheCopyOnlyWhenItHoldsSomethingElse) {
    const auto copy = PrefsStore::LastGoodCopyPath(file);
    // Identifies the copy by its inode: the new file exists beside the old one until the rename,
    // so a rewrite changes the number. A missing copy gives 0.
    const auto inode = [&copy] {
        struct stat info {};
        return ::stat(copy.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    {
        PrefsStore store(file);
        store.SetInt("money", 1250);
        store.SetFloat("volume", 0.5f);
        store.Save();
    }
    // A fresh store has made no Save of its own, so it must find out from the copy itself that
    // nothing differs.
    PrefsStore store(file);
    const auto saved = inode();
    store.Save();
    EXPECT_EQ(inode(), saved) << "a new session with nothing changed";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes build on each other: "money" goes from int 1250 to int 1300 to float 1300, which
    // differs only in kind. The step above 0.5f is about 0.00000006, so a comparison with a
    // tolerance or of rounded text would miss it. The last case changes no setting, only the copy.
    for (const Change& change : std::initializer_list<Change>{
             {"a new value", [&] { store.SetInt("money", 1300); }},
             {"the same number as another kind", [&] { store.SetFloat("money", 1300.0f); }},
             {"a float one step away", [&] { store.SetFloat("volume", std::nextafter(0.5f, 1.0f)); }},
             {"an empty string added", [&] { store.SetString("plate", ""); }},
             {"a change by another store on the file", [&] { PrefsStore(file).SetString("car", "car #2"); }},
             {"a damaged copy", [&] { WriteFile(copy, "garbage"); }},
         }) {
        SCOPED_TRACE(change.what);
        const auto before = inode();
        change.make();
        store.Save();
        EXPECT_NE(inode(), before);
        EXPECT_EQ(PrefsStore::OpenReadOnly(copy)->Entries(), store.Entries());
        const auto refreshed = inode();
        // A second Save with nothing changed in between must keep the copy just written.
        store.Save();
        EXPECT_EQ(inode(), refreshed);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsStoreTest, ReadOnlyStoresNeitherCreateNorChangeTheFile) {
    EXPECT_FALSE(PrefsStore::OpenReadOnly(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(log.Count("Could not read stored settings"), 1);

    PrefsStore(file).SetInt("_money_amount_t1", 40);
    const auto reader = PrefsStore::OpenReadOnly(file);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->GetInt("_money_amount_t1"), 40);
    // A set on a read-only store is logged and dropped; the value in the file stays 40.
    reader->SetInt("_money_amount_t1", 1000000);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not write \"_money_amount_t1\""));
    EXPECT_EQ(PrefsStore(file).GetInt("_money_amount_t1"), 40);
}

TEST_F(PrefsStoreTest, AFolderThatCannotBeMadeLeavesTheStoreInMemory) {
    // A regular file in the folder's place makes creating it fail whatever the user's permissions,
    // even for root.
    WriteFile(dir / "blocked", "a file where the folder should be");
    PrefsStore store(dir / "blocked" / "prefs.sqlite3");
    EXPECT_TRUE(store.inMemory());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keeping settings in memory"));
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3);
}
}  // namespace
