/*
 * Prepares the whole set of statements on one connection, stopping at the first that fails so that
 * the connection's message still describes that failure.
 */
#include "engine/prefs/PrefsStatements.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/PrefsStore.h"

int PrefsStatements::Prepare(sqlite3* db) {
    // The CASE turns the stored name into the enum's number, so 'float' loads as 1 and lookups
    // compare integers instead of text. This string must outlive the loop below, because the table
    // holds only a view of it.
    const std::string loadSql = fmt::format(
        "SELECT key, CASE kind WHEN '{}' THEN {} WHEN '{}' THEN {} WHEN '{}' THEN {} ELSE -1 END, value "
        "FROM prefs WHERE typeof(key) = 'text'",
        ToString(PrefsKind::Int), static_cast<int>(PrefsKind::Int), ToString(PrefsKind::Float),
        static_cast<int>(PrefsKind::Float), ToString(PrefsKind::String), static_cast<int>(PrefsKind::String));
    const std::pair<Statement*, std::string_view> statements[] = {
        {&set,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&remove, "DELETE FROM prefs WHERE key = ?1"},
        {&removeAll, "DELETE FROM prefs"},
        {&list, "SELECT key, kind, value FROM prefs ORDER BY key"},
        {&find, "SELECT key, kind, value FROM prefs WHERE key = ?1"},
        {&load, loadSql},
        {&echo, "SELECT ?1"},
        {&dataVersion, "PRAGMA data_version"},
    };
    for (auto& [statement, sql] : statements)
        if (const int rc = statement->Prepare(db, sql); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}
