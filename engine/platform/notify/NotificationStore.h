#pragma once
/// The scheduled notifications in a small SQLite file of the profile, so that they outlive the
/// process; ":memory:" in tests, same code path. A store that cannot open keeps them in memory,
/// with one warning. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/notify/Notification.h"
#include "engine/prefs/Sqlite.h"

class NotificationStore {
public:
    explicit NotificationStore(const std::string& path);

    /// An id that is scheduled already is replaced.
    void Put(const ScheduledNotification& notification);
    void Remove(int id);
    void RemoveAll();
    /// By fire time, then id.
    std::vector<ScheduledNotification> All();
    /// Those due at `now`, taken out of the store.
    std::vector<ScheduledNotification> TakeDue(std::int64_t now);

private:
    bool Open(const std::string& path);
    bool Run(Statement& statement, const std::function<void(Statement::Use&)>& bind);
    std::vector<ScheduledNotification> Select(Statement& statement, std::int64_t until);

    SqliteDb db_;
    Statement put_, remove_, removeAll_, selectUntil_, removeUntil_;
};
