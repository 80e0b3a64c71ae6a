#pragma once
/// Where due notifications are shown: the desktop's notification service, or the log.
#include "engine/platform/notify/Notification.h"

class NotificationBackend {
public:
    virtual ~NotificationBackend() = default;
    /// Shows (or replaces the shown notification of the same id); false when it could not.
    virtual bool Show(const ScheduledNotification& notification, const NotificationChannel& channel) = 0;
    /// Takes every notification this backend showed off the screen.
    virtual void CloseAll() = 0;
};
