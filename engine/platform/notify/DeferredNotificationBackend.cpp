/*
 * Forwards to a backend that the first Show makes through the factory and later calls reuse.
 */
#include "engine/platform/notify/DeferredNotificationBackend.h"

bool DeferredNotificationBackend::Show(const ScheduledNotification& notification,
                                       const NotificationChannel& channel) {
    if (!made_) made_ = make_();
    return made_->Show(notification, channel);
}

void DeferredNotificationBackend::CloseAll() {
    if (made_) made_->CloseAll();
}
