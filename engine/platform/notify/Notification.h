#pragma once
/// What the local-notification layer keeps: channels, and notifications scheduled under an id.
#include <cstdint>
#include <string>

/// A category the player can tell apart; importance on the phone scale (3 default, 4 high).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
};

struct ScheduledNotification {
    int id = 0;
    Notification notification;
    /// Device UTC clock, unix seconds.
    std::int64_t fireTime = 0;
};
