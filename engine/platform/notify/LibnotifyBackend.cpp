/*
 * Shows notifications through libnotify, keeping one object per notification id in shown_. Show
 * updates the kept object or makes a new one, then sends it to the server. The map owns a
 * reference to each object, given up in CloseAll or the destructor; only CloseAll also takes the
 * notifications off the screen.
 */
#include "engine/platform/notify/LibnotifyBackend.h"

#include <libnotify/notify.h>

#include "engine/core/Debug.h"
#include "engine/platform/notify/LogNotificationBackend.h"

namespace {
// Importance up to 2 is low, 3 and 4 are normal, and 5 or more is critical.
NotifyUrgency UrgencyOf(int importance) {
    if (importance <= 2) return NOTIFY_URGENCY_LOW;
    return importance >= 5 ? NOTIFY_URGENCY_CRITICAL : NOTIFY_URGENCY_NORMAL;
}
}  // namespace

std::unique_ptr<NotificationBackend> LibnotifyBackend::Create(const std::string& appName) {
    // libnotify is initialized once per process, so a later Create keeps the application name
    // already set.
    if (notify_is_initted() || notify_init(appName.c_str())) {
        // Without a session bus init succeeds; asking the server is the real test.
        if (notify_get_server_info(nullptr, nullptr, nullptr, nullptr))
            return std::unique_ptr<NotificationBackend>(new LibnotifyBackend());
    }
    Debug::Log("No desktop notification service; notifications go to the log");
    return std::make_unique<LogNotificationBackend>();
}

LibnotifyBackend::~LibnotifyBackend() {
    for (auto& [id, n] : shown_) g_object_unref(n);
}

bool LibnotifyBackend::Show(const ScheduledNotification& s, const NotificationChannel& channel) {
    const Notification& n = s.notification;
    auto found = shown_.find(s.id);
    NotifyNotification* note = nullptr;
    // The small icon stands for the game, the large one is the picture of this notification.
    if (found != shown_.end()) {
        note = found->second;
        notify_notification_update(note, n.title.c_str(), n.text.c_str(), n.smallIcon.c_str());
    } else {
        note = notify_notification_new(n.title.c_str(), n.text.c_str(), n.smallIcon.c_str());
        // Stored before it is shown, so the object is still released, and reused for this id, if
        // showing fails.
        shown_[s.id] = note;
    }
    if (!n.largeIcon.empty())
        notify_notification_set_hint(note, "image-path", g_variant_new_string(n.largeIcon.c_str()));
    notify_notification_set_urgency(note, UrgencyOf(channel.importance));
    notify_notification_set_category(note, channel.id.c_str());
    GError* error = nullptr;
    if (notify_notification_show(note, &error)) return true;
    Debug::LogWarning(std::string("Notification could not be shown: ") +
                      (error ? error->message : "unknown"));
    // The caller owns the error that a failed show fills in.
    if (error) g_error_free(error);
    return false;
}

void LibnotifyBackend::CloseAll() {
    for (auto& [id, n] : shown_) {
        notify_notification_close(n, nullptr);
        g_object_unref(n);
    }
    // Without this the destructor would release the same objects a second time.
    shown_.clear();
}
