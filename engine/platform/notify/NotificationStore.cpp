/*
 * Keeps scheduled notifications as rows of one SQLite table, keyed by id. The constructor opens
 * the file, or a memory database if that fails, and prepares every statement once; writes then go
 * through Run and reads through Select. Both do nothing without a connection, so a store that
 * could not open at all acts as an empty one.
 */
#include "engine/platform/notify/NotificationStore.h"

#include <functional>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/prefs/Sqlite.h"

namespace {
// The size limit is 64 pages of 4096 bytes, 262144 in all, matching the checkpoint threshold. IF
// NOT EXISTS keeps the rows of an earlier session. As primary key, id is what INSERT OR REPLACE
// replaces on.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "PRAGMA wal_autocheckpoint=64; PRAGMA journal_size_limit=262144;"
    "CREATE TABLE IF NOT EXISTS scheduled(id INTEGER PRIMARY KEY, fire_time INTEGER NOT NULL,"
    " channel TEXT NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL, small_icon TEXT NOT NULL,"
    " large_icon TEXT NOT NULL)";

// SQLite gives a null pointer for a NULL value or when memory runs out, and a std::string must not
// be built from null.
std::string Column(sqlite3_stmt* stmt, int i) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return text ? text : "";
}
}  // namespace

struct NotificationStore::Impl {
    bool Open(const std::string& path);
    bool Run(Statement& statement, const std::function<void(Statement::Use&)>& bind);
    std::vector<ScheduledNotification> Select(Statement& statement, std::int64_t until);

    SqliteDb db_;
    Statement put_, remove_, removeAll_, selectUntil_, removeUntil_;
};

NotificationStore::NotificationStore(const std::string& path) : impl_(std::make_unique<Impl>()) {
    if (impl_->Open(path)) return;
    Debug::LogWarning("Notifications cannot be stored in " + path + " (" +
                      (impl_->db_ ? sqlite3_errmsg(impl_->db_.get()) : "out of memory") +
                      "); they are kept in memory");
    // The same Open runs for memory, so schema and statements match those of a file; the rows last
    // only as long as the connection.
    if (!impl_->Open(":memory:")) Debug::LogError("Notifications cannot be kept at all");
}

NotificationStore::~NotificationStore() = default;

bool NotificationStore::Impl::Open(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked: SQLite usually returns a handle even when opening fails,
    // which must be closed and from which the constructor reads the error message. It is null only
    // when memory ran out.
    db_.reset(raw);
    if (rc != SQLITE_OK) return false;
    // Set before the schema runs, so that this too waits up to 5000 ms for another connection's
    // lock instead of failing at once.
    sqlite3_busy_timeout(raw, 5000);
    // The log is left for the next session to go on writing: a log that starts afresh has its
    // header synced to disk at the first write, a wait at every start. It is folded into the file
    // once it holds 64 pages (a start adds four), short enough to be read quickly at an open.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The order matters: the table must exist before statements that name it can be prepared. The
    // first failure ends the chain and makes Open answer false.
    return sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
           put_.Prepare(raw,
                        "INSERT OR REPLACE INTO scheduled(id, fire_time, channel, title, text, small_icon,"
                        " large_icon) VALUES(?, ?, ?, ?, ?, ?, ?)") == SQLITE_OK &&
           remove_.Prepare(raw, "DELETE FROM scheduled WHERE id = ?") == SQLITE_OK &&
           removeAll_.Prepare(raw, "DELETE FROM scheduled") == SQLITE_OK &&
           selectUntil_.Prepare(raw,
                                "SELECT id, fire_time, channel, title, text, small_icon, large_icon"
                                " FROM scheduled WHERE fire_time <= ? ORDER BY fire_time, id") == SQLITE_OK &&
           removeUntil_.Prepare(raw, "DELETE FROM scheduled WHERE fire_time <= ?") == SQLITE_OK;
}

bool NotificationStore::Impl::Run(Statement& statement, const std::function<void(Statement::Use&)>& bind) {
    if (!db_) return false;
    auto use = statement.Start();
    bind(use);
    // These statements return no rows, so SQLITE_DONE is their success. A DELETE that matches
    // nothing ends the same way, which makes removing an unknown id harmless.
    if (use.Step() == SQLITE_DONE) return true;
    Debug::LogWarning(std::string("A scheduled notification was not stored: ") + sqlite3_errmsg(db_.get()));
    return false;
}

void NotificationStore::Put(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    impl_->Run(impl_->put_, [&](Statement::Use& use) {
        // Bound in the column order of the INSERT, where the channel comes third, not in the field
        // order of Notification, where it is last.
        use.Bind(sqlite3_int64{s.id})
            .Bind(sqlite3_int64{s.fireTime})
            .Bind(n.channelId)
            .Bind(n.title)
            .Bind(n.text)
            .Bind(n.smallIcon)
            .Bind(n.largeIcon);
    });
}

void NotificationStore::Remove(int id) {
    impl_->Run(impl_->remove_, [id](Statement::Use& use) { use.Bind(sqlite3_int64{id}); });
}

void NotificationStore::RemoveAll() {
    impl_->Run(impl_->removeAll_, [](Statement::Use&) {});
}

std::vector<ScheduledNotification> NotificationStore::All() {
    // No fire time exceeds this limit, so the statement for due rows returns all of them.
    return impl_->Select(impl_->selectUntil_, std::numeric_limits<std::int64_t>::max());
}

// Both statements get the same `now`: at 100, rows for 90 and 100 are returned and deleted while
// 101 stays. When nothing is due no DELETE runs, so a routine check writes nothing.
std::vector<ScheduledNotification> NotificationStore::TakeDue(std::int64_t now) {
    auto due = impl_->Select(impl_->selectUntil_, now);
    if (!due.empty())
        impl_->Run(impl_->removeUntil_, [now](Statement::Use& use) { use.Bind(sqlite3_int64{now}); });
    return due;
}

std::vector<ScheduledNotification> NotificationStore::Impl::Select(Statement& statement, std::int64_t until) {
    std::vector<ScheduledNotification> out;
    if (!db_) return out;
    auto use = statement.Start();
    use.Bind(sqlite3_int64{until});
    while (use.Step() == SQLITE_ROW) {
        sqlite3_stmt* row = use.get();
        // Filled by position: column 2, the channel, goes last because channelId is the last field
        // of Notification.
        out.push_back({static_cast<int>(sqlite3_column_int64(row, 0)),
                       {Column(row, 3), Column(row, 4), Column(row, 5), Column(row, 6), Column(row, 2)},
                       sqlite3_column_int64(row, 1)});
    }
    return out;
}
