#pragma once
/// A backend made when the first notification is shown instead of at start: the desktop's one
/// loads libnotify and its libraries and asks the session bus for the server, tens of
/// milliseconds that a window's first frame would otherwise wait for, and most sessions show
/// nothing. Main thread only, like the system that owns it.
#include <functional>
#include <memory>

#include "engine/platform/notify/NotificationBackend.h"

class DeferredNotificationBackend final : public NotificationBackend {
public:
    using Factory = std::function<std::unique_ptr<NotificationBackend>()>;
    explicit DeferredNotificationBackend(Factory make) : make_(std::move(make)) {}

    bool Show(const ScheduledNotification& notification, const NotificationChannel& channel) override;
    /// Nothing to take off the screen before anything was shown: the backend is not made for it.
    void CloseAll() override;

private:
    Factory make_;
    std::unique_ptr<NotificationBackend> made_;
};
