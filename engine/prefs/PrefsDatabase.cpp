#include "engine/prefs/PrefsDatabase.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {
constexpr int kBusyMilliseconds = 5000;
// Marks the file as ours in its header ("SSLP"), beside the schema version.
constexpr int kApplicationId = 0x53534C50;
constexpr int kSchemaVersion = 1;

std::string CreateSchemaSql() {
    return fmt::format(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT;",
        kApplicationId, kSchemaVersion);
}

struct Scalar {
    int rc;
    std::string text;
};

// The first column of the first row; rc is SQLITE_OK when a row came back.
Scalar QueryScalar(sqlite3* db, const char* sql) {
    Statement statement;
    if (const int rc = statement.Prepare(db, sql); rc != SQLITE_OK) return {rc, ""};
    auto use = statement.Start();
    const int rc = use.Step();
    if (rc != SQLITE_ROW) return {rc == SQLITE_DONE ? SQLITE_CORRUPT : rc, ""};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
    return {SQLITE_OK, text ? text : ""};
}

// Returns SQLite's result code, with `problem` set when it is not SQLITE_OK. Nothing is written
// to the file before it has passed the checks, so a damaged file is moved aside as it was found.
int Check(sqlite3* db, bool readOnly, std::string& problem) {
    const auto failed = [&](int rc) {
        problem = sqlite3_errmsg(db);
        return rc;
    };
    // integrity_check, unlike quick_check, also finds rows out of key order, on which a write
    // succeeds while reads keep finding the old row.
    const Scalar check = QueryScalar(db, "PRAGMA integrity_check(1)");
    if (check.rc != SQLITE_OK) return failed(check.rc);
    if (check.text != "ok") {
        problem = "integrity check failed: " + check.text;
        std::replace(problem.begin(), problem.end(), '\n', ' ');  // one log line
        return SQLITE_CORRUPT;
    }
    const Scalar objects = QueryScalar(db, "SELECT count(*) FROM sqlite_schema");
    if (objects.rc != SQLITE_OK) return failed(objects.rc);
    const bool empty = objects.text == "0";
    if (!empty) {
        const Scalar application = QueryScalar(db, "PRAGMA application_id");
        const Scalar version = QueryScalar(db, "PRAGMA user_version");
        if (application.rc != SQLITE_OK) return failed(application.rc);
        if (version.rc != SQLITE_OK) return failed(version.rc);
        if (application.text != std::to_string(kApplicationId) ||
            version.text != std::to_string(kSchemaVersion)) {
            problem = "unexpected schema";
            return SQLITE_NOTADB;
        }
        if (const int rc = Statement().Prepare(db, "SELECT key, kind, value FROM prefs"); rc != SQLITE_OK)
            return failed(rc);
    }
    if (readOnly && empty) {
        problem = "no settings in it";
        return SQLITE_NOTADB;
    }
    if (readOnly) return SQLITE_OK;
    if (sqlite3_db_readonly(db, "main") == 1) {
        problem = "the file is read-only";
        return SQLITE_READONLY;
    }
    if (const int rc =
            sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK)
        return failed(rc);
    if (empty) {
        if (const int rc = sqlite3_exec(db, CreateSchemaSql().c_str(), nullptr, nullptr, nullptr);
            rc != SQLITE_OK) {
            problem = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    return SQLITE_OK;
}

// Makes what was written to `path` (a file, or a folder's entries with O_DIRECTORY) durable;
// returns the error, empty on success.
std::string SyncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const bool synced = (flags & O_DIRECTORY ? ::fsync(fd) : ::fdatasync(fd)) == 0;
    const int error = errno;
    ::close(fd);
    return synced ? "" : std::strerror(error);
}

// Copies into a new file at `path`; returns the error, empty on success. The file is a temporary
// one that only a rename puts in use, and only once it is whole and synced: it needs no journal
// and no sync of SQLite's own.
std::string BackUpInto(sqlite3* source, const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDb copy(raw);
    if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    // Exclusive: the log the copy sees after the backup (below) is kept in memory, not in a -shm file.
    if (sqlite3_exec(copy.get(),
                     "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(copy.get());
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) return sqlite3_errmsg(copy.get());
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) return sqlite3_errmsg(copy.get());
    // The pages came with the source's header, which marks a file in WAL mode; this marks the copy
    // as one file of its own again, without a journal.
    if (sqlite3_exec(copy.get(), "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(copy.get());
    copy.reset();
    return SyncPath(path, O_RDONLY);
}
}  // namespace

namespace {
// `path` as an SQLite URI that opens it as a file nobody changes: no locks, no -shm.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02x}", c);
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

PrefsDatabase Open(const std::string& path, const std::string& name, int flags, bool readOnly) {
    PrefsDatabase result;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    result.db.reset(raw);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(raw, kBusyMilliseconds);
        // Until the file has passed the checks, closing must not fold its log into it or delete the log.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rc = Check(raw, readOnly, result.problem);
        if (rc == SQLITE_OK) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } else {
        result.problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    }
    if (rc != SQLITE_OK) {
        std::error_code error;
        result.damaged = IsDamage(rc) && path != ":memory:" && std::filesystem::exists(path, error);
    }
    return result;
}
}  // namespace

PrefsDatabase OpenPrefsDatabase(const std::string& path, bool readOnly) {
    return Open(path, path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                readOnly);
}

PrefsDatabase OpenPrefsForReading(const std::string& path) {
    PrefsDatabase opened = OpenPrefsDatabase(path, true);
    if (opened.problem.empty()) return opened;
    std::error_code error;
    const auto log = std::filesystem::file_size(path + "-wal", error);
    if (!error && log > 0) return opened;
    PrefsDatabase snapshot = Open(path, ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, true);
    return snapshot.problem.empty() ? std::move(snapshot) : std::move(opened);
}

std::string CopyDatabase(sqlite3* source, const std::string& target, const std::string& previous) {
    const std::string temporary = target + ".tmp";
    std::error_code error;
    std::filesystem::remove(temporary, error);
    std::string problem = BackUpInto(source, temporary);
    if (problem.empty() && !previous.empty()) {
        std::filesystem::rename(target, previous, error);
        if (error) problem = error.message();
    }
    if (problem.empty()) {
        std::filesystem::rename(temporary, target, error);
        if (error) problem = error.message();
    }
    if (!problem.empty()) {
        std::filesystem::remove(temporary, error);
        return problem;
    }
    // The rename is durable once the folder is.
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    return SyncPath(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
}

std::optional<long long> CountEntries(sqlite3* db) {
    const Scalar count = QueryScalar(db, "SELECT count(*) FROM prefs");
    if (count.rc != SQLITE_OK) return std::nullopt;
    return std::stoll(count.text);
}

namespace {
bool SameColumn(sqlite3_stmt* a, sqlite3_stmt* b, int column) {
    const SqliteValue x(sqlite3_value_dup(sqlite3_column_value(a, column)));
    const SqliteValue y(sqlite3_value_dup(sqlite3_column_value(b, column)));
    return x && y && SameValue(x.get(), y.get());
}
}  // namespace

bool SameEntries(sqlite3* a, sqlite3* b) {
    constexpr const char* kAll = "SELECT key, kind, value FROM prefs ORDER BY key";
    Statement first, second;
    if (first.Prepare(a, kAll) != SQLITE_OK || second.Prepare(b, kAll) != SQLITE_OK) return false;
    auto x = first.Start();
    auto y = second.Start();
    for (;;) {
        const int rx = x.Step(), ry = y.Step();
        if (rx != ry) return false;
        if (rx == SQLITE_DONE) return true;
        if (rx != SQLITE_ROW) return false;
        for (int column = 0; column < 3; ++column)
            if (!SameColumn(x.get(), y.get(), column)) return false;
    }
}

bool LoadDatabase(sqlite3* target, const std::string& path) {
    const PrefsDatabase source = OpenPrefsForReading(path);
    if (!source.problem.empty()) return false;
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source.db.get(), "main");
    if (!backup) return false;
    sqlite3_backup_step(backup, -1);
    return sqlite3_backup_finish(backup) == SQLITE_OK;
}
