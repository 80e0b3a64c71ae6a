/*
 * Prepares statements for long use and compares stored values without type conversion, so the
 * integer 1 and the float 1.0 differ.
 */
#include "engine/prefs/Sqlite.h"

#include <cstring>

int Statement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &raw, nullptr);
    // After an error `raw` is null, so the earlier statement is finalized and none takes its
    // place.
    stmt_.reset(raw);
    return rc;
}

bool SameValue(sqlite3_value* a, sqlite3_value* b) {
    const int type = sqlite3_value_type(a);
    if (type != sqlite3_value_type(b)) return false;
    switch (type) {
        case SQLITE_NULL:
            return true;
        case SQLITE_INTEGER:
            return sqlite3_value_int64(a) == sqlite3_value_int64(b);
        case SQLITE_FLOAT: {
            const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
            // By bits 0.0 and -0.0 differ, though == calls them equal.
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        default: {
            const void* x = sqlite3_value_blob(a);
            const void* y = sqlite3_value_blob(b);
            const int size = sqlite3_value_bytes(a);
            // An empty value may come with a null pointer, which memcmp must not be given.
            return size == sqlite3_value_bytes(b) && (size == 0 || std::memcmp(x, y, size) == 0);
        }
    }
}
