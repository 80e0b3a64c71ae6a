#pragma once
/// The local-notification layer as game code sees it: permission, channels, and notifications
/// scheduled at a fire time on the device's UTC clock under an explicit id. Every call goes to
/// the current world's NotificationSystem and does nothing (logged once) when there is none.
#include <cstdint>

#include "engine/platform/notify/Notification.h"

class LocalNotifications {
public:
    static bool HasPermission();
    static void RequestPermission();
    static void RegisterChannel(const NotificationChannel& channel);
    /// Due notifications are shown while a scene receives them, and wait otherwise.
    static void SetReceiving(bool receiving);
    /// An id that is scheduled already is replaced.
    static void Schedule(int id, const Notification& notification, std::int64_t fireTime);
    static void Cancel(int id);
    /// Cancels the scheduled notifications and takes the shown ones off the screen.
    static void CancelAll();
};
