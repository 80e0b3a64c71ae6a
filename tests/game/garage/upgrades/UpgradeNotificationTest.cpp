// The notification of an upgrade the player starts and then leaves the game, pressed as a player
// presses: it is due when the upgrade ends.
#include <memory>

#include "GarageFixture.h"
#include "engine/platform/notify/LogNotificationBackend.h"
#include "engine/platform/notify/NotificationSystem.h"
#include "engine/util/DeviceClock.h"
#include "game/core/Money.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "support/Pointer.h"

namespace {
class UpgradeNotificationTest : public GarageFixture {
protected:
    NotificationSystem& notifications = world.AddSystem(
        std::make_unique<NotificationSystem>(std::make_unique<LogNotificationBackend>(), ":memory:"));
};

TEST_F(UpgradeNotificationTest, AnUpgradeStartedInTheVisitIsAnnouncedWhenThePlayerLeaves) {
    OpenAnsweredGarage();
    CarUpgradeSystem& car = coordinator();
    const engineLevels& next = car.EngineLevel.engineLevels.at(1);
    wallet().IncMoney(next.cost);
    ASSERT_TRUE(Pointer(world).Press(*car.EngineLevel.UpgradeBtn));
    DeviceClock::Advance(2 * 60);
    world.SendApplicationFocus(false);

    const auto scheduled = notifications.Scheduled();
    ASSERT_FALSE(scheduled.empty());
    EXPECT_EQ(scheduled[0].id, 1);
    EXPECT_EQ(scheduled[0].notification.title, "Engine Upgraded!");
    EXPECT_EQ(scheduled[0].fireTime, kNow + static_cast<int>(next.UpgradeTime) * 60);
}
}  // namespace
