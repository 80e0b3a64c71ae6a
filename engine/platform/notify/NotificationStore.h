#pragma once
/// The scheduled notifications in a small SQLite file of the profile, so that they outlive the
/// process; ":memory:" in tests, same code path. A store that cannot open keeps them in memory,
/// with one warning. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/notify/Notification.h"

class NotificationStore {
public:
    explicit NotificationStore(const std::string& path);
    ~NotificationStore();

    /// An id that is scheduled already is replaced.
    void Put(const ScheduledNotification& notification);
    void Remove(int id);
    void RemoveAll();
    /// By fire time, then id.
    std::vector<ScheduledNotification> All();
    /// Those due at `now`, taken out of the store.
    std::vector<ScheduledNotification> TakeDue(std::int64_t now);

private:
    // The SQLite connection and statements, kept out of this header so users never see sqlite3.h.
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
