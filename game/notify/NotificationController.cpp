/*
 * Plans what the player is told while away. AddTo builds the sender and the car records, and Start
 * prepares the sender and listens to each coordinator. Losing focus then clears everything and
 * schedules reminders and upgrade notices afresh, while a started upgrade or repair renews only
 * the upgrade notices. Both paths set tasks to 0 first, since SendUpgradeNotifications counts on
 * from the value it finds.
 */
#include "game/notify/NotificationController.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

namespace {
struct Reminder {
    int id;
    int minutes;
    bool sad;
    const char* title;
    const char* text;
};

// Delays run from the moment focus is lost: 180, 720 and 1920 minutes are 3, 12 and 32 hours.
constexpr std::array<Reminder, 3> kReminders{{
    {101, 180, false, "Lets Drift!", "Hey, lets jump in and start drifting & shifting!"},
    {102, 720, false, "Oops! Forgotten to Gearskid?",
     "The car's waiting for you to start drifting and shifting!"},
    {103, 1920, true, "Long time no see…",
     "Your car is missing you, and so are we. Get back behind the wheel and feel the thrill of shifting and "
     "drifting once more!"},
}};

struct UpgradeNotice {
    /// Added to the car's index.
    int idOffset;
    // Member pointers let one loop serve all four upgrades. The minutes and the check in a row
    // must belong to the same upgrade, or a notice would be due at another one's end.
    int CarNotifications::*remainingMinutes;
    bool (CarNotifications::*canSend)() const;
    const char* title;
    const char* text;
};

constexpr std::array<UpgradeNotice, 4> kUpgradeNotices{{
    {1, &CarNotifications::engine_remainingMinutes, &CarNotifications::CanSendEngineNotification,
     "Engine Upgraded!",
     "Your Car's Engine has Succsesfully Upgraded! Do you want to try the new upgraded engine?"},
    {2, &CarNotifications::gearBox_remainingMinutes, &CarNotifications::CanSendGearboxNotification,
     "Transmission Upgraded!",
     "Your Car's Transmission/Gearbox has Succsesfully Upgraded! Let's try out your newly Upgraded "
     "Transmission!"},
    {3, &CarNotifications::earning_remainingMinutes, &CarNotifications::CanSendEarningNotification,
     "Earning Upgraded!",
     "Your Car's Earning has Succsesfully Upgraded! Let's try out your newly Upgraded Earning & Start "
     "Earning "
     "more!"},
    {4, &CarNotifications::booster_remainingMinutes, &CarNotifications::CanSendBoosterNotification,
     "Booster Upgraded!",
     "Your Car's Booster has Succsesfully Upgraded! Let's try out your newly Upgraded Booster!"},
}};

// The car loop stops before a car whose turn begins with more upgrade notifications than this.
constexpr int kMaxTasksBeforeCar = 6;
}  // namespace

NotificationController& NotificationController::AddTo(
    GameObject& object, const std::vector<Ref<CarUpgradeSystem>>& coordinators) {
    // A null coordinator still gets a record with an empty key, which keeps later cars at their
    // index. Such a record never passes a CanSend check.
    NotificationController& controller = object.AddComponent<NotificationController>();
    controller.AndroidNotification = object.AddComponent<::AndroidNotification>();
    for (const Ref<CarUpgradeSystem>& c : coordinators)
        controller.CarNotificationSystem.CarNotifications.push_back({c, c ? c->carKey : ""});
    return controller;
}

void NotificationController::Start() {
    if (!AndroidNotification) {
        Debug::LogError("The notification controller has no sender; no notifications are scheduled");
        return;
    }
    AndroidNotification->RequstForPermission();
    AndroidNotification->RegisterNotificationTest();
    // Shown here in the garage; what falls due in a level waits for it.
    AndroidNotification->ShowDueNotifications(true);
    // The listener holds a Ref and tests it, so an event arriving after the controller is gone
    // does nothing.
    Ref<NotificationController> self(this);
    for (CarNotifications& car : CarNotificationSystem.CarNotifications) {
        if (!car.CarUpgradeSystem) continue;
        const int id = car.CarUpgradeSystem->onUpgradeOrFixStarted.AddListener([self] {
            if (self) self->OnCarUpgradeOrFix();
        });
        // Kept with its coordinator because the id is needed to remove the listener from that same
        // event.
        listeners_.emplace_back(car.CarUpgradeSystem, id);
    }
}

void NotificationController::OnDestroy() {
    for (auto& [coordinator, id] : listeners_)
        if (coordinator) coordinator->onUpgradeOrFixStarted.RemoveListener(id);
    listeners_.clear();
}

void NotificationController::OnApplicationFocus(bool focus) {
    // Acts on losing focus, the last sure moment before the player is away; gaining it changes
    // nothing.
    if (focus || !AndroidNotification) return;
    // Must come before the sends below, or it would wipe what they schedule. It also makes
    // cancelling single ids needless, hence the false.
    AndroidNotification->CancelAllNotifications();
    tasks = 0;
    SendPlayReminders();
    SendUpgradeNotifications(false);
}

void NotificationController::OnCarUpgradeOrFix() {
    if (!AndroidNotification) return;
    tasks = 0;
    // The reminders stay as they are. Each id is cancelled before it is sent again, because an
    // earlier pass may have scheduled it with an older time.
    SendUpgradeNotifications(true);
}

void NotificationController::SendPlayReminders() {
    for (const Reminder& r : kReminders)
        AndroidNotification->SendPlayTheGameNotification(r.title, r.text, r.minutes, r.id, r.sad);
}

void NotificationController::SendUpgradeNotifications(bool cancelFirst) {
    // Read again for every pass, not once per visit: an upgrade started in this visit is announced,
    // and each notification is due when its upgrade ends, however long the player stayed.
    auto& cars = CarNotificationSystem.CarNotifications;
    for (CarNotifications& car : cars) car.Initialize();
    // The limit is tested between cars, never within one. With three upgrades on each car, tasks
    // is 3, then 6, so the third car still gets its turn and ends at 9; a fourth is skipped. A
    // pass can therefore send 10 at most.
    for (size_t i = 0; i < cars.size() && tasks <= kMaxTasksBeforeCar; ++i) {
        const CarNotifications& car = cars[i];
        for (const UpgradeNotice& notice : kUpgradeNotices) {
            if (!(car.*notice.canSend)()) continue;
            const int id = static_cast<int>(i) + notice.idOffset;
            if (cancelFirst) AndroidNotification->CancelNotification(id);
            AndroidNotification->SendUpgradeFixNotification(notice.title, notice.text,
                                                            car.*notice.remainingMinutes, id);
            ++tasks;
        }
    }
}
