#pragma once
// The statements a settings store runs, prepared once on one connection.
#include "engine/prefs/Sqlite.h"

struct PrefsStatements {
    Statement set, remove, removeAll, list, find;
    /// Every entry whose key is text (the only keys a lookup by text finds), with its kind as a
    /// PrefsKind number, -1 when it is none of ours.
    Statement load;
    /// A value as SQLite would store it ("SELECT ?1"); reads no table, so takes no lock.
    Statement echo;
    Statement dataVersion;

    /// Prepares every statement on `db`; SQLite's result code (the message is on the connection).
    int Prepare(sqlite3* db);
};
