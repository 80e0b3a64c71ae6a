/*
 * Passes the game's notification requests on to LocalNotifications. Both public senders end in
 * Send, which turns a delay in minutes into an absolute UTC second and schedules it under the
 * caller's id. RegisterNotificationTest has to run before the first send, because recent Android
 * drops a notification whose channel is not registered.
 */
#include "game/notify/AndroidNotification.h"

#include "engine/platform/notify/LocalNotifications.h"
#include "engine/util/DeviceClock.h"

namespace {
constexpr const char* kChannelText = "Hey, this is an test notification... seems like its working :)";
constexpr int kDefaultImportance = 3;
constexpr int kHighImportance = 4;
}  // namespace

void AndroidNotification::RequstForPermission() {
    if (!LocalNotifications::HasPermission()) LocalNotifications::RequestPermission();
}

std::vector<NotificationChannel> AndroidNotification::Channels() {
    return {{kTestChannel, "Test", kChannelText, kDefaultImportance},
            {kUpgradeChannel, "default_upgrade 2", kChannelText, kHighImportance},
            {kPlayGameChannel, "default_Playgame", kChannelText, kHighImportance}};
}

void AndroidNotification::RegisterNotificationTest() {
    for (const NotificationChannel& channel : Channels()) LocalNotifications::RegisterChannel(channel);
}

void AndroidNotification::ShowDueNotifications(bool shown) {
    LocalNotifications::SetReceiving(shown);
}

// Only the large icon depends on sad; channel and small icon are the same for every reminder.
void AndroidNotification::SendPlayTheGameNotification(const std::string& title,
                                                      const std::string& description, int call_Time_In_Minuts,
                                                      int id, bool sad) {
    Send(title, description, call_Time_In_Minuts, id, kPlayGameChannel, sad ? "icon_4" : "icon_3");
}

void AndroidNotification::SendUpgradeFixNotification(const std::string& title, const std::string& description,
                                                     int call_Time_In_Minuts, int id) {
    Send(title, description, call_Time_In_Minuts, id, kUpgradeChannel, "icon_2");
}

// Turns receiving off but cancels nothing, so what is already scheduled stays scheduled.
void AndroidNotification::OnDestroy() {
    ShowDueNotifications(false);
}

void AndroidNotification::CancelNotification(int id) {
    LocalNotifications::Cancel(id);
}

void AndroidNotification::CancelAllNotifications() {
    LocalNotifications::CancelAll();
}

void AndroidNotification::Send(const std::string& title, const std::string& description, int minutes, int id,
                               const char* channel, const char* largeIcon) {
    // Widened before multiplying, because the product leaves the int range above 35,791,394
    // minutes. A delay of 180 minutes becomes the current second plus 10,800.
    const std::int64_t fireTime = DeviceClock::UtcNowSeconds() + std::int64_t{minutes} * 60;
    LocalNotifications::Schedule(id, {title, description, "icon_0", largeIcon, channel}, fireTime);
}
