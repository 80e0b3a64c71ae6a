// A full disk, an I/O error, a read-only file or a file that cannot be opened, at start or in the
// middle of play: the player's file and its last good copy stay as they were, the game reads back
// what it wrote, one line says so, and the progress reaches the file once it can be written.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kMoney = "_money_amount_t1";
constexpr const char* kDiamonds = "_diamond_amount_t1";
constexpr const char* kCar = "last_car_selected";

struct Fault {
    StorageFault fault;
    StorageOp op;
    bool atStart;  // else after the session's first writes went through
};

// GoogleTest finds this overload through the argument's type and uses it to print the parameter of
// a failing case.
void PrintTo(const Fault& f, std::ostream* out) {
    *out << ToString(f.fault) << (f.op == StorageOp::Open ? " open" : " write")
         << (f.atStart ? " at start" : " mid-game");
}

// Leaves out Info lines, so the notice that the file can be written again does not count as a
// problem.
std::vector<LogLine> Problems(const LogCapture& log) {
    std::vector<LogLine> found;
    for (const LogLine& line : log.lines())
        if (line.level != LogLevel::Info) found.push_back(line);
    return found;
}

// The files beside the settings, without SQLite's own -wal and -shm.
std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // SQLite creates and removes these two as connections open and close, so they would make
        // two listings differ for no reason that matters here.
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) names.push_back(name);
    }
    // A directory iterator promises no order, and the test compares two listings as whole vectors.
    std::sort(names.begin(), names.end());
    return names;
}

class PrefsFaultTest : public ::testing::TestWithParam<Fault> {
protected:
    // The store closes at the end of the constructor, so a test begins with a closed file and,
    // from Save, a last good copy with the same settings. The fault hook is installed before the
    // first store is opened, as in the other tests here.
    PrefsFaultTest() {
        ScopedStorageFault::Install();
        PrefsStore profile(file);
        profile.SetInt(kMoney, 14781);
        profile.SetInt(kDiamonds, 4);
        profile.SetString(kCar, "Car 1");
        profile.Save();
    }

    // Reads through a separate read-only store, so it sees what is in the file and not what the
    // store under test holds in memory. The result is -1 both for a file that cannot be opened and
    // for a missing key.
    int StoredMoney() const {
        const auto reader = PrefsStore::OpenReadOnly(file);
        return reader ? reader->GetInt(kMoney, -1) : -1;
    }

    // The order of these members matters: file is built from dir and copy from file.
    TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
    fs::path copy = PrefsStore::LastGoodCopyPath(file);
};

