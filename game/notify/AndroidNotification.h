#pragma once
// Talks to the device's local-notification service: the permission, the game's three channels,
// and reminders and upgrade notifications sent with a delay under an explicit id.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/notify/Notification.h"

class AndroidNotification : public Behaviour {
public:
    static constexpr const char* kTestChannel = "default_test";
    static constexpr const char* kUpgradeChannel = "default_upgrade";
    static constexpr const char* kPlayGameChannel = "default_playGame";

    /// The three channels, in the order they are registered.
    static std::vector<NotificationChannel> Channels();

    void RequstForPermission();
    void RegisterNotificationTest();
    /// While on, due notifications are shown; otherwise they wait for a scene that shows them.
    void ShowDueNotifications(bool shown);
    void SendPlayTheGameNotification(const std::string& title, const std::string& description,
                                     int call_Time_In_Minuts, int id, bool sad);
    void SendUpgradeFixNotification(const std::string& title, const std::string& description,
                                    int call_Time_In_Minuts, int id);
    void CancelNotification(int id);
    /// The scheduled ones and those already shown.
    void CancelAllNotifications();

protected:
    /// The scene that showed due notifications is gone.
    void OnDestroy() override;

private:
    static void Send(const std::string& title, const std::string& description, int minutes, int id,
                     const char* channel, const char* largeIcon);
};
