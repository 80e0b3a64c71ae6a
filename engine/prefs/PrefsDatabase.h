#pragma once
// Opening and checking a settings file, and copying a settings database to another file.
#include <string>

#include "engine/prefs/Sqlite.h"

struct PrefsDatabase {
    SqliteDb db;
    /// Why the database cannot be used; empty when it can.
    std::string problem;
    /// The file is there but is no usable settings database (as opposed to busy or out of memory).
    bool damaged = false;
};

/// Opens `path` (or ":memory:") with a busy timeout; a writable one also gets WAL and
/// synchronous=NORMAL, and the schema when it is empty. Then checks it with quick_check and the schema.
PrefsDatabase OpenPrefsDatabase(const std::string& path, bool readOnly);

/// Writes a consistent copy of `source` to `target` through a temporary file and a rename;
/// returns the error, empty on success. The copy keeps a rollback journal, so it is one file.
std::string CopyDatabase(sqlite3* source, const std::string& target);
