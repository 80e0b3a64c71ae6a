// A burst of sets that belong together (a generated track layout, a win's unlocks) goes to the file
// as one commit: a killed game leaves all of it or none, and a file that refuses it keeps the game
// playing on every value from memory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"
#include "support/WalCommits.h"

namespace fs = std::filesystem;

namespace {
constexpr int kPieces = 20;
constexpr const char* kFlag = "Generate_New_Level";

std::string PieceKey(int i) {
    return "_track_piece_save_track1" + std::to_string(i);
}

// A layout of kPieces pieces, every piece `piece`, behind its flag.
void StoreLayout(PrefsStore& store, int piece, int killAfter = -1) {
    Prefs::Batch layout(store);
    store.SetInt(kFlag, 1);
    for (int i = 0; i < kPieces; ++i) {
        if (i == killAfter) raise(SIGKILL);
        Prefs::Batch nested(store);
        store.SetInt(PieceKey(i), piece);
        EXPECT_EQ(store.GetInt(PieceKey(i)), piece) << "a read inside sees the set";
    }
}

// How many pieces of the stored layout are `piece`.
int PiecesOf(const fs::path& file, int piece) {
    PrefsStore store(file);
    int count = 0;
    for (int i = 0; i < kPieces; ++i) count += store.GetInt(PieceKey(i), -1) == piece;
    return count;
}

class PrefsBatchTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path file = dir / "prefs.sqlite3";
    LogCapture log;
};

TEST_F(PrefsBatchTest, ABurstIsOneCommitSeenByOthersOnlyWhenItEnds) {
    PrefsStore store(file);
    PrefsStore other(file);
    store.SetInt("_money_amount_t1", 100);
    store.Save();  // an empty log from here
    {
        Prefs::Batch burst(store);
        StoreLayout(store, 3);
        store.DeleteKey("_money_amount_t1");
        EXPECT_FALSE(store.HasKey("_money_amount_t1"));
        EXPECT_EQ(other.GetInt(PieceKey(0), -1), -1) << "not before the outermost batch ends";
        EXPECT_EQ(other.GetInt("_money_amount_t1"), 100);
    }
    EXPECT_EQ(CommitsInLog(file), 1);
    EXPECT_EQ(other.GetInt(PieceKey(kPieces - 1)), 3);
    EXPECT_FALSE(other.HasKey("_money_amount_t1"));

    for (int i = 0; i < kPieces; ++i) store.SetInt(PieceKey(i), 4);
    EXPECT_EQ(CommitsInLog(file), 1 + kPieces) << "without a batch, a commit per set";
    EXPECT_EQ(PiecesOf(file, 4), kPieces);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsBatchTest, ASaveInsideABatchWaitsForItsEnd) {
    PrefsStore store(file);
    {
        Prefs::Batch burst(store);
        store.SetInt(kFlag, 1);
        store.Save();
        EXPECT_FALSE(fs::exists(PrefsStore::LastGoodCopyPath(file)));
        store.SetInt(PieceKey(0), 2);
    }
    const auto copy = PrefsStore::OpenReadOnly(PrefsStore::LastGoodCopyPath(file));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetInt(PieceKey(0)), 2);
    EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0u) << "checkpointed";
}

// A new layout over an old one, the game killed at points in the middle of it and right after it.
TEST_F(PrefsBatchTest, AGameKilledInABurstLeavesAllOfItOrNone) {
    {
        PrefsStore store(file);
        StoreLayout(store, 1);
    }
    for (const int killAfter : {0, 1, kPieces / 2, kPieces - 1, kPieces}) {
        SCOPED_TRACE(killAfter);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            PrefsStore game(file);
            StoreLayout(game, 2, killAfter);
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const int whole = killAfter == kPieces ? 2 : 1;
        EXPECT_EQ(PiecesOf(file, whole), kPieces);
        if (whole == 2) continue;
        PrefsStore reset(file);  // the old layout again for the next kill
        StoreLayout(reset, 1);
    }
}

class PrefsBatchFaultTest : public PrefsBatchTest, public ::testing::WithParamInterface<StorageFault> {};

TEST_P(PrefsBatchFaultTest, AFileThatRefusesTheCommitKeepsTheBurstInMemoryAndSaysSoOnce) {
    ScopedStorageFault::Install();
    PrefsStore store(file);
    store.SetRetryInterval(std::chrono::hours(1));
    StoreLayout(store, 1);
    std::optional<ScopedStorageFault> fault(std::in_place, GetParam(), StorageOp::Write);

    StoreLayout(store, 2);

    EXPECT_GT(fault->failures(), 0);
    EXPECT_TRUE(store.inMemory());
    for (int i = 0; i < kPieces; ++i) EXPECT_EQ(store.GetInt(PieceKey(i)), 2) << i;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("playing on from memory"), std::string::npos) << log.lines()[0].text;
    store.SetInt("_money_amount_t1", 250);
    StoreLayout(store, 3);
    EXPECT_EQ(store.GetInt("_money_amount_t1"), 250);
    EXPECT_EQ(store.GetInt(PieceKey(0)), 3);
    EXPECT_EQ(PrefsStore::OpenReadOnly(file)->GetInt(PieceKey(0)), 1) << "the file holds the old layout";

    fault.reset();
    store.SetRetryInterval(std::chrono::milliseconds(0));
    StoreLayout(store, 4);
    EXPECT_FALSE(store.inMemory());
    EXPECT_EQ(PiecesOf(file, 4), kPieces);
    EXPECT_EQ(PrefsStore(file).GetInt("_money_amount_t1"), 250);
    store.Save();  // a write after the write-back, which the line waits for
    EXPECT_EQ(log.lines().size(), 2u) << "and one line that the file is written again";
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsBatchFaultTest,
                         ::testing::Values(StorageFault::Full, StorageFault::IoError, StorageFault::ReadOnly),
                         [](const auto& info) { return std::string(ToString(info.param)); });
}  // namespace
