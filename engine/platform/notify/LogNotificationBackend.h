#pragma once
/// Shows notifications as log lines: headless runs and desktops without a notification server.
#include "engine/platform/notify/NotificationBackend.h"

class LogNotificationBackend final : public NotificationBackend {
public:
    bool Show(const ScheduledNotification& notification, const NotificationChannel& channel) override;
    void CloseAll() override {}
};
