#pragma once
// One set or delete as a settings store makes it, kept while a batch is open so that a batch the
// file refuses can be made again in memory.
#include <string>
#include <variant>

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/Sqlite.h"

struct PrefsStatements;

struct PrefsChange {
    enum class Op { Set, Delete, DeleteAll };

    /// What a Set binds, by kind.
    using Value = std::variant<sqlite3_int64, double, std::string>;

    Op op;
    std::string key;  // "*" for DeleteAll
    PrefsKind kind = PrefsKind::Int;
    Value value;

    /// "write" or "delete", as the log says it.
    const char* action() const { return op == Op::Set ? "write" : "delete"; }
    /// Makes the change with the statements of one connection; SQLite's result code.
    int Apply(PrefsStatements& s) const;
};
