#pragma once
// The garage's notification planner: reminders for an absent player and one notification per
// upgrade still running, scheduled whenever the game loses focus; the upgrade notifications again
// whenever an upgrade or repair starts. Every car's coordinator must have started before it.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/notify/AndroidNotification.h"
#include "game/notify/CarNotificationSystem.h"

class CarUpgradeSystem;
class GameObject;

class NotificationController : public Behaviour {
public:
    Ref<::AndroidNotification> AndroidNotification;
    ::CarNotificationSystem CarNotificationSystem;
    /// Upgrade notifications sent in the current pass.
    int tasks = 0;

    /// The controller with its sender on `object`, one record per coordinator in the given order.
    static NotificationController& AddTo(GameObject& object,
                                         const std::vector<Ref<CarUpgradeSystem>>& coordinators);

    /// A coordinator started an upgrade or repair: the running upgrades are announced anew.
    void OnCarUpgradeOrFix();

protected:
    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

private:
    void SendPlayReminders();
    /// Upgrade notifications per car while `tasks` allows, from the stored settings as they are
    /// now; each id is cancelled first if asked.
    void SendUpgradeNotifications(bool cancelFirst);

    std::vector<std::pair<Ref<CarUpgradeSystem>, int>> listeners_;
};
