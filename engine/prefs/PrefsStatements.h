#pragma once
// The statements a settings store runs, prepared once on one connection.
#include "engine/prefs/Sqlite.h"

struct PrefsStatements {
    Statement get, has, set, remove, removeAll, list, find;

    /// Prepares every statement on `db`; SQLite's result code (the message is on the connection).
    int Prepare(sqlite3* db);
};
