// A store answers reads from the settings it holds in memory: whatever another store, another
// program or another process commits to the file must still be what it reads next, and a set must
// be in the file the moment it returns, so that a killed game keeps it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"
#include "support/TempDir.h"

namespace {
constexpr const char* kMoney = "_money_amount_t1";
constexpr const char* kCar = "last_car_selected";

class PrefsSharedFileTest : public ::testing::Test {
protected:
    // Runs `work` in a child process and waits for it; true when it ended the way `ended` says.
    static bool InChild(const std::function<void()>& work, const std::function<bool(int)>& ended) {
        const pid_t child = fork();
        if (child == -1) return false;
        if (child == 0) {
            work();
            _exit(0);
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && ended(status);
    }

    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
    LogCapture log;
};

TEST_F(PrefsSharedFileTest, AStoreThatHasReadSeesEveryLaterChangeByAnother) {
    PrefsStore game(file);
    PrefsStore other(file);
    game.SetInt(kMoney, 100);
    game.SetString(kCar, "car #1");
    ASSERT_EQ(game.GetInt(kMoney), 100);
    ASSERT_EQ(other.GetInt(kMoney), 100);

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> check;
    };
    for (const Change& change : std::initializer_list<Change>{
             {"a set", [&] { other.SetInt(kMoney, 250); }, [&] { EXPECT_EQ(game.GetInt(kMoney), 250); }},
             {"a set of another kind", [&] { other.SetFloat(kMoney, 2.5f); },
              [&] {
                  EXPECT_EQ(game.GetInt(kMoney, -1), -1);
                  EXPECT_EQ(game.GetFloat(kMoney), 2.5f);
              }},
             {"another program's SQL",
              [&] { RunSql(file, "UPDATE prefs SET value = 'car #3' WHERE key = 'last_car_selected'"); },
              [&] { EXPECT_EQ(game.GetString(kCar), "car #3"); }},
             {"another process",
              [&] {
                  ASSERT_TRUE(
                      InChild([&] { PrefsStore(file).SetString(kCar, "car #2"); },
                              [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }));
              },
              [&] { EXPECT_EQ(game.GetString(kCar), "car #2"); }},
             {"a delete", [&] { other.DeleteKey(kCar); }, [&] { EXPECT_FALSE(game.HasKey(kCar)); }},
             {"a delete of everything", [&] { other.DeleteAll(); },
              [&] { EXPECT_TRUE(game.Entries().empty() && !game.HasKey(kMoney) && !game.HasKey(kCar)); }},
         }) {
        SCOPED_TRACE(change.what);
        change.make();
        change.check();
    }
    EXPECT_TRUE(log.lines().empty());
}

// The store skips a set of what the file already holds; what it last read is no proof of that.
TEST_F(PrefsSharedFileTest, ASetOfWhatThisStoreLastReadIsWrittenOverAnotherStoresChange) {
    PrefsStore game(file);
    PrefsStore other(file);
    game.SetInt(kMoney, 100);
    ASSERT_EQ(game.GetInt(kMoney), 100);
    other.SetInt(kMoney, 250);

    game.SetInt(kMoney, 100);

    EXPECT_EQ(other.GetInt(kMoney), 100);
    EXPECT_EQ(PrefsStore(file).GetInt(kMoney), 100);
}

// A last good copy keeps a rollback journal and no log: its readers are told of changes otherwise.
TEST_F(PrefsSharedFileTest, AReaderOfAFileWithoutALogSeesChangesToo) {
    const auto copy = PrefsStore::LastGoodCopyPath(file);
    {
        PrefsStore store(file);
        store.SetInt(kMoney, 100);
        store.Save();
    }
    const auto reader = PrefsStore::OpenReadOnly(copy);
    ASSERT_TRUE(reader);
    ASSERT_EQ(reader->GetInt(kMoney), 100);
    RunSql(copy, "UPDATE prefs SET value = 400");
    EXPECT_EQ(reader->GetInt(kMoney), 400);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsSharedFileTest, AGameKilledRightAfterASetKeepsIt) {
    PrefsStore(file).SetInt(kMoney, 100);
    ASSERT_TRUE(InChild(
        [&] {
            PrefsStore game(file);
            game.SetInt(kMoney, game.GetInt(kMoney) + 14681);
            game.SetString(kCar, "car #2");
            raise(SIGKILL);
        },
        [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }));

    PrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt(kMoney), 14781);
    EXPECT_EQ(reopened.GetString(kCar), "car #2");
}
}  // namespace
