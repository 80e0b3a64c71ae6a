#pragma once
/// Local notifications as a system of the world: the permission, the channels and the scheduled
/// notifications (kept in the profile's SQLite file). Once a second of the device clock, and
/// after every change, it hands the due ones to the backend; those that fell due while the game
/// was closed are shown at the next start. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/notify/NotificationBackend.h"
#include "engine/platform/notify/NotificationStore.h"

class NotificationSystem final : public WorldSystem {
public:
    /// The file name of the scheduled notifications inside a profile's data folder.
    static constexpr const char* kFileName = "notifications.sqlite3";

    /// `storePath` is a file or ":memory:".
    NotificationSystem(std::unique_ptr<NotificationBackend> backend, const std::string& storePath);

    /// Stored in the "data_dir" app setting's folder (in memory when it is unset); shown through
    /// the desktop's service when one answers, else in the log. Headless runs always use the log.
    static std::unique_ptr<NotificationSystem> Create(bool headless);
    /// The current world's system; null when there is none (logged once per world).
    static NotificationSystem* Find();

    /// Desktops need no run-time permission: a request is granted at once, unless refused here.
    bool permissionGranted() const { return granted_; }
    void RequestPermission();
    void SetGrantsPermission(bool grants) { grantsPermission_ = grants; }

    /// A channel with an id that is registered already is replaced.
    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    void Schedule(int id, const Notification& notification, std::int64_t fireTime);
    void Cancel(int id);
    /// The scheduled ones and those on screen.
    void CancelAll();
    std::vector<ScheduledNotification> Scheduled() { return store_.All(); }

    void EndFrame() override;

private:
    const NotificationChannel* Channel(const std::string& id) const;
    void Deliver(const ScheduledNotification& notification);

    std::unique_ptr<NotificationBackend> backend_;
    NotificationStore store_;
    std::vector<NotificationChannel> channels_;
    bool granted_ = false;
    bool grantsPermission_ = true;
    std::int64_t lastCheck_ = 0;
    bool changed_ = true;
};