TEST_P(PrefsFaultTest, ThePlayerPlaysOnAndTheProgressIsWrittenOnceWritingWorksAgain) {
    const Fault& f = GetParam();
    const std::string copyBefore = ReadFile(copy);
    // Optional, so that one test body can start the fault either before the store opens or after
    // its first write.
    std::optional<ScopedStorageFault> fault;
    LogCapture log;
    if (f.atStart) fault.emplace(f.fault, f.op);
    PrefsStore store(file);
    // An hour keeps the store from trying the file again until the test shortens the interval.
    store.SetRetryInterval(std::chrono::hours(1));
    EXPECT_EQ(store.GetInt(kMoney), 14781);
    int before = 14781;
    if (!f.atStart) {
        // The assignment inside the call notes the amount that reached the file before the fault,
        // which is what StoredMoney must find later: 14800 mid-game, 14781 at start.
        store.SetInt(kMoney, before = 14800);
        fault.emplace(f.fault, f.op);
    }
    // Taken after the mid-game write, whose 14800 may still sit in the -wal file. The comparison
    // of bytes therefore covers the main file alone, and StoredMoney checks the value through
    // SQLite.
    const std::string fileBefore = ReadFile(file);
    const auto namesBefore = FilesIn(dir.path());

    store.SetInt(kMoney, 15000);
    store.SetString(kCar, "Car 2");
    store.DeleteKey(kDiamonds);
    // With these, more than a hundred changes are refused in a row, and still a single problem may
    // be logged.
    for (int i = 0; i < 100; ++i) store.SetFloat("_stars_" + std::to_string(i), 2.5f);
    store.Save();

    EXPECT_TRUE(store.inMemory());
    EXPECT_EQ(store.GetInt(kMoney), 15000);
    EXPECT_EQ(store.GetString(kCar), "Car 2");
    EXPECT_FALSE(store.HasKey(kDiamonds));
    EXPECT_EQ(store.GetFloat("_stars_99"), 2.5f);
    const auto problems = Problems(log);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].level, LogLevel::Warning);
    EXPECT_NE(problems[0].text.find(file.string()), std::string::npos) << problems[0].text;
    EXPECT_NE(problems[0].text.find("the progress is written into the file once it can be written again"),
              std::string::npos)
        << problems[0].text;
    EXPECT_TRUE(ReadFile(file) == fileBefore);
    EXPECT_TRUE(ReadFile(copy) == copyBefore);
    EXPECT_EQ(FilesIn(dir.path()), namesBefore);
    EXPECT_GT(fault->failures(), 0);

    // Ends the failure but keeps the store in memory. It comes before StoredMoney, whose own
    // opening of the file could otherwise be refused as well.
    fault->Clear();
    EXPECT_EQ(StoredMoney(), before) << "nothing was written while it failed";
    store.SetInt("_tutorial_done", 1);
    EXPECT_TRUE(store.inMemory()) << "not tried again before the interval is over";
    // With no interval left, the next set tries the file at once and takes along everything held
    // in memory, not just its own key.
    store.SetRetryInterval(std::chrono::milliseconds(0));
    store.SetInt("_tutorial_done", 1);

    EXPECT_FALSE(store.inMemory());
    EXPECT_EQ(store.GetInt(kMoney), 15000) << "read back from the file now";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "can be written again"));
    EXPECT_EQ(Problems(log).size(), 1u);
    // The write-back reaches the file; this Save brings the copy up to date too, so the loop can
    // expect the same values in both.
    store.Save();
    for (const fs::path& written : {file, copy}) {
        const auto reader = PrefsStore::OpenReadOnly(written);
        ASSERT_TRUE(reader) << written;
        EXPECT_EQ(reader->GetInt(kMoney), 15000) << written;
        EXPECT_EQ(reader->GetString(kCar), "Car 2") << written;
        EXPECT_FALSE(reader->HasKey(kDiamonds)) << written;
        EXPECT_EQ(reader->GetFloat("_stars_42"), 2.5f) << written;
        EXPECT_EQ(reader->GetInt("_tutorial_done"), 1) << written;
    }
}

// Open faults come only at start, since a store in mid-game already has its file open. The last
// argument builds the test names, which must be unique and may not hold the spaces that PrintTo
// writes.
INSTANTIATE_TEST_SUITE_P(Faults, PrefsFaultTest,
                         ::testing::Values(Fault{StorageFault::Full, StorageOp::Open, true},
                                           Fault{StorageFault::IoError, StorageOp::Open, true},
                                           Fault{StorageFault::ReadOnly, StorageOp::Open, true},
                                           Fault{StorageFault::CantOpen, StorageOp::Open, true},
                                           Fault{StorageFault::Full, StorageOp::Write, true},
                                           Fault{StorageFault::IoError, StorageOp::Write, true},
                                           Fault{StorageFault::ReadOnly, StorageOp::Write, true},
                                           Fault{StorageFault::Full, StorageOp::Write, false},
                                           Fault{StorageFault::IoError, StorageOp::Write, false},
                                           Fault{StorageFault::ReadOnly, StorageOp::Write, false}),
                         [](const auto& info) {
                             const Fault& f = info.param;
                             return std::string(ToString(f.fault)) +
                                    (f.op == StorageOp::Open ? "Open" : "Write") +
                                    (f.atStart ? "AtStart" : "MidGame");
                         });

// Three amounts tell the sources apart: 100 is in the last good copy, 150 in the main file after
// the checkpoint, and 250 only in the log. Reading 150 would mean the log was ignored. The running
// store stays open throughout, because closing it would move the log into the file.
TEST(PrefsFaultStartTest, AFileWhoseLogHoldsCommitsIsNotReadWithoutIt) {
    ScopedStorageFault::Install();
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    PrefsStore running(file);  // another process, whose last change is still only in the log
    running.SetInt(kMoney, 100);
    running.Save();
    running.SetInt(kMoney, 150);
    RunSql(file, "PRAGMA wal_checkpoint(TRUNCATE)");
    running.SetInt(kMoney, 250);
    ScopedStorageFault full(StorageFault::Full, StorageOp::Open);
    LogCapture log;

    PrefsStore store(file);

    EXPECT_EQ(store.GetInt(kMoney), 100) << "the last good copy, not the file without its log";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "playing on from its last good copy in memory"));
}

