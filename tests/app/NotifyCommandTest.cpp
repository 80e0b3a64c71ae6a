// `sideslip notify` while the game is closed: it shows what has fallen due, once, and leaves the
// rest scheduled; the game's own start drops what fell due unseen, as the player is back.
#include <gtest/gtest.h>

#include <memory>

#include "app/NotifyCommand.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/notify/LogNotificationBackend.h"
#include "engine/platform/notify/NotificationSystem.h"
#include "engine/util/DeviceClock.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {
constexpr std::int64_t kNow = 1'900'000'000;

class NotifyCommandTest : public ::testing::Test {
protected:
    NotifyCommandTest() {
        DeviceClock::Set(kNow);
        // As the game left them when it quit: a reminder due now and one due later.
        NotificationSystem game(std::make_unique<LogNotificationBackend>(), file());
        game.Schedule(101, {"Lets Drift!", "Hey, lets jump in", "icon_0", "icon_3", "default_playGame"},
                      kNow - 60);
        game.Schedule(102, {"Oops!", "The car's waiting", "icon_0", "icon_3", "default_playGame"},
                      kNow + 3600);
    }
    ~NotifyCommandTest() override { DeviceClock::UseSystem(); }

    std::string file() const { return (data / NotificationSystem::kFileName).string(); }
    std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const auto& n :
             NotificationSystem(std::make_unique<LogNotificationBackend>(), file()).Scheduled())
            ids.push_back(n.id);
        return ids;
    }

    TempDir data;
    LogCapture log;
};

TEST_F(NotifyCommandTest, ShowsWhatFellDueOnceAndKeepsTheRest) {
    EXPECT_EQ(ShowDueNotifications(data.path().string()), 0);
    if (!log.Contains("No desktop notification service"))
        GTEST_SKIP() << "a desktop notification server answers";
    EXPECT_EQ(log.Count("Notification 101 on default_playGame: Lets Drift! - Hey, lets jump in"), 1);
    EXPECT_FALSE(log.Contains("is missing")) << "the icons lie beside the program";
    EXPECT_EQ(ScheduledIds(), std::vector<int>{102});

    log.Clear();
    EXPECT_EQ(ShowDueNotifications(data.path().string()), 0);
    EXPECT_FALSE(log.Contains("Notification 101")) << "nothing is shown twice";
    DeviceClock::Advance(3600);
    EXPECT_EQ(ShowDueNotifications(data.path().string()), 0);
    EXPECT_EQ(log.Count("Notification 102 on default_playGame"), 1);
}

TEST_F(NotifyCommandTest, TheGamesStartDropsWhatFellDueWhileItWasClosed) {
    AppSettings::Set("data_dir", data.path().string());
    auto system = NotificationSystem::Create(true);
    AppSettings::Set("data_dir", "");
    EXPECT_TRUE(log.Contains("Notification 101 dropped: it fell due while the game was closed"));
    ASSERT_EQ(system->Scheduled().size(), 1u);
    EXPECT_EQ(system->Scheduled()[0].id, 102);
}
}  // namespace
