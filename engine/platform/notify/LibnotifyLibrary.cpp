// libnotify, with the GLib calls the backend makes, is opened when first used instead of at
// program start: headless runs never show a notification, and its seventeen libraries were a
// good part of the start-up's loading. These definitions stand in for the libraries' own and
// forward to them; without the library every call answers "failed" and the backend falls back
// to the log.
#include <libnotify/notify.h>

#include "engine/core/Debug.h"
#include "engine/platform/LazyLibrary.h"

namespace {
// Opened at the first call; a missing library is said once.
struct NotifyLibrary : LazyLibrary {
    NotifyLibrary() : LazyLibrary("libnotify.so.4") {
        if (!Open()) Debug::LogWarning("Cannot load libnotify: " + error());
    }
};

LazyLibrary& Notify() {
    static NotifyLibrary library;
    return library;
}
}  // namespace

SIDESLIP_FORWARD(Notify(), gboolean, notify_is_initted, (void), (), FALSE)
SIDESLIP_FORWARD(Notify(), gboolean, notify_init, (const char* app_name), (app_name), FALSE)
SIDESLIP_FORWARD(Notify(), gboolean, notify_get_server_info,
                 (char** name, char** vendor, char** version, char** protocolVersion),
                 (name, vendor, version, protocolVersion), FALSE)
SIDESLIP_FORWARD(Notify(), NotifyNotification*, notify_notification_new,
                 (const char* summary, const char* body, const char* icon), (summary, body, icon), nullptr)
SIDESLIP_FORWARD(Notify(), gboolean, notify_notification_update,
                 (NotifyNotification * n, const char* summary, const char* body, const char* icon),
                 (n, summary, body, icon), FALSE)
SIDESLIP_FORWARD(Notify(), void, notify_notification_set_hint,
                 (NotifyNotification * n, const char* key, GVariant* value), (n, key, value), void())
SIDESLIP_FORWARD(Notify(), void, notify_notification_set_urgency,
                 (NotifyNotification * n, NotifyUrgency urgency), (n, urgency), void())
SIDESLIP_FORWARD(Notify(), void, notify_notification_set_category,
                 (NotifyNotification * n, const char* category), (n, category), void())
SIDESLIP_FORWARD(Notify(), gboolean, notify_notification_show, (NotifyNotification * n, GError** error),
                 (n, error), FALSE)
SIDESLIP_FORWARD(Notify(), gboolean, notify_notification_close, (NotifyNotification * n, GError** error),
                 (n, error), FALSE)
SIDESLIP_FORWARD(Notify(), void, g_object_unref, (gpointer object), (object), void())
SIDESLIP_FORWARD(Notify(), void, g_error_free, (GError * error), (error), void())
SIDESLIP_FORWARD(Notify(), GVariant*, g_variant_new_string, (const gchar* string), (string), nullptr)