TEST(PrefsFaultSaveTest, ALastGoodCopyThatCannotBeWrittenStaysAsItWas) {
    ScopedStorageFault::Install();
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    const fs::path copy = PrefsStore::LastGoodCopyPath(file);
    PrefsStore store(file);
    store.SetInt(kMoney, 100);
    store.Save();
    const std::string copyBefore = ReadFile(copy);
    LogCapture log;
    store.SetInt(kMoney, 150);  // a change the copy does not hold, so each Save must write it
    // Two faults with two Saves each make four failed refreshes, for which the log may hold one
    // line in all.
    for (const StorageFault f : {StorageFault::CantOpen, StorageFault::Full}) {
        SCOPED_TRACE(ToString(f));
        ScopedStorageFault fault(f, f == StorageFault::CantOpen ? StorageOp::Open : StorageOp::Write);
        store.Save();
        store.Save();
        EXPECT_TRUE(ReadFile(copy) == copyBefore);
        // A temporary file left behind would be a half-made copy.
        EXPECT_FALSE(fs::exists(copy.string() + ".tmp"));
    }
    EXPECT_EQ(log.Count("Could not refresh the last good copy of stored settings " + file.string()), 1);
    store.SetInt(kMoney, 250);
    store.Save();
    EXPECT_EQ(PrefsStore::OpenReadOnly(copy)->GetInt(kMoney), 250);
    // The refresh that worked again adds no line of its own.
    EXPECT_EQ(log.lines().size(), 1u);
}

// A nearly full disk: closing the file frees what its log held, so the write-back fits, and a
// change or two after it, and then the file is refused again soon. That is one problem for the
// player, not one per retry.
TEST(PrefsFaultNearlyFullTest, AFileRefusedAgainSoonAfterAWriteBackIsOneProblemInTheLog) {
    ScopedStorageFault::Install();
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    PrefsStore store(file);
    // Short enough to sleep through, yet long enough that a change made right after a refusal is
    // not expected to reach the file.
    constexpr auto kRetry = std::chrono::milliseconds(50);
    store.SetRetryInterval(kRetry);
    store.SetInt(kMoney, 100);
    LogCapture log;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        {
            ScopedStorageFault full(StorageFault::Full, StorageOp::Write);
            store.SetInt(kMoney, 100 + round);
        }
        std::this_thread::sleep_for(kRetry);
        // This set does two things: it writes back the money refused above and then stores its own
        // value. In round 1 that puts 101 money and 1 diamond into the file, before "Car 1" is
        // refused below.
        store.SetInt(kDiamonds, round);
        ASSERT_FALSE(store.inMemory()) << "the write-back and the change after it went through";
        ScopedStorageFault fullAgain(StorageFault::Full, StorageOp::Write);
        store.SetString(kCar, "Car " + std::to_string(round));
        ASSERT_TRUE(store.inMemory()) << "the next change was refused";
        ASSERT_EQ(PrefsStore::OpenReadOnly(file)->GetInt(kDiamonds), round);
    }
    std::this_thread::sleep_for(kRetry);
    // "Car 3" has been in memory alone since the last round; this set carries it into the file.
    // The good news is still held back here and comes out with the Save below.
    store.SetInt(kDiamonds, 9);
    EXPECT_FALSE(store.inMemory());
    EXPECT_EQ(log.Count("can be written again;"), 0) << "not until the file has held for a while";
    store.Save();

    EXPECT_EQ(PrefsStore::OpenReadOnly(file)->GetString(kCar), "Car 3");
    ASSERT_EQ(Problems(log).size(), 1u);
    EXPECT_NE(Problems(log)[0].text.find("database or disk is full"), std::string::npos);
    EXPECT_EQ(log.Count("can be written again;"), 1);
    EXPECT_NE(log.lines().back().text.find("can be written again;"), std::string::npos);
}

TEST(PrefsFaultCloseTest, ClosingWhileWritesStillFailSaysTheChangesAreLost) {
    ScopedStorageFault::Install();
    TempDir dir;
    const fs::path file = dir / "prefs.sqlite3";
    // The temporary store closes at the end of the statement, so 100 is in the file before the
    // fault begins.
    PrefsStore(file).SetInt(kMoney, 100);
    // Declared outside the block, so it outlasts the store and the last attempt to write on
    // closing fails too. That gives two lines: one for the first refusal and one for the loss.
    ScopedStorageFault full(StorageFault::Full, StorageOp::Write);
    LogCapture log;
    {
        PrefsStore store(file);
        store.SetInt(kMoney, 250);
        store.Save();
    }
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[1].text, "Stored settings " + file.string() +
                                       " could not be written before they were closed; the changes kept in "
                                       "memory are lost");
    EXPECT_EQ(PrefsStore(file).GetInt(kMoney), 100);
}
}  // namespace
