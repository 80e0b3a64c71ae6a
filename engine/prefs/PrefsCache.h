#pragma once
// The settings of one store held in memory, so that a read costs neither SQL nor a lock. They are
// trusted only while nobody else has committed to the file since they were read: on a WAL file
// the index's header tells without a system call, elsewhere PRAGMA data_version.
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
    /// The entries held are what the database holds now.
    bool Current(PrefsStatements& s);
    /// Reads every entry; SQLite's result code, SQLITE_DONE once they are held.
    int Load(PrefsStatements& s);
    const Entry* Find(std::string_view key) const;

    /// After a change committed by this store while the entries were current: true when no other
    /// connection has committed since they were read, so that they stay current once the caller
    /// makes the same change to them; otherwise they are dropped.
    bool KeepAfterOwnChange(PrefsStatements& s);
    void Put(std::string_view key, int kind, SqliteValue value);
    void Erase(std::string_view key);
    void Clear();
    void Drop();

private:
    // Nothing: a database in memory or a file opened as unchanging, which nobody else can change.
    enum class Watch { Nothing, WalIndex, DataVersion };

    int ReadDataVersion(PrefsStatements& s, long long& version);

    sqlite3* db_ = nullptr;
    Watch watch_ = Watch::Nothing;
    bool loaded_ = false;
    std::optional<WalIndexHeader> header_;
    long long dataVersion_ = 0;
    std::map<std::string, Entry, std::less<>> entries_;
};
