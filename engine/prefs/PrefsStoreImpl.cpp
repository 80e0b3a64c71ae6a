/*
 * Opens the connection a settings store works on and keeps the store usable when its file is
 * missing, empty, damaged or refuses writes. OpenFile settles on the file, its last good copy or a
 * database in memory, and Use puts the matching statements, connection and cache in place. While
 * `unsaved` is set the settings live in memory, and WriteBack carries them into the file when a
 * retry is due or Save asks for it. Save ends by refreshing the last good copy, which
 * RestoreEmpty, Recover and KeepInMemory fall back on.
 */
#include "engine/prefs/PrefsStoreImpl.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsRecovery.h"

namespace fs = std::filesystem;

namespace {
SqliteDb OpenMemory() {
    return OpenPrefsDatabase(std::string(PrefsStore::kMemory), false).db;
}

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void MakeFolder(const std::string& path) {
    std::error_code error;
    if (const fs::path file(path); file.has_parent_path()) fs::create_directories(file.parent_path(), error);
}
}  // namespace

// The statements are prepared in a local first, so a null or unusable database leaves the current
// members untouched. `s` is replaced before `db`: sqlite3_close_v2 keeps a connection alive for as
// long as statements on it are not finalized.
bool PrefsStore::Impl::Use(SqliteDb opened) {
    PrefsStatements statements;
    if (!opened || statements.Prepare(opened.get()) != SQLITE_OK) return false;
    s = std::move(statements);
    db = std::move(opened);
    cache.Attach(db.get());
    return true;
}

void PrefsStore::Impl::OpenFile() {
    MakeFolder(path);
    std::error_code error;
    // Asked before the open below, which can create the file and would make a missing one look
    // merely empty.
    const bool existed = fs::exists(path, error);
    if (!existed && RestoreEmpty(false)) return;
    PrefsDatabase opened = OpenPrefsDatabase(path, false);
    // Only damage lets the file be moved away; with any other problem it stays where it is and the
    // session goes on in memory.
    if (opened.damaged) return Recover(opened.problem);
    const std::string what = "Could not open stored settings " + path;
    if (!opened.problem.empty()) return KeepInMemory(what, opened.problem);
    if (!Use(std::move(opened.db))) return KeepInMemory(what, "its statements do not prepare");
    // A count that could not be read is an empty optional, which does not equal 0, so it never
    // sets off a restore. The result is ignored because the empty file is already in use if there
    // is nothing to restore.
    if (existed && CountEntries(db.get()) == 0) RestoreEmpty(true);
}

// An empty or missing file beside a last good copy that holds settings is no new profile: the
// copy comes back. False, with nothing done, when there is no such copy.
bool PrefsStore::Impl::RestoreEmpty(bool existed) {
    const std::string copy = LastGoodCopyPath(path).string();
    if (EntriesIn(copy) == 0) return false;
    std::string what = fmt::format("Stored settings {} were {}", path, existed ? "empty" : "missing");
    std::string error;
    if (existed) {
        // What depends on the connection goes first, then the connection itself, so the file is
        // not moved while this store has it open.
        cache.Attach(nullptr);
        s = {};
        db.reset();
        const std::string aside = MoveAside(path, "empty", error);
        if (aside.empty()) {
            KeepInMemory(what + " and could not be moved aside", error);
            // True means that the store has been set up here, not that the copy came back:
            // OpenFile must not go on to open the path after this.
            return true;
        }
        what += "; moved them to " + aside + " and";
    } else {
        what += ";";
    }
    if (RestoreCopy(copy, path, error) != Restore::Done) {
        KeepInMemory(what + " could not restore the last good copy", error);
        return true;
    }
    PrefsDatabase opened = OpenPrefsDatabase(path, false);
    if (!Use(std::move(opened.db))) {
        KeepInMemory(what + " restored the last good copy but could not open it", opened.problem);
        return true;
    }
    Debug::LogWarning(what + " restored the last good copy");
    return true;
}

