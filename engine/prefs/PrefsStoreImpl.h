#pragma once
// The inside of a PrefsStore, private to engine/prefs: the connection it reads and writes, and
// what it does when its file cannot be used.
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsCache.h"
#include "engine/prefs/PrefsStatements.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsUnsaved.h"
#include "engine/prefs/Sqlite.h"

struct PrefsStore::Impl {
    using Clock = std::chrono::steady_clock;

    std::string path;
    bool memory = false;  // a store that never has a file
    bool readOnly = false;
    SqliteDb db;
    PrefsStatements s;
    PrefsCache cache;
    /// Set while the settings live in memory because the file cannot be written.
    std::optional<PrefsUnsaved> unsaved;
    Clock::time_point lastWriteBack;
    Clock::duration retryInterval = std::chrono::seconds(3);
    std::set<std::string, std::less<>> badValueKeys;
    bool readFailureLogged = false;
    bool changeFailureLogged = false;
    bool saveFailureLogged = false;

    // PrefsStoreImpl.cpp: opening, recovery and the fallback to memory.
    void OpenFile();
    /// Uses an opened database; false (nothing kept) when its statements do not prepare.
    bool Use(SqliteDb opened);
    void Recover(const std::string& problem);
    bool RestoreEmpty(bool existed);
    /// Plays on from memory, loaded from the file, else its last good copy, else nothing; one
    /// line says why (`what`, `problem`) and what happens to the progress.
    void KeepInMemory(const std::string& what, const std::string& problem);
    /// Writes the progress kept in memory into the file and goes back to it, when it can.
    bool WriteBack();
    void WriteBackWhenDue();
    void RefreshCopy();

    // PrefsStore.cpp: reads and changes.
    void WarnOnce(std::string_view key, std::string_view what);
    int IntValue(sqlite3_value* stored, std::string_view key, int fallback);
    float FloatValue(sqlite3_value* stored, std::string_view key, float fallback);
    std::optional<PrefsEntry> ReadEntry(sqlite3_stmt* row);
    void ReadFailed(int rc, std::string_view key);
    /// The entry under `key` as the file holds it now; null when there is none or it cannot be read.
    const PrefsCache::Entry* Held(std::string_view key);
    /// Runs one change (a set or delete: `step` returns SQLite's code); when the file refuses it,
    /// the settings move to memory and the change is made there. Once made, `record` makes it in
    /// the entries held and in what is kept for the file. False when it could not be made.
    template <class Step, class Record>
    bool Change(std::string_view action, std::string_view key, Step step, Record record);
    template <class T, class Read>
    T Lookup(std::string_view key, PrefsKind kind, Read read);
    template <class T>
    void Write(std::string_view key, PrefsKind kind, T value);
};
