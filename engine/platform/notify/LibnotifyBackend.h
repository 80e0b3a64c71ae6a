#pragma once
/// The desktop's notification service through libnotify. Create() falls back to the log backend,
/// with one log line, when no notification server answers (no session bus, headless machines).
#include <map>
#include <memory>
#include <string>

#include "engine/platform/notify/NotificationBackend.h"

struct _NotifyNotification;

class LibnotifyBackend final : public NotificationBackend {
public:
    static std::unique_ptr<NotificationBackend> Create(const std::string& appName);
    ~LibnotifyBackend() override;

    bool Show(const ScheduledNotification& notification, const NotificationChannel& channel) override;
    void CloseAll() override;

private:
    LibnotifyBackend() = default;
    // Kept so that a notification with an id already on screen replaces it.
    std::map<int, _NotifyNotification*> shown_;
};
