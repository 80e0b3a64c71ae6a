/*
 * Holds a copy of all stored settings and decides whether it still matches the database. Attach
 * picks how foreign commits are noticed, Load reads the rows together with marks of the file's
 * state, and Current or Unchanged compare those marks later. The store should call Find only after
 * one of these has confirmed the entries, and make its own commits here through Put, Erase or
 * Clear.
 */
#include "engine/prefs/PrefsCache.h"

#include <string_view>

#include "engine/prefs/PrefsStatements.h"

namespace {
bool InWalMode(sqlite3* db) {
    Statement mode;
    if (mode.Prepare(db, "PRAGMA journal_mode") != SQLITE_OK) return false;
    auto use = mode.Start();
    if (use.Step() != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
    return text && std::string_view(text) == "wal";
}
}  // namespace

void PrefsCache::Attach(sqlite3* db) {
    Drop();
    db_ = db;
    header_.reset();
    // With no database loaded_ stays false, so both checks fail and Load answers SQLITE_MISUSE.
    if (!db) return;
    const char* file = sqlite3_db_filename(db, "main");
    // SQLite gives an empty name for a database in memory, and "immutable" promises that the file
    // does not change; neither needs watching.
    if (!file || !*file || sqlite3_uri_boolean(file, "immutable", 0))
        watch_ = Watch::Nothing;
    else
        watch_ = InWalMode(db) ? Watch::WalIndex : Watch::DataVersion;
}

// data_version changes only when another connection commits, not for this one's own writes.
// `version` is left untouched on failure.
int PrefsCache::ReadDataVersion(PrefsStatements& s, long long& version) {
    auto use = s.dataVersion.Start();
    const int rc = use.Step();
    if (rc != SQLITE_ROW) return rc;
    version = sqlite3_column_int64(use.get(), 0);
    return SQLITE_OK;
}

bool PrefsCache::Unchanged(PrefsStatements& s) {
    if (!loaded_) return false;
    switch (watch_) {
        case Watch::Nothing:
            return true;
        case Watch::WalIndex: {
            const std::optional<WalIndexHeader> now = WalIndexHeader::Read(db_);
            // A header missing on either side counts as changed. This store's own commit changes
            // the header too, so the answer is then false until Current has accepted the new one.
            return now && header_ && *now == *header_;
        }
        case Watch::DataVersion: {
            long long version = 0;
            return ReadDataVersion(s, version) == SQLITE_OK && version == dataVersion_;
        }
    }
    return false;
}

bool PrefsCache::Current(PrefsStatements& s) {
    if (!loaded_) return false;
    // Without the WAL header both tests are the same, since data_version already ignores this
    // store's own commits.
    if (watch_ != Watch::WalIndex) {
        if (Unchanged(s)) return true;
        Drop();
        return false;
    }
    // The header first: data_version unchanged then says that no other connection's commit is in
    // it, which makes it the header of what is held.
    const std::optional<WalIndexHeader> now = WalIndexHeader::Read(db_);
    if (now && header_ && *now == *header_) return true;
    long long version = 0;
    if (!now || ReadDataVersion(s, version) != SQLITE_OK || version != dataVersion_) {
        Drop();
        return false;
    }
    // Only this store has committed: if its write moved the header from A to B while data_version
    // stayed at 7, B is adopted and the next check passes without SQL.
    header_ = now;
    return true;
}

int PrefsCache::Load(PrefsStatements& s) {
    Drop();
    if (!db_) return SQLITE_MISUSE;
    // Marks taken before the rows are read: a commit in between makes the next check read again,
    // never trusts rows older than the marks.
    if (watch_ == Watch::WalIndex) header_ = WalIndexHeader::Read(db_);
    if (watch_ != Watch::Nothing) {
        if (const int rc = ReadDataVersion(s, dataVersion_); rc != SQLITE_OK) return rc;
    }
    auto use = s.load.Start();
    int rc = SQLITE_ROW;
    while ((rc = use.Step()) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(use.get(), 0));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(use.get(), 0));
        // A column's value lasts only until the next step, so the entry needs its own copy; the
        // copy is null when memory runs out.
        SqliteValue value(sqlite3_value_dup(sqlite3_column_value(use.get(), 2)));
        if (!value) {
            rc = SQLITE_NOMEM;
            break;
        }
        // SQLite returns a null pointer for an empty blob, hence the "". The explicit size keeps
        // keys that contain zero bytes whole.
        entries_.emplace(std::string(key ? key : "", size),
                         Entry{sqlite3_column_int(use.get(), 1), std::move(value)});
    }
    // All or nothing: a partial set would make existing keys look absent, so it is cleared and
    // loaded_ stays false.
    if (rc != SQLITE_DONE) {
        entries_.clear();
        return rc;
    }
    loaded_ = true;
    return rc;
}

const PrefsCache::Entry* PrefsCache::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void PrefsCache::Put(std::string_view key, int kind, SqliteValue value) {
    if (!loaded_) return;
    // A missing copy means the committed change cannot be mirrored; dropping everything forces a
    // reload instead of serving the old value.
    if (!value) return Drop();
    Entry entry{kind, std::move(value)};
    if (const auto found = entries_.find(key); found != entries_.end())
        found->second = std::move(entry);
    else
        entries_.emplace(std::string(key), std::move(entry));
}

// Needs no check of loaded_, since the map is empty whenever nothing is loaded.
void PrefsCache::Erase(std::string_view key) {
    if (const auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
}

// Leaves loaded_ as it is, unlike Drop: after a committed delete of everything, an empty map is
// the right content and needs no reload.
void PrefsCache::Clear() {
    entries_.clear();
}

void PrefsCache::Drop() {
    loaded_ = false;
    entries_.clear();
}
