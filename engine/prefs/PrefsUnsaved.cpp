/*
 * Carries progress made in memory into the settings file, reading with the statements of one
 * database and writing with those of the other. The first error ends the work with SQLite's code
 * and may leave part of it written, so the caller has to roll back.
 */
#include "engine/prefs/PrefsUnsaved.h"

#include "engine/prefs/PrefsStatements.h"

namespace {
int Done(int rc) {
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Copies one row of (key, kind, value) as it is stored.
int CopyRow(sqlite3_stmt* row, PrefsStatements& file) {
    auto set = file.set.Start();
    set.Bind(sqlite3_column_value(row, 0))
        .Bind(sqlite3_column_value(row, 1))
        .Bind(sqlite3_column_value(row, 2));
    return Done(set.Step());
}
}  // namespace

int PrefsUnsaved::WriteInto(PrefsStatements& memory, PrefsStatements& file, bool everything) const {
    if (everything) {
        auto list = memory.list.Start();
        int rc = SQLITE_ROW;
        while ((rc = list.Step()) == SQLITE_ROW)
            if (const int written = CopyRow(list.get(), file); written != SQLITE_OK) return written;
        return Done(rc);
    }
    // Clearing first is right whenever the clear happened: keys set after it are copied again
    // below, and keys set before it are no longer found in memory.
    if (all_) {
        if (const int rc = Done(file.removeAll.Start().Step()); rc != SQLITE_OK) return rc;
    }
    for (const std::string& key : keys_) {
        auto find = memory.find.Start();
        find.Bind(key);
        int rc = find.Step();
        if (rc == SQLITE_ROW) {
            rc = CopyRow(find.get(), file);
        } else if (rc == SQLITE_DONE) {
            auto remove = file.remove.Start();
            remove.Bind(key);
            rc = Done(remove.Step());
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}
