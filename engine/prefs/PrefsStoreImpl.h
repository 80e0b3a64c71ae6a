#pragma once
// The inside of a PrefsStore, private to engine/prefs: the connection it reads and writes, and
// what it does when its file cannot be used.
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsCache.h"
#include "engine/prefs/PrefsChange.h"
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
    int batchDepth = 0;
    /// A batch's transaction is open on `db`; `batched` holds the changes made in it so far.
    bool inTransaction = false;
    std::vector<PrefsChange> batched;
    bool saveAfterBatch = false;
    /// A write-back went through and the file has not held since: on a nearly full disk the
    /// writes after it are soon refused again, so the line that the file can be written waits for
    /// a write a retry interval later, or one that is durable (a Save's checkpoint, the close).
    bool writeBackUnconfirmed = false;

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
    /// The file took a write (`durable`: one that needs no later write to count): says that the
    /// progress kept in memory is in it, if that waits and the file has held long enough.
    void Confirm(bool durable = false);
    void RefreshCopy();
    void Save();
    /// The file refused a change (`problem`): the settings move to memory, with the changes of the
    /// open batch, whose transaction is rolled back, made again there.
    void MoveToMemory(const std::string& problem);
    /// Ends a batch; the outermost commits it, or moves it to memory when the file refuses it.
    void EndBatch();

    // PrefsStore.cpp: reads and changes.
    void WarnOnce(std::string_view key, std::string_view what);
    int IntValue(sqlite3_value* stored, std::string_view key, int fallback);
    float FloatValue(sqlite3_value* stored, std::string_view key, float fallback);
    std::optional<PrefsEntry> ReadEntry(sqlite3_stmt* row);
    void ReadFailed(int rc, std::string_view key);
    /// The entry under `key` as the file holds it now; null when there is none or it cannot be read.
    const PrefsCache::Entry* Held(std::string_view key);
    /// Makes one change (a set or delete; in a batch, inside its transaction); when the file refuses
    /// it, the settings move to memory and the change is made there. Once made, it is made in the
    /// entries held (`stored`: a set's value as SQLite stores it) and in what is kept for the file.
    /// False when it could not be made.
    bool Change(PrefsChange change, SqliteValue stored = {});
    /// Logs the first change that could not be made; true when `rc` says it was.
    bool Made(int rc, std::string_view action, std::string_view key);
    void Record(const PrefsChange& change, SqliteValue stored);
    template <class T, class Read>
    T Lookup(std::string_view key, PrefsKind kind, Read read);
    void Write(std::string_view key, PrefsKind kind, PrefsChange::Value value);
};
