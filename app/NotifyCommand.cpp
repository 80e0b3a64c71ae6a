/*
 * Opens the notification store of one profile, delivers what is due and returns 0, also when there
 * is no store.
 */
#include "NotifyCommand.h"

#include <filesystem>
#include <memory>

#include "engine/platform/notify/LibnotifyBackend.h"
#include "engine/platform/notify/NotificationSystem.h"
#include "game/notify/AndroidNotification.h"

int ShowDueNotifications(const std::string& dataDir) {
    const std::filesystem::path file = std::filesystem::path(dataDir) / NotificationSystem::kFileName;
    // Passing an error code keeps exists from throwing; a path that cannot be examined then counts
    // as having no file.
    std::error_code error;
    // A profile that never scheduled anything has nothing due; no file is made for it.
    if (!std::filesystem::exists(file, error)) return 0;
    NotificationSystem system(LibnotifyBackend::Create("Sideslip"), file.string());
    system.SetIconDir(NotificationSystem::DefaultIconDir());
    system.RequestPermission();
    for (const NotificationChannel& channel : AndroidNotification::Channels())
        system.RegisterChannel(channel);
    // Receiving is switched on after the channels are registered and before anything is delivered.
    system.SetReceiving(true);
    system.DeliverDue();
    return 0;
}
