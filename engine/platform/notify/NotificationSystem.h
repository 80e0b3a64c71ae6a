#pragma once
/// Local notifications as a system of the world: the permission, the channels and the scheduled
/// notifications (kept in the profile's SQLite file). Once a second of the device clock, and
/// after every change, it hands the due ones to the backend while a scene receives them; until
/// then they wait. Icon names become PNG files of the icon folder. Main thread only.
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

    /// The game's: stored in the "data_dir" app setting's folder (in memory when it is unset);
    /// shown through the desktop's service when one answers, else in the log (headless runs
    /// always). What fell due while the game was closed is dropped: the player is back.
    static std::unique_ptr<NotificationSystem> Create(bool headless);
    /// The icons installed beside the program (share/sideslip/icons/notify above its folder,
    /// in the build tree as in an installation).
    static std::filesystem::path DefaultIconDir();
    /// The current world's system; null when there is none (logged once per world).
    static NotificationSystem* Find();

    /// Desktops need no run-time permission: a request is granted at once, unless refused here.
    bool permissionGranted() const { return granted_; }
    void RequestPermission();
    void SetGrantsPermission(bool grants) { grantsPermission_ = grants; }

    /// A channel with an id that is registered already is replaced.
    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    /// While false, as at first, due notifications wait in the store.
    void SetReceiving(bool receiving);
    /// Where "icon_2" is looked up as icon_2.png; a missing file is logged and left out.
    void SetIconDir(std::filesystem::path dir) { iconDir_ = std::move(dir); }
    /// Takes out, with a log line each, those due now.
    void DropMissed();
    /// Shows those due now, if a scene receives them.
    void DeliverDue();

    void Schedule(int id, const Notification& notification, std::int64_t fireTime);
    void Cancel(int id);
    /// The scheduled ones and those on screen.
    void CancelAll();
    std::vector<ScheduledNotification> Scheduled() { return store_.All(); }

    void EndFrame() override;

private:
    const NotificationChannel* Channel(const std::string& id) const;
    void Deliver(const ScheduledNotification& notification);
    std::string IconPath(const std::string& name);

    std::unique_ptr<NotificationBackend> backend_;
    NotificationStore store_;
    std::vector<NotificationChannel> channels_;
    bool granted_ = false;
    bool grantsPermission_ = true;
    bool receiving_ = false;
    std::filesystem::path iconDir_;
    std::int64_t lastCheck_ = 0;
    bool changed_ = true;
};
