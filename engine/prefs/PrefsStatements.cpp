#include "engine/prefs/PrefsStatements.h"

#include <string_view>
#include <utility>

int PrefsStatements::Prepare(sqlite3* db) {
    const std::pair<Statement*, std::string_view> statements[] = {
        {&get, "SELECT value FROM prefs WHERE key = ?1 AND kind = ?2"},
        {&has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&set,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll, "DELETE FROM prefs"},
        {&list, "SELECT key, kind, value FROM prefs ORDER BY key"},
        {&find, "SELECT key, kind, value FROM prefs WHERE key = ?1"},
    };
    for (auto& [statement, sql] : statements)
        if (const int rc = statement->Prepare(db, sql); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}
