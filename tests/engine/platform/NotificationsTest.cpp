/*
 * Checks how local notifications are scheduled, kept and shown, from the static calls the game
 * makes down to the backend that puts them on screen. The fixture installs a system with a backend
 * that only records, and sets the device clock by hand, so a test decides when something falls
 * due. A notification is stored by its id and is looked at in a world step. It reaches the backend
 * only if its time has come, the scene is receiving, permission is given and its channel is
 * registered.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/notify/DeferredNotificationBackend.h"
#include "engine/platform/notify/LibnotifyBackend.h"
#include "engine/platform/notify/LocalNotifications.h"
#include "engine/platform/notify/NotificationSystem.h"
#include "engine/util/DeviceClock.h"
#include "support/TempDir.h"
#include "support/WorldFixture.h"

namespace {
constexpr std::int64_t kNow = 1'900'000'000;

// A copy of what the backend was handed, taken after icon names have been turned into file paths.
struct Shown {
    int id;
    std::string title;
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
};

// Keeps references to the fixture's list and counter because the system owns the backend; the test
// can read them without reaching into it.
class RecordingBackend final : public NotificationBackend {
public:
    explicit RecordingBackend(std::vector<Shown>& shown, int& closes) : shown_(shown), closes_(closes) {}
    bool Show(const ScheduledNotification& n, const NotificationChannel& channel) override {
        shown_.push_back(
            {n.id, n.notification.title, channel.id, n.notification.smallIcon, n.notification.largeIcon});
        return true;
    }
    void CloseAll() override { ++closes_; }

private:
    std::vector<Shown>& shown_;
    int& closes_;
};

// The default channel is the one InstallReady registers. The two icons differ so that a test can
// tell small from large.
Notification Note(std::string title, std::string channel = "play") {
    return {std::move(title), "text", "icon_0", "icon_3", std::move(channel)};
}

// Keeps the order of the list, so a test can check the order in which the system returns it.
std::vector<int> Ids(const std::vector<ScheduledNotification>& list) {
    std::vector<int> ids;
    for (const auto& n : list) ids.push_back(n.id);
    return ids;
}

class NotificationsTest : public WorldFixture {
protected:
    NotificationsTest() { DeviceClock::Set(kNow); }

    // Leaves permission, channels and receiving alone, for tests that check what happens without
    // them. ":memory:" is SQLite's name for a database that is not kept in a file, so nothing
    // passes from one test to the next.
    NotificationSystem& Install(const std::string& path = ":memory:",
                                std::unique_ptr<NotificationBackend> backend = nullptr) {
        if (!backend) backend = std::make_unique<RecordingBackend>(shown, closes);
        auto& system = world.AddSystem(std::make_unique<NotificationSystem>(std::move(backend), path));
        Load([](Scene&) {});
        return system;
    }
    // Permission, the channel that Note() uses, and a scene that shows what falls due.
    NotificationSystem& InstallReady(const std::string& path = ":memory:",
                                     std::unique_ptr<NotificationBackend> backend = nullptr) {
        NotificationSystem& system = Install(path, std::move(backend));
        LocalNotifications::RequestPermission();
        LocalNotifications::RegisterChannel({"play", "Play", "Come back", 4});
        LocalNotifications::SetReceiving(true);
        return system;
    }

    std::vector<Shown> shown;
    int closes = 0;
};

TEST_F(NotificationsTest, PermissionIsAskedForAndChannelsKeepTheirOrder) {
    NotificationSystem& system = Install();
    EXPECT_FALSE(LocalNotifications::HasPermission());
    LocalNotifications::RequestPermission();
    EXPECT_TRUE(LocalNotifications::HasPermission());

    LocalNotifications::RegisterChannel({"a", "A", "first", 3});
    LocalNotifications::RegisterChannel({"b", "B", "second", 4});
    // Registering a known id again replaces its name and importance but keeps its place, so "a"
    // stays ahead of "b".
    LocalNotifications::RegisterChannel({"a", "A2", "again", 4});
    ASSERT_EQ(system.channels().size(), 2u);
    EXPECT_EQ(system.channels()[0].name, "A2");
    EXPECT_EQ(system.channels()[0].importance, 4);
    EXPECT_EQ(system.channels()[1].id, "b");
}

TEST_F(NotificationsTest, ARefusedPermissionStaysRefused) {
    NotificationSystem& system = Install();
    // From here on the system answers a request with a refusal.
    system.SetGrantsPermission(false);
    LocalNotifications::RequestPermission();
    EXPECT_FALSE(LocalNotifications::HasPermission());
}

TEST_F(NotificationsTest, ScheduleReplacesAnIdCancelTakesOneAndCancelAllTakesEverything) {
    NotificationSystem& system = InstallReady();
    LocalNotifications::Schedule(3, Note("three"), kNow + 300);
    LocalNotifications::Schedule(1, Note("one"), kNow + 100);
    LocalNotifications::Schedule(2, Note("two"), kNow + 200);
    // Id 3 moves from 300 to 50 seconds ahead. The list is sorted by fire time, so it now comes
    // first: 3, 1, 2.
    LocalNotifications::Schedule(3, Note("three again"), kNow + 50);
    auto scheduled = system.Scheduled();
    EXPECT_EQ(Ids(scheduled), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(scheduled[0].notification.title, "three again");
    EXPECT_EQ(scheduled[0].fireTime, kNow + 50);

    LocalNotifications::Cancel(1);
    // An id that is not scheduled is passed over without harm to the rest.
    LocalNotifications::Cancel(42);
    EXPECT_EQ(Ids(system.Scheduled()), (std::vector<int>{3, 2}));

    LocalNotifications::CancelAll();
    EXPECT_TRUE(system.Scheduled().empty());
    // CancelAll also has the backend close what is already on screen; the single cancels did not.
    EXPECT_EQ(closes, 1);
}

TEST_F(NotificationsTest, ShownWhenTheDeviceClockReachesTheFireTimeAndNotBefore) {
    NotificationSystem& system = InstallReady();
    LocalNotifications::Schedule(7, Note("later"), kNow + 60);
    // Due at this very second, which already counts as due.
    LocalNotifications::Schedule(8, Note("now"), kNow);
    Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, 8);

    // 59 of the 60 seconds: id 7 must still wait, however many frames run. The one second added
    // next makes it due exactly.
    DeviceClock::Advance(59);
    Step(3);
    EXPECT_EQ(shown.size(), 1u);
    DeviceClock::Advance(1);
    Step();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].id, 7);
    EXPECT_EQ(shown[1].channel, "play");
    EXPECT_TRUE(system.Scheduled().empty());
    // Once shown, a notification leaves the schedule, so an hour later nothing is shown again.
    DeviceClock::Advance(3600);
    Step();
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(NotificationsTest, NothingShowsWithoutPermissionOrOnAnUnknownChannel) {
    NotificationSystem& system = Install();
    LocalNotifications::SetReceiving(true);
    // The channel is registered first, so only permission is missing for notification 1.
    // Permission is given before notification 2, so there only the channel is missing.
    LocalNotifications::RegisterChannel({"play", "Play", "", 4});
    LocalNotifications::Schedule(1, Note("no permission"), kNow);
    Step();
    LocalNotifications::RequestPermission();
    LocalNotifications::Schedule(2, Note("stray", "nowhere"), kNow);
    Step();
    EXPECT_TRUE(shown.empty());
    // Both are dropped with a line in the log and are not kept for a later try.
    EXPECT_TRUE(system.Scheduled().empty());
    EXPECT_TRUE(log.Contains("Notification 1 not shown: no permission"));
    EXPECT_TRUE(log.Contains("Notification 2 not shown: channel nowhere is not registered"));
}

TEST_F(NotificationsTest, ScheduledNotificationsSurviveARestart) {
    TempDir dir;
    const std::string file = (dir / NotificationSystem::kFileName).string();
    // The quotes and the bracket would end a string pasted into an SQL statement. The text has to
    // come back unchanged, as plain data.
    const std::string tricky = "It's \"fine\"'); DROP TABLE scheduled; --";
    {
        // This system is not part of the world, so no step shows its notifications. It is
        // destroyed at the end of the block, before the same file is opened again.
        NotificationSystem first(std::make_unique<RecordingBackend>(shown, closes), file);
        first.Schedule(103, {"Long time no see…", tricky, "icon_0", "icon_4", "play"}, kNow + 1920 * 60);
        first.Schedule(5, Note("overdue"), kNow + 10);
    }
    // Id 5 was due after 10 seconds and is now overdue; id 103 is due after 1920 minutes and still
    // has long to wait.
    DeviceClock::Advance(30);
    NotificationSystem& reopened = InstallReady(file);
    auto scheduled = reopened.Scheduled();
    ASSERT_EQ(Ids(scheduled), (std::vector<int>{5, 103}));
    EXPECT_EQ(scheduled[1].notification.title, "Long time no see…");
    EXPECT_EQ(scheduled[1].notification.text, tricky);
    EXPECT_EQ(scheduled[1].notification.largeIcon, "icon_4");
    EXPECT_EQ(scheduled[1].fireTime, kNow + 1920 * 60);

    // What fell due while the game was closed is not shown to a player who is back.
    reopened.DropMissed();
    // InstallReady has turned receiving on, so DropMissed has to come before this first step, or
    // the overdue notification would be shown here.
    Step();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.Contains("Notification 5 dropped: it fell due while the game was closed"));
    EXPECT_EQ(Ids(reopened.Scheduled()), (std::vector<int>{103}));
}

// A level has no notification controller: what falls due there waits for the garage.
TEST_F(NotificationsTest, DueNotificationsWaitUntilAScenesReceivesThem) {
    // Install is used because InstallReady would turn receiving on at once.
    NotificationSystem& system = Install();
    LocalNotifications::RequestPermission();
    LocalNotifications::RegisterChannel({"play", "Play", "", 4});
    LocalNotifications::Schedule(1, Note("due in a level"), kNow);
    Step(3);
    EXPECT_TRUE(shown.empty());
    // It stays scheduled over three frames although its time has come, unlike one without
    // permission, which is dropped.
    EXPECT_EQ(Ids(system.Scheduled()), (std::vector<int>{1}));
    LocalNotifications::SetReceiving(true);
    Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(system.Scheduled().empty());
}

TEST_F(NotificationsTest, IconNamesBecomeFilesOfTheIconFolderAndAMissingOneIsLeftOut) {
    TempDir dir;
    { std::ofstream(dir / "icon_0.png") << "png"; }
    NotificationSystem& system = InstallReady();
    system.SetIconDir(dir.path());
    // Note() asks for icon_0 and icon_3, but the folder holds only icon_0.png.
    LocalNotifications::Schedule(1, Note("with icons"), kNow);
    Step();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].smallIcon, (dir / "icon_0.png").string());
    // A missing icon is passed on as an empty path and does not keep the notification from being
    // shown.
    EXPECT_EQ(shown[0].largeIcon, "");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "icon_3.png is missing"));
}

TEST_F(NotificationsTest, AStoreThatCannotOpenKeepsNotificationsInMemory) {
    TempDir dir;
    // The folders on the way to the file do not exist, so the database cannot be opened there.
    NotificationSystem system(std::make_unique<RecordingBackend>(shown, closes),
                              (dir / "missing" / "folder" / "n.sqlite3").string());
    system.Schedule(1, Note("kept"), kNow + 60);
    EXPECT_EQ(Ids(system.Scheduled()), (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "they are kept in memory"));
}

TEST_F(NotificationsTest, WithoutASystemCallsDoNothingAndSaySo) {
    // Only a scene is loaded and no system is installed, so the static calls have nothing to pass
    // their work to.
    Load([](Scene&) {});
    LocalNotifications::Schedule(1, Note("nowhere"), kNow);
    // Without a system the answer is false, so a caller that asks first will not go on to
    // schedule.
    EXPECT_FALSE(LocalNotifications::HasPermission());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No notification system is installed"));
}

TEST_F(NotificationsTest, ADeferredBackendIsMadeAtTheFirstNotificationShownAndOnlyOnce) {
    int made = 0;
    // The factory counts its calls; the backend it makes records into the same list as in the
    // other tests.
    InstallReady(":memory:", std::make_unique<DeferredNotificationBackend>([&] {
                     ++made;
                     return std::make_unique<RecordingBackend>(shown, closes);
                 }));
    LocalNotifications::Schedule(7, Note("later"), kNow + 60);
    Step(2);
    LocalNotifications::CancelAll();  // as when the window loses focus: nothing to close yet
    EXPECT_EQ(made, 0);
    EXPECT_EQ(closes, 0);

    LocalNotifications::Schedule(8, Note("now"), kNow);
    // Falls due after id 8, so it shows whether the second notification uses the backend that the
    // first one had made.
    LocalNotifications::Schedule(9, Note("later"), kNow + 60);
    Step();
    EXPECT_EQ(made, 1);
    DeviceClock::Advance(60);
    Step();
    EXPECT_EQ(made, 1);
    // Ids 8 and 9 only; id 7 went with the first CancelAll and does not show although its time has
    // passed.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].id, 9);
    LocalNotifications::CancelAll();
    // Now that a backend exists the close is passed on, and it is the first one counted.
    EXPECT_EQ(closes, 1);
}

TEST_F(NotificationsTest, TheDesktopBackendFallsBackToTheLogWithOneLine) {
    auto backend = LibnotifyBackend::Create("Sideslip test");
    ASSERT_TRUE(backend);
    int fallbacks = 0;
    // Creating the backend logs this line if no notification service answers, so the count tells
    // which kind of machine the test runs on.
    for (const LogLine& line : log.lines())
        if (line.text.find("No desktop notification service") != std::string::npos) ++fallbacks;
    if (fallbacks == 0) GTEST_SKIP() << "a desktop notification server answers here";
    EXPECT_EQ(fallbacks, 1);
    // Falling back to the log still counts as shown, so Show returns true and writes the id,
    // channel, title and text as one line.
    EXPECT_TRUE(backend->Show({9, Note("Hi"), kNow}, {"play", "Play", "", 4}));
    EXPECT_TRUE(log.Contains("Notification 9 on play: Hi - text"));
}
}  // namespace
