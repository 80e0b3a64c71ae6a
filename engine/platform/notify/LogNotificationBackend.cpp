/*
 * Writes a due notification's id, channel, title and text as one log line and always reports it as
 * shown.
 */
#include "engine/platform/notify/LogNotificationBackend.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

bool LogNotificationBackend::Show(const ScheduledNotification& n, const NotificationChannel& channel) {
    Debug::Log(fmt::format("Notification {} on {}: {} - {}", n.id, channel.id, n.notification.title,
                           n.notification.text));
    return true;
}
