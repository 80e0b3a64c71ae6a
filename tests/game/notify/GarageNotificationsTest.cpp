/*
 * Runs the real garage and level scenes with a device clock moved by hand and a backend that
 * writes notifications to the log. The tests store a running upgrade or other state first, load
 * the garage, then lose focus or end the game loop and read what was scheduled. The notification
 * system belongs to the world and not to a scene, so a schedule made in one garage visit is still
 * there in a level and on the next visit. Advancing the clock alone shows nothing; a frame has to
 * be stepped before a due notification can appear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/LevelScene.h"
#include "engine/backend/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/notify/LogNotificationBackend.h"
#include "engine/platform/notify/NotificationSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/DeviceClock.h"
#include "support/WorldFixture.h"

namespace {
// A fixed instant, so that expected fire times can be worked out exactly.
constexpr std::int64_t kNow = 1'900'000'000;

// The real garage: its controller reads what the shown car's coordinator restored, before the
// online clock has answered.
class GarageNotificationsTest : public WorldFixture {
protected:
    GarageNotificationsTest() {
        Prefs::UseMemory();
        Prefs::DeleteAll();
        DeviceClock::Set(kNow);
        AppSettings::Set("time_host", "http://127.0.0.1:9");
        SceneManager::ClearRegistry();
        RegisterContent();
        // The system is built here with the logging backend and an in-memory store, so no schedule
        // carries over from one test to the next. The world's systems own it; the fixture keeps a
        // plain pointer.
        notifications = InstallSystems(world, {.advertPresenter = false,
                                               .notificationSystem = std::make_unique<NotificationSystem>(
                                                   std::make_unique<LogNotificationBackend>(), ":memory:")})
                            .notifications;
    }

    NotificationSystem* notifications = nullptr;
};

TEST_F(GarageNotificationsTest, LeavingTheGarageAnnouncesTheRunningEngineUpgradeAndTheReminders) {
    // As the first car's coordinator stores an engine upgrade with 45 minutes left.
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    // The end is stored as an absolute instant in text form, so the time left shrinks as the clock
    // advances.
    Prefs::SetString("UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t", std::to_string(kNow + 45 * 60));
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    Step();
    // Ten minutes pass before leaving, so 35 of the 45 remain; counted from the moment of leaving,
    // the notice still falls on the upgrade's end.
    DeviceClock::Advance(10 * 60);
    world.SendApplicationFocus(false);

    const auto scheduled = notifications->Scheduled();
    // One notice for the engine and three reminders, with the lowest id first.
    ASSERT_EQ(scheduled.size(), 4u);
    EXPECT_EQ(scheduled[0].id, 1);
    EXPECT_EQ(scheduled[0].notification.title, "Engine Upgraded!");
    EXPECT_EQ(scheduled[0].fireTime, kNow + 45 * 60) << "due when the upgrade ends";
    EXPECT_EQ(scheduled[1].id, 101);
    EXPECT_EQ(notifications->channels().size(), 3u);
}
// Closing the window with an upgrade running: the program's end counts as leaving.
TEST_F(GarageNotificationsTest, QuittingTheGameSchedulesAsLeavingDoes) {
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    Prefs::SetString("UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t", std::to_string(kNow + 45 * 60));
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    LoopOptions quitAfterAFewFrames;
    quitAfterAFewFrames.headless = true;
    // No focus event is sent here, so the schedule can come only from the loop reaching its end
    // after three frames.
    quitAfterAFewFrames.frames = 3;
    EXPECT_EQ(RunLoop(world, quitAfterAFewFrames), 0);
    std::vector<int> ids;
    for (const ScheduledNotification& n : notifications->Scheduled()) ids.push_back(n.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 101, 102, 103}));
}

// A reminder that falls due during a run is shown back in the garage, not lost.
TEST_F(GarageNotificationsTest, WhatFallsDueInALevelIsShownInTheGarage) {
    Prefs::SetInt("is_player_new_t2", 1);
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    Step();
    // The focus loss schedules the reminders in the garage, before the level replaces it.
    world.SendApplicationFocus(false);
    ASSERT_TRUE(world.LoadSceneNow(kLevels1Scene));
    Step();
    // Brings the clock to the first reminder's time, 180 minutes after leaving. In the level it
    // must stay in the schedule without being shown.
    DeviceClock::Advance(180 * 60);
    Step(3);
    EXPECT_FALSE(log.Contains("Notification 101"));
    EXPECT_EQ(notifications->Scheduled().front().id, 101);

    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    Step();
    // Exactly one line, so the waiting reminder is delivered on return and not repeated.
    EXPECT_EQ(log.Count("Notification 101 on default_playGame: Lets Drift!"), 1);
}
}  // namespace