// Moves the damaged file aside and puts the last good copy in its place; logs one line.
void PrefsStore::Impl::Recover(const std::string& problem) {
    // The damaged file is kept under another name, and if it cannot be moved nothing is written in
    // its place. Having no usable copy is not a failure here: the open that follows then starts an
    // empty file, and only the log line differs.
    std::string error;
    const std::string aside = MoveAside(path, "damaged", error);
    if (aside.empty())
        return KeepInMemory(
            fmt::format("Stored settings {} are damaged ({}) and could not be moved aside", path, problem),
            error);
    const std::string what =
        fmt::format("Stored settings {} were damaged ({}); moved them to {} and", path, problem, aside);
    const Restore restored = RestoreCopy(LastGoodCopyPath(path).string(), path, error);
    if (restored == Restore::Failed)
        return KeepInMemory(what + " could not restore the last good copy", error);
    PrefsDatabase opened = OpenPrefsDatabase(path, false);
    if (!Use(std::move(opened.db))) return KeepInMemory(what + " could not open a new file", opened.problem);
    if (restored == Restore::Done)
        Debug::LogWarning(what + " restored the last good copy");
    else
        Debug::LogError(what + " started empty (no usable last good copy)");
}

// Tries the file, then its last good copy, then settles for nothing. Each attempt gets a new
// memory database, so rows from a load that failed midway cannot mix with the next source. The
// base reached is remembered because MayWriteInto later lets only progress based on the file go
// into a file that holds entries.
void PrefsStore::Impl::KeepInMemory(const std::string& what, const std::string& problem) {
    using Base = PrefsUnsaved::Base;
    Base base = Base::File;
    SqliteDb kept = OpenMemory();
    if (!LoadDatabase(kept.get(), path)) {
        base = Base::LastGoodCopy;
        kept = OpenMemory();
        if (!LoadDatabase(kept.get(), LastGoodCopyPath(path).string())) {
            base = Base::Nothing;
            kept = OpenMemory();
        }
    }
    Use(std::move(kept));
    unsaved.emplace(base);
    // Counts as an attempt, so the first retry waits a whole interval.
    lastWriteBack = Clock::now();
    // Refused again at once after a write-back: the player was told already, and the space the
    // closed connection freed has gone into the file.
    if (std::exchange(writeBackUnconfirmed, false) && base == Base::File) return;
    const std::string line = fmt::format("{} ({}); ", what, problem);
    switch (base) {
        case Base::File:
            Debug::LogWarning(
                line +
                "playing on from memory; the progress is written into the file once it can be written "
                "again");
            break;
        case Base::LastGoodCopy:
            Debug::LogError(line + "playing on from its last good copy in memory");
            break;
        case Base::Nothing:
            Debug::LogError(line + "keeping settings in memory for this session");
            break;
    }
}

// Needs `unsaved` to be set, which both callers check. The time is stamped before anything can
// fail, so a refused attempt also waits out the retry interval.
bool PrefsStore::Impl::WriteBack() {
    lastWriteBack = Clock::now();
    MakeFolder(path);
    PrefsDatabase opened = OpenPrefsDatabase(path, false);
    PrefsStatements target;
    if (!opened.problem.empty() || target.Prepare(opened.db.get()) != SQLITE_OK) return false;
    sqlite3* file = opened.db.get();
    const std::optional<long long> entries = CountEntries(file);
    // BEGIN IMMEDIATE asks for the write lock at once, so a file that cannot be written refuses
    // before any row changes. With a base of LastGoodCopy and 5 entries in the file, MayWriteInto
    // stops it even earlier.
    if (!entries || !unsaved->MayWriteInto(*entries) || !Execute(file, "BEGIN IMMEDIATE")) return false;
    // A file with no entries gets every row, since the changed keys alone would leave out the rest
    // of what memory holds.
    if (unsaved->WriteInto(s, target, *entries == 0) != SQLITE_OK || !Execute(file, "COMMIT")) {
        Execute(file, "ROLLBACK");
        return false;
    }
    // The members switch over only after the commit. Until then memory stays the store's database
    // and `unsaved` its list of changes, so a failed attempt loses nothing.
    s = std::move(target);
    db = std::move(opened.db);
    cache.Attach(db.get());
    unsaved.reset();
    writeBackUnconfirmed = true;
    return true;
}

void PrefsStore::Impl::Confirm(bool durable) {
    // With the 3 second interval and a write-back at second 10, a commit at second 11 stays silent
    // and one at second 13 logs. A durable write does not wait.
    if (!writeBackUnconfirmed || (!durable && Clock::now() - lastWriteBack < retryInterval)) return;
    writeBackUnconfirmed = false;
    Debug::Log(fmt::format(
        "Stored settings {} can be written again; wrote the progress kept in memory into them", path));
}

