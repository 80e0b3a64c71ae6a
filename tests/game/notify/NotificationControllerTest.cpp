/*
 * Checks which notifications the controller schedules for running upgrades and for a player who
 * leaves, and when they fall due. A test opens a garage visit with jobs written to the store,
 * moves the device clock, then sends a focus loss or raises a coordinator's start event and reads
 * the schedule. Upgrade ids are the car's index plus the track's position plus one, so
 * neighbouring cars overlap; the reminders use 101 to 103. Fire times are worked out from the
 * whole minutes left when the schedule is made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/tuning/CarsTuning.h"
#include "content/tuning/UpgradesTuning.h"
#include "engine/core/GameObject.h"
#include "engine/platform/notify/LogNotificationBackend.h"
#include "engine/platform/notify/NotificationSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/DeviceClock.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/notify/NotificationController.h"
#include "support/WorldFixture.h"

namespace {
constexpr std::int64_t kNow = 1'900'000'000;
constexpr std::int64_t kMinute = 60;

// The order matches the ids: for the first car the engine has id 1, transmission 2, earning 3 and
// booster 4, and each further car starts one higher.
enum class Track { Engine, Transmission, Earning, Booster };

const char* const kEngineText =
    "Your Car's Engine has Succsesfully Upgraded! Do you want to try the new upgraded engine?";

// Holds the cars' coordinators and one controller in a bare scene, without the rest of the garage.
// Tests that call Open more than once must clear the coordinators first, because Open appends to
// the list.
class NotificationControllerTest : public WorldFixture {
protected:
    NotificationControllerTest() {
        Prefs::UseMemory();
        Prefs::DeleteAll();
        DeviceClock::Set(kNow);
        system = &world.AddSystem(
            std::make_unique<NotificationSystem>(std::make_unique<LogNotificationBackend>(), ":memory:"));
    }

    /// A garage visit: the cars' coordinators start, `stored` writes what runs, then the controller
    /// starts, as the garage orders them.
    void Open(
        int cars, const std::function<void()>& stored = [] {}) {
        Load([&](Scene& scene) {
            for (int i = 0; i < cars; ++i) {
                auto& c = scene.Create("Car " + std::to_string(i + 1)).AddComponent<CarUpgradeSystem>();
                // A third car takes the first car's tuning again but is given its own index.
                UpgradesTuning::Apply(c, CarsTuning::Cars()[i % 2], i);
                coordinators.emplace_back(c);
            }
        });
        // The coordinators start while no job is stored yet, so what `stored` writes next reaches
        // the controller just as written. Work also needs the cars to exist by then.
        Step();
        stored();
        GameObject& object = scene().Create("Notification Controller");
        controller = &NotificationController::AddTo(object, coordinators);
        // The object is added to a scene that is already running, so it is woken by hand; the step
        // after it lets the controller start.
        world.WakeSubtree(object);
        Step();
    }

    TimedWork& Work(int car, Track track) {
        CarUpgradeSystem& c = *coordinators[car];
        switch (track) {
            case Track::Engine:
                return c.EngineLevel;
            case Track::Transmission:
                return c.TransmissionLevel;
            case Track::Earning:
                return c.EarningLevel;
            case Track::Booster:
                return c.BoosterLevel;
        }
        // Needed after the switch because an enum variable may, for the language, hold a value
        // outside its named ones.
        return c.EngineLevel;
    }
    /// Stores a job as the coordinator does: its running flag and its end instant.
    static void Running(TimedWork& work, std::int64_t secondsLeft, int flag = 1) {
        Prefs::SetInt(work.RunningFlagKey(), flag);
        // The end is counted from the device clock at the time of the call, so a job stored after
        // an advance ends later than one stored before it. A negative secondsLeft gives an end in
        // the past.
        Prefs::SetString(work.EndTimeKey(), std::to_string(DeviceClock::UtcNowSeconds() + secondsLeft));
    }
    void Leave() { world.SendApplicationFocus(false); }

    // Keyed by id, so the tests can look a notice up without relying on the order of the schedule.
    std::map<int, ScheduledNotification> Scheduled() {
        std::map<int, ScheduledNotification> byId;
        for (auto& n : system->Scheduled()) byId[n.id] = n;
        return byId;
    }
    std::map<int, ScheduledNotification> UpgradeNotices() {
        auto all = Scheduled();
        // Leaves the upgrade notices by dropping the reminders, whose ids start at 101.
        std::erase_if(all, [](const auto& entry) { return entry.first > 100; });
        return all;
    }

    NotificationSystem* system = nullptr;
    std::vector<Ref<CarUpgradeSystem>> coordinators;
    NotificationController* controller = nullptr;
};

TEST_F(NotificationControllerTest, StartAsksForPermissionAndRegistersTheThreeChannels) {
    Open(1);
    // Nothing but the start has run, so the permission must have been asked for there.
    EXPECT_TRUE(system->permissionGranted());
    const auto& channels = system->channels();
    ASSERT_EQ(channels.size(), 3u);
    const char* text = "Hey, this is an test notification... seems like its working :)";
    EXPECT_EQ(channels[0].id, "default_test");
    EXPECT_EQ(channels[0].name, "Test");
    EXPECT_EQ(channels[0].importance, 3);
    EXPECT_EQ(channels[1].id, "default_upgrade");
    EXPECT_EQ(channels[1].name, "default_upgrade 2");
    EXPECT_EQ(channels[1].importance, 4);
    EXPECT_EQ(channels[2].id, "default_playGame");
    EXPECT_EQ(channels[2].name, "default_Playgame");
    EXPECT_EQ(channels[2].importance, 4);
    for (const auto& c : channels) EXPECT_EQ(c.description, text);
}

TEST_F(NotificationControllerTest, LeavingWithNothingRunningSchedulesExactlyTheThreeReminders) {
    Open(2);
    // Gaining focus must schedule nothing; only the loss further down does.
    world.SendApplicationFocus(true);
    EXPECT_TRUE(Scheduled().empty());
    DeviceClock::Advance(5 * kMinute);
    Leave();
    // Reminders count from the moment of leaving, not from the start of the visit: the first is
    // due 5 + 180 = 185 minutes after kNow.
    const std::int64_t left = kNow + 5 * kMinute;
    struct Expected {
        int id;
        std::int64_t minutes;
        const char* largeIcon;
        const char* title;
        const char* text;
    };
    const Expected expected[] = {
        {101, 180, "icon_3", "Lets Drift!", "Hey, lets jump in and start drifting & shifting!"},
        {102, 720, "icon_3", "Oops! Forgotten to Gearskid?",
         "The car's waiting for you to start drifting and shifting!"},
        {103, 1920, "icon_4", "Long time no see…",
         "Your car is missing you, and so are we. Get back behind the wheel and feel the thrill of shifting "
         "and "
         "drifting once more!"},
    };
    auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const ScheduledNotification& n = scheduled.at(e.id);
        EXPECT_EQ(n.fireTime, left + e.minutes * kMinute);
        EXPECT_EQ(n.notification.channelId, "default_playGame");
        EXPECT_EQ(n.notification.smallIcon, "icon_0");
        EXPECT_EQ(n.notification.largeIcon, e.largeIcon);
        EXPECT_EQ(n.notification.title, e.title);
        EXPECT_EQ(n.notification.text, e.text);
    }
}

TEST_F(NotificationControllerTest, EachTrackIsAnnouncedUnderItsIdWhenItEnds) {
    struct Case {
        Track track;
        int id;  // for the second car
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {Track::Engine, 2, "Engine Upgraded!", kEngineText},
        {Track::Transmission, 3, "Transmission Upgraded!",
         "Your Car's Transmission/Gearbox has Succsesfully Upgraded! Let's try out your newly Upgraded "
         "Transmission!"},
        {Track::Earning, 4, "Earning Upgraded!",
         "Your Car's Earning has Succsesfully Upgraded! Let's try out your newly Upgraded Earning & Start "
         "Earning more!"},
        {Track::Booster, 5, "Booster Upgraded!",
         "Your Car's Booster has Succsesfully Upgraded! Let's try out your newly Upgraded Booster!"},
    };
    // 45 minutes and a half, of which 35 whole minutes are left when the player leaves.
    Open(2, [&] {
        // The jobs belong to the second car, so their ids run from 2 to 5 and id 1 stays free.
        for (const Case& c : cases) Running(Work(1, c.track), 45 * kMinute + 30);
    });
    DeviceClock::Advance(10 * kMinute);
    Leave();
    auto notices = UpgradeNotices();
    ASSERT_EQ(notices.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const ScheduledNotification& n = notices.at(c.id);
        // At leaving, 35 minutes and 30 seconds remain. Only whole minutes count, so the notice is
        // due 45 minutes after kNow, half a minute before the upgrade really ends.
        EXPECT_EQ(n.fireTime, kNow + 10 * kMinute + 35 * kMinute);
        EXPECT_EQ(n.notification.channelId, "default_upgrade");
        EXPECT_EQ(n.notification.largeIcon, "icon_2");
        EXPECT_EQ(n.notification.smallIcon, "icon_0");
        EXPECT_EQ(n.notification.title, c.title);
        EXPECT_EQ(n.notification.text, c.text);
    }
    // The count covers the upgrades alone; the schedule holds these four and the three reminders.
    EXPECT_EQ(controller->tasks, 4);
    EXPECT_EQ(Scheduled().size(), 7u);
}

TEST_F(NotificationControllerTest, NeighbouringCarsShareIdsAndTheLastSentStays) {
    // The first car's transmission and the second car's engine both come to id 2. Cars are handled
    // in order, so the second car's notice replaces the first's, and the 20-minute one is gone.
    Open(2, [&] {
        Running(Work(0, Track::Transmission), 20 * kMinute);
        Running(Work(1, Track::Engine), 30 * kMinute);
    });
    Leave();
    auto notices = UpgradeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.at(2).notification.title, "Engine Upgraded!");
    EXPECT_EQ(notices.at(2).fireTime, kNow + 30 * kMinute);
}

TEST_F(NotificationControllerTest, UpgradesThatEndedOrDoNotRunAreNotAnnounced) {
    struct Case {
        const char* name;
        std::int64_t secondsLeft;
        int flag;
        bool storedAsIs = false;  // secondsLeft is the stored instant itself
    };
    // A notice needs at least one whole minute left, so 59 seconds count as none. The completed
    // job has time left but its flag is 0. The last case has an end so early that subtracting the
    // present time from it would not fit into 64 bits, and it too must simply give no notice.
    const Case cases[] = {
        {"ended, not yet completed", -5 * kMinute, 1},
        {"under a minute left", 59, 1},
        {"completed", 30 * kMinute, 0},
        {"the earliest instant there is", INT64_MIN, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list still refers to the previous case's cars; without this, Work(0) would return a
        // job of one of those.
        coordinators.clear();
        Prefs::DeleteAll();
        Open(1, [&] {
            TimedWork& work = Work(0, Track::Engine);
            Running(work, c.storedAsIs ? 0 : c.secondsLeft, c.flag);
            // Written over the value from Running, which adds the present time and so could not
            // store the earliest instant itself.
            if (c.storedAsIs) Prefs::SetString(work.EndTimeKey(), std::to_string(c.secondsLeft));
        });
        Leave();
        EXPECT_TRUE(UpgradeNotices().empty());
        // The three reminders are still there, so leaving did schedule and only the upgrade was
        // passed over.
        EXPECT_EQ(Scheduled().size(), 3u);
    }
}

TEST_F(NotificationControllerTest, EveryLossOfFocusReplacesTheScheduleCountedFromThen) {
    Open(1, [&] { Running(Work(0, Track::Booster), 90 * kMinute); });
    Leave();
    DeviceClock::Advance(60 * kMinute);
    world.SendApplicationFocus(true);
    // The second leaving comes 60 minutes after the first. The total stays at four because the new
    // schedule takes the place of the old one.
    Leave();
    auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    // Counted from the second leaving: 60 + 180 = 240 minutes after kNow.
    EXPECT_EQ(scheduled.at(101).fireTime, kNow + 60 * kMinute + 180 * kMinute);
    // The minutes left are read at every leaving: due when the booster's upgrade ends.
    EXPECT_EQ(scheduled.at(4).fireTime, kNow + 90 * kMinute);
}

TEST_F(NotificationControllerTest, AStartedUpgradeIsAnnouncedWithThoseStillRunning) {
    Open(1, [&] { Running(Work(0, Track::Transmission), 40 * kMinute); });
    DeviceClock::Advance(15 * kMinute);
    Running(Work(0, Track::Engine), 25 * kMinute);
    // Raised by hand in place of a purchase, with no loss of focus, so upgrade notices must appear
    // without the reminders.
    coordinators[0]->onUpgradeOrFixStarted.Invoke();
    auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 2u) << "reminders are not touched";
    EXPECT_EQ(scheduled.at(1).notification.title, "Engine Upgraded!");
    EXPECT_EQ(scheduled.at(1).fireTime, kNow + 15 * kMinute + 25 * kMinute);
    EXPECT_EQ(scheduled.at(2).notification.title, "Transmission Upgraded!");
    // The transmission is read again as well: after 15 minutes it has 25 left, which still ends 40
    // minutes after kNow.
    EXPECT_EQ(scheduled.at(2).fireTime, kNow + 40 * kMinute);
    EXPECT_EQ(controller->tasks, 2);
}

TEST_F(NotificationControllerTest, TheCarLoopStopsBeforeACarWhoseTurnBeginsAboveSixTasks) {
    const Track all[] = {Track::Engine, Track::Transmission, Track::Earning, Track::Booster};
    struct Case {
        int firstCarTracks;
        bool thirdCarServed;
    };
    // The count is looked at when a car's turn begins. With 3 tasks from the first car the second
    // still gets its four, making 7, and the third is left out. With 2 the total is 6, which is
    // not above six, so the third car is served.
    for (const Case c : {Case{3, false}, Case{2, true}}) {
        SCOPED_TRACE(c.firstCarTracks);
        coordinators.clear();
        Prefs::DeleteAll();
        Open(3, [&] {
            for (int t = 0; t < c.firstCarTracks; ++t) Running(Work(0, all[t]), 60 * kMinute);
            for (Track t : all) Running(Work(1, t), 60 * kMinute);
            // The second car's ids end at 5, so a notice under 6 can come from this job alone and
            // shows whether the third car had its turn.
            Running(Work(2, Track::Booster), 60 * kMinute);
        });
        Leave();
        // Id 6 belongs to the third car's booster alone.
        EXPECT_EQ(UpgradeNotices().count(6), c.thirdCarServed ? 1u : 0u);
    }
}
}  // namespace
