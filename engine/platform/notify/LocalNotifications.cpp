/*
 * Static entry points for game code that pass each call on to the NotificationSystem of the
 * current world. Every call looks the system up afresh through Find and keeps no pointer, so a
 * change of world needs nothing here. Without a system the void calls drop their work and
 * HasPermission answers false, so callers need no null check of their own.
 */
#include "engine/platform/notify/LocalNotifications.h"

#include "engine/platform/notify/NotificationSystem.h"

bool LocalNotifications::HasPermission() {
    NotificationSystem* system = NotificationSystem::Find();
    return system && system->permissionGranted();
}

void LocalNotifications::RequestPermission() {
    if (NotificationSystem* system = NotificationSystem::Find()) system->RequestPermission();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (NotificationSystem* system = NotificationSystem::Find()) system->RegisterChannel(channel);
}

void LocalNotifications::SetReceiving(bool receiving) {
    if (NotificationSystem* system = NotificationSystem::Find()) system->SetReceiving(receiving);
}

void LocalNotifications::Schedule(int id, const Notification& notification, std::int64_t fireTime) {
    if (NotificationSystem* system = NotificationSystem::Find()) system->Schedule(id, notification, fireTime);
}

void LocalNotifications::Cancel(int id) {
    if (NotificationSystem* system = NotificationSystem::Find()) system->Cancel(id);
}

void LocalNotifications::CancelAll() {
    if (NotificationSystem* system = NotificationSystem::Find()) system->CancelAll();
}
