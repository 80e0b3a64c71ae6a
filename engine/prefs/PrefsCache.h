#pragma once
// The settings of one store held in memory, so that a read costs neither SQL nor a lock. They are
// trusted only while nobody else has committed to the file since they were read: on a WAL file
// the index's header tells without a system call, elsewhere PRAGMA data_version. The store's own
// commits are made to them too, and cost no check until the next read.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Sqlite.h"
#include "engine/prefs/WalIndexHeader.h"

struct PrefsStatements;

class PrefsCache {
public:
    struct Entry {
        int kind;           // a PrefsKind, or -1 for a kind that is none of ours
        SqliteValue value;  // as stored
    };

    /// Starts over on `db` (null: none), holding nothing until Load.
    void Attach(sqlite3* db);
    /// The entries held are what the database holds now. When the file changed since they were
    /// last checked, data_version tells whether every commit since was this store's own, made to
    /// them as well; then they are current again, else dropped.
    bool Current(PrefsStatements& s);
    /// Nobody at all has committed since the entries were last checked: a stricter test than
    /// Current, and one without SQL on a WAL file.
    bool Unchanged(PrefsStatements& s);
    /// Reads every entry; SQLite's result code, SQLITE_DONE once they are held.
    int Load(PrefsStatements& s);
    const Entry* Find(std::string_view key) const;

    /// Make a change this store has committed in the entries held, if any; entries gone stale stay
    /// so, which the next Current finds.
    void Put(std::string_view key, int kind, SqliteValue value);
    void Erase(std::string_view key);
    void Clear();

private:
    // Nothing: a database in memory or a file opened as unchanging, which nobody else can change.
    enum class Watch { Nothing, WalIndex, DataVersion };

    int ReadDataVersion(PrefsStatements& s, long long& version);
    void Drop();

    sqlite3* db_ = nullptr;
    Watch watch_ = Watch::Nothing;
    bool loaded_ = false;
    std::optional<WalIndexHeader> header_;
    long long dataVersion_ = 0;
    std::map<std::string, Entry, std::less<>> entries_;
};