void PrefsStore::Impl::WriteBackWhenDue() {
    if (unsaved && Clock::now() - lastWriteBack >= retryInterval) WriteBack();
}

void PrefsStore::Impl::MoveToMemory(const std::string& problem) {
    // SQLite ends the transaction by itself on some errors, such as a full disk; autocommit is
    // then on again and there is nothing left to roll back.
    if (inTransaction && !sqlite3_get_autocommit(db.get())) Execute(db.get(), "ROLLBACK");
    inTransaction = false;
    const std::vector<PrefsChange> made = std::exchange(batched, {});
    KeepInMemory("Could not write stored settings " + path, problem);
    // The rollback took the batch out of the file, so what was loaded lacks these changes. They
    // are applied in their old order, and only those that succeed are recorded for the next
    // write-back.
    for (const PrefsChange& change : made)
        if (Made(change.Apply(s), change.action(), change.key)) Record(change, {});
}

void PrefsStore::Impl::EndBatch() {
    // An end without a begin is ignored. With two nested batches the inner end takes the depth
    // from 2 to 1 and returns, and the outer one reaches 0 and commits.
    if (batchDepth == 0 || --batchDepth > 0) return;
    if (!inTransaction) {
        WriteBackWhenDue();
    } else if (Execute(db.get(), "COMMIT")) {
        inTransaction = false;
        batched.clear();
        Confirm();
    } else if (!memory) {
        // The message is copied into the string argument here, before the ROLLBACK inside replaces
        // it on the connection.
        MoveToMemory(sqlite3_errmsg(db.get()));
    } else {
        // In memory there is nowhere else to go.
        Made(SQLITE_ERROR, "write", "*");
        if (!sqlite3_get_autocommit(db.get())) Execute(db.get(), "ROLLBACK");
        inTransaction = false;
        batched.clear();
        cache.Attach(db.get());  // it held what was rolled back
    }
    // Runs after each outcome above, with the depth at 0, so Save does not put itself off again.
    if (std::exchange(saveAfterBatch, false)) Save();
}

void PrefsStore::Impl::Save() {
    if (memory || readOnly) return;
    // Inside a batch the changes made so far are not all of it: the batch ends first.
    if (batchDepth > 0) {
        saveAfterBatch = true;
        return;
    }
    // If the file still refuses, `db` is the memory database: there is nothing to checkpoint, and
    // the last good copy stays as it is.
    if (unsaved && !WriteBack()) return;
    if (sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
        SQLITE_OK) {
        Confirm(true);
    } else if (!saveFailureLogged) {
        saveFailureLogged = true;
        Debug::LogWarning(
            fmt::format("Could not flush stored settings {}: {}", path, sqlite3_errmsg(db.get())));
    }
    RefreshCopy();
}

void PrefsStore::Impl::RefreshCopy() {
    const std::string copy = LastGoodCopyPath(path).string();
    // A failed count is taken as 0, which leans towards keeping the old copy under another name.
    const long long ours = CountEntries(db.get()).value_or(0);
    long long before = 0;
    {
        // This scope closes the connection to the copy before CopyDatabase replaces it.
        std::error_code error;
        const PrefsDatabase last = fs::exists(copy, error) ? OpenPrefsDatabase(copy, true) : PrefsDatabase{};
        if (last.db && last.problem.empty()) {
            // A copy that already holds what the file holds (a start, or a Save with nothing
            // changed since the last one) is left as it is: rewriting it costs two synced writes.
            if (SameEntries(db.get(), last.db.get())) {
                saveFailureLogged = false;
                return;
            }
            before = CountEntries(last.db.get()).value_or(0);
        }
    }
    // A copy that holds more than the file is kept, never silently replaced by less.
    const std::string previous = ours < before ? FreeAsideName(copy, "older") : "";
    if (const std::string error = CopyDatabase(db.get(), copy, previous); !error.empty()) {
        if (!saveFailureLogged)
            Debug::LogWarning(
                fmt::format("Could not refresh the last good copy of stored settings {}: {}", path, error));
        saveFailureLogged = true;
        return;
    }
    saveFailureLogged = false;
    if (!previous.empty())
        Debug::LogWarning(
            fmt::format("Stored settings {} hold fewer settings ({}) than their last good copy ({}); "
                        "kept that copy as {}",
                        path, ours, before, previous));
}
