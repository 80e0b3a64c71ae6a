#pragma once
// Small RAII pieces over the SQLite C API, private to the stored settings.
#include <sqlite3.h>

#include <memory>
#include <string_view>

struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;

struct SqliteValueFree {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
/// A copy of a stored value (sqlite3_value_dup), kept after its statement moved on.
using SqliteValue = std::unique_ptr<sqlite3_value, SqliteValueFree>;

/// Both values are stored exactly alike: the same SQLite type and the same bytes (a float
/// compared bit for bit).
bool SameValue(sqlite3_value* a, sqlite3_value* b);

/// What SQLite says of a file that is there but is no sound settings database. Everything else
/// (a full disk, an I/O error, a read-only file, a file that cannot be opened, busy, out of memory)
/// says nothing about what the file holds.
inline bool IsDamage(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT || code == SQLITE_ERROR;
}

/// A statement prepared once and used many times.
class Statement {
public:
    /// One use of the statement: binds left to right, steps, and resets when it ends, so no read
    /// stays open between uses.
    class Use {
    public:
        explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
        ~Use() { sqlite3_reset(stmt_); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        /// The text must outlive the use (it is bound without a copy); every use binds every parameter.
        Use& Bind(std::string_view text) {
            sqlite3_bind_text(stmt_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            return *this;
        }
        Use& Bind(sqlite3_int64 value) {
            sqlite3_bind_int64(stmt_, next_++, value);
            return *this;
        }
        Use& Bind(double value) {
            sqlite3_bind_double(stmt_, next_++, value);
            return *this;
        }
        /// A column value of another statement, copied as it is stored.
        Use& Bind(sqlite3_value* value) {
            sqlite3_bind_value(stmt_, next_++, value);
            return *this;
        }
        int Step() { return sqlite3_step(stmt_); }
        sqlite3_stmt* get() const { return stmt_; }

    private:
        sqlite3_stmt* stmt_;
        int next_ = 1;
    };

    /// Prepares `sql` for reuse; returns SQLite's result code (the message is on the connection).
    int Prepare(sqlite3* db, std::string_view sql);
    Use Start() { return Use(stmt_.get()); }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
};
