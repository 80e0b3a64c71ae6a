#pragma once
// Opening and checking a settings file, and copying a settings database to another file.
#include <optional>
#include <string>

#include "engine/prefs/Sqlite.h"

struct PrefsDatabase {
    SqliteDb db;
    /// Why the database cannot be used; empty when it can.
    std::string problem;
    /// The file is there but is no usable settings database (as opposed to busy or out of memory).
    bool damaged = false;
};

/// Opens `path` (or ":memory:") with a busy timeout and checks it with integrity_check and the
/// schema; a writable one must not be a read-only file, and gets WAL, synchronous=NORMAL and the
/// schema when it is empty.
PrefsDatabase OpenPrefsDatabase(const std::string& path, bool readOnly);

/// Opens `path` for reading. When that fails it is tried as a file that does not change, without
/// the locks and the -shm file a reader otherwise needs (which a full disk or a read-only folder
/// may refuse), if its -wal holds nothing, so that the file alone holds every commit; when that
/// fails too, the first problem is the one returned.
PrefsDatabase OpenPrefsForReading(const std::string& path);

/// Writes a consistent copy of `source` to `target` through a temporary file, synced before it is
/// renamed over `target`, and syncs the folder; returns the error, empty on success. The copy is
/// not in WAL mode, so it is one file.
/// With `previous` set, the old `target` is moved there instead of being replaced.
std::string CopyDatabase(sqlite3* source, const std::string& target, const std::string& previous = "");

/// How many settings the database holds; empty when it cannot be read.
std::optional<long long> CountEntries(sqlite3* db);

/// Both databases hold the same settings, each stored exactly alike (kind, SQLite type, bytes);
/// false also when either cannot be read to the end.
bool SameEntries(sqlite3* a, sqlite3* b);

/// Replaces what `target` holds with the settings file at `path` when that is a usable one (read
/// as a snapshot when it cannot be read otherwise).
bool LoadDatabase(sqlite3* target, const std::string& path);
