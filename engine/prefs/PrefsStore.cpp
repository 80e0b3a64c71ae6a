/*
 * Serves typed settings from a cache of an SQLite table and writes changes through to that table.
 * Typed getters go through Held, which reloads the cache when it is no longer current, and then
 * bring the stored value into the requested type. Setters and deletes meet in Change, which
 * applies the change, moves to memory when the file refuses it, and updates the cache only after
 * success. Entries and Find query the table directly. The paths share the statements in `s`, and
 * `unsaved` is set while a file's settings live in memory.
 */
#include "engine/prefs/PrefsStore.h"

#include <fmt/format.h>

#include <array>
#include <cfloat>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsStoreImpl.h"
#include "engine/util/Saturating.h"

namespace fs = std::filesystem;

namespace {
// Indexed by PrefsKind, so the order must follow the enum. The names are also what the kind column
// stores: renaming one would make existing rows of that kind unreadable.
constexpr std::array<std::string_view, 3> kKindNames{"int", "float", "string"};

// The text is fetched before its length, since the fetch may convert the value and change its byte
// count. Using the length keeps embedded zero bytes. The view lasts only until the row is stepped,
// reset or converted; NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

std::string_view ValueText(sqlite3_value* stored) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(stored));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(stored))) : "";
}

// Looks at the storage type without converting, so the text '12' does not count as a number.
bool IsNumber(sqlite3_value* stored) {
    const int type = sqlite3_value_type(stored);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// The duplicate outlives the row, which the next step or reset invalidates; it is null when memory
// runs out.
SqliteValue Copy(sqlite3_stmt* row, int column) {
    return SqliteValue(sqlite3_value_dup(sqlite3_column_value(row, column)));
}
}  // namespace

std::string_view ToString(PrefsKind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

// Stored values come from files a player can edit or damage: each is brought into the game's
// type, with one warning per key.
void PrefsStore::Impl::WarnOnce(std::string_view key, std::string_view what) {
    // emplace reports true only when the key was not in the set yet, which limits the warnings to
    // one per key.
    if (badValueKeys.emplace(key).second)
        Debug::LogWarning(fmt::format("Stored setting \"{}\" holds {}", key, what));
}

int PrefsStore::Impl::IntValue(sqlite3_value* stored, std::string_view key, int fallback) {
    if (!IsNumber(stored)) {
        WarnOnce(key, fmt::format("no number; reading the default {}", fallback));
        return fallback;
    }
    // A stored REAL is cut to its whole part here, so 2.9 reads as 2 without a warning. 3000000000
    // does not fit an int, so the narrowed value differs and the warning follows.
    const sqlite3_int64 number = sqlite3_value_int64(stored);
    const int value = Saturating::Narrow<int>(number);
    if (value != number)
        WarnOnce(key, fmt::format("{}, beyond the range of an integer; reading {}", number, value));
    return value;
}

float PrefsStore::Impl::FloatValue(sqlite3_value* stored, std::string_view key, float fallback) {
    // SQLite keeps a NaN as NULL.
    if (!IsNumber(stored)) {
        WarnOnce(key, fmt::format("no number; reading the default {}", fallback));
        return fallback;
    }
    const double number = sqlite3_value_double(stored);
    // The range is tested before the cast, because converting a double beyond float's range is
    // undefined. 1e39 exceeds FLT_MAX (about 3.4e38) and gives the fallback, while 0.1 is merely
    // rounded to the nearest float.
    if (std::isfinite(number) && std::fabs(number) <= FLT_MAX) return static_cast<float>(number);
    WarnOnce(key, fmt::format("{}, not a finite float; reading the default {}", number, fallback));
    return fallback;
}

// A row of (key, kind, value); empty when the kind is not one of ours.
std::optional<PrefsEntry> PrefsStore::Impl::ReadEntry(sqlite3_stmt* row) {
    // The 0 only fills the variant until the kind is known. With no caller's default at hand, a
    // bad number becomes 0 here.
    PrefsEntry entry{std::string(ColumnText(row, 0)), 0};
    const std::string_view kind = ColumnText(row, 1);
    const SqliteValue stored = Copy(row, 2);
    if (!stored) return std::nullopt;
    if (kind == ToString(PrefsKind::Int))
        entry.value = IntValue(stored.get(), entry.key, 0);
    else if (kind == ToString(PrefsKind::Float))
        entry.value = FloatValue(stored.get(), entry.key, 0.0f);
    else if (kind == ToString(PrefsKind::String))
        entry.value = std::string(ValueText(stored.get()));
    else
        return std::nullopt;
    return entry;
}

void PrefsStore::Impl::ReadFailed(int rc, std::string_view key) {
    // DONE and ROW are the two good outcomes of a step, so callers can pass their result code
    // unchecked. Only the first failure is logged, as reads may recur constantly.
    if (rc == SQLITE_DONE || rc == SQLITE_ROW || readFailureLogged) return;
    readFailureLogged = true;
    Debug::LogError(
        fmt::format("Stored settings {}: could not read \"{}\": {}; reading defaults where reads fail", path,
                    key, sqlite3_errmsg(db.get())));
}

// The one path for sets and deletes. `stored` is the value as SQLite would hold it, meant for the
// cache, and is left empty for deletes. Returns false when the change could be made neither in the
// file nor in memory.
bool PrefsStore::Impl::Change(PrefsChange change, SqliteValue stored) {
    if (batchDepth == 0) WriteBackWhenDue();
    int rc = SQLITE_OK;
    // A batch's transaction starts at its first change, so a batch that changes nothing costs nothing.
    if (batchDepth > 0 && !inTransaction && !unsaved && !readOnly) {
        rc = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        inTransaction = rc == SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = change.Apply(s);
    // A failed BEGIN also arrives here, because its code is not SQLITE_DONE either and Apply was
    // skipped. Read-only, kMemory and already unsaved stores have nowhere to fall back to, so
    // their failure goes straight to Made.
    if (rc != SQLITE_DONE && !unsaved && !memory && !readOnly) {
        MoveToMemory(sqlite3_errmsg(db.get()));
        rc = change.Apply(s);
    }
    if (!Made(rc, change.action(), change.key)) return false;
    if (!unsaved && !inTransaction) Confirm();
    // Record must come before the next line, which moves the change away. Changes made in an open
    // transaction are kept in `batched`, since they are not committed yet.
    Record(change, std::move(stored));
    if (inTransaction) batched.push_back(std::move(change));
    return true;
}

bool PrefsStore::Impl::Made(int rc, std::string_view action, std::string_view key) {
    // A write's step ends in SQLITE_DONE even when a delete matches no row, so deleting a missing
    // key succeeds.
    if (rc == SQLITE_DONE) return true;
    if (!changeFailureLogged)
        Debug::LogError(fmt::format("Stored settings {}: could not {} \"{}\": {}", path, action, key,
                                    sqlite3_errmsg(db.get())));
    changeFailureLogged = true;
    return false;
}

// Brings the cache in line with a change that has succeeded. While the settings live in memory it
// also notes the touched key, or the clearing of them all, in `unsaved`.
void PrefsStore::Impl::Record(const PrefsChange& change, SqliteValue stored) {
    switch (change.op) {
        case PrefsChange::Op::Set:
            if (unsaved) unsaved->Changed(change.key);
            cache.Put(change.key, static_cast<int>(change.kind), std::move(stored));
            break;
        case PrefsChange::Op::Delete:
            if (unsaved) unsaved->Changed(change.key);
            cache.Erase(change.key);
            break;
        case PrefsChange::Op::DeleteAll:
            if (unsaved) unsaved->ClearedAll();
            cache.Clear();
            break;
    }
}

PrefsStore::PrefsStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->path = file.string();
    if (impl_->path == kMemory) {
        impl_->memory = true;
        impl_->Use(OpenPrefsDatabase(impl_->path, false).db);
        return;
    }
    impl_->OpenFile();
}

PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PrefsStore::~PrefsStore() {
    impl_->Confirm(true);
    if (impl_->unsaved && impl_->unsaved->HasChanges())
        Debug::LogError(
            fmt::format("Stored settings {} could not be written before they were closed; the changes kept "
                        "in memory are lost",
                        impl_->path));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenReadOnly(const fs::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->path = file.string();
    impl->readOnly = true;
    PrefsDatabase opened = OpenPrefsForReading(impl->path);
    // Use runs only when the file opened without a problem, so an empty problem text in the
    // message below means that the statements failed.
    if (!opened.problem.empty() || !impl->Use(std::move(opened.db))) {
        Debug::LogError(
            fmt::format("Could not read stored settings {} ({})", impl->path,
                        opened.problem.empty() ? "its statements do not prepare" : opened.problem));
        return nullptr;
    }
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

fs::path PrefsStore::LastGoodCopyPath(const fs::path& file) {
    // += appends to the name without a separator: "a/prefs.db" becomes "a/prefs.db.bak", in the
    // same folder.
    return fs::path(file) += ".bak";
}

void PrefsStore::SetRetryInterval(std::chrono::milliseconds interval) {
    impl_->retryInterval = interval;
}

// Null means either that the key is absent or that the load failed, which is logged. The entry
// belongs to the cache, so use it before anything changes or reloads the cache.
const PrefsCache::Entry* PrefsStore::Impl::Held(std::string_view key) {
    if (!cache.Current(s)) {
        if (const int rc = cache.Load(s); rc != SQLITE_DONE) {
            ReadFailed(rc, key);
            return nullptr;
        }
    }
    return cache.Find(key);
}

// `read` gets null when the key is missing, unreadable or of another kind, which leaves the choice
// of default to the caller.
template <class T, class Read>
T PrefsStore::Impl::Lookup(std::string_view key, PrefsKind kind, Read read) {
    const PrefsCache::Entry* entry = Held(key);
    return read(entry && entry->kind == static_cast<int>(kind) ? entry->value.get() : nullptr);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Lookup<int>(key, PrefsKind::Int, [&](sqlite3_value* stored) {
        return stored ? impl_->IntValue(stored, key, defaultValue) : defaultValue;
    });
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Lookup<float>(key, PrefsKind::Float, [&](sqlite3_value* stored) {
        return stored ? impl_->FloatValue(stored, key, defaultValue) : defaultValue;
    });
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->Lookup<std::string>(key, PrefsKind::String, [&](sqlite3_value* stored) {
        return std::string(stored ? ValueText(stored) : defaultValue);
    });
}

void PrefsStore::Impl::Write(std::string_view key, PrefsKind kind, PrefsChange::Value value) {
    SqliteValue stored;
    {
        // SQLite itself shows what it would store; a NaN, for example, comes back as NULL. If this
        // step fails, `stored` stays empty and the write goes ahead without the comparison below.
        auto echo = s.echo.Start();
        std::visit([&echo](const auto& bound) { echo.Bind(bound); }, value);
        if (echo.Step() == SQLITE_ROW) stored = Copy(echo.get(), 0);
    }
    // What the file holds already needs no commit. Not while the settings live in memory: a set
    // there marks its key as the player's, to be written over whatever the file holds by then.
    if (stored && !unsaved && !readOnly && cache.Unchanged(s)) {
        // The kind must match too: setting the integer 5 over a float 5.0 is a change and gets
        // written.
        const PrefsCache::Entry* held = cache.Find(key);
        if (held && held->kind == static_cast<int>(kind) && SameValue(held->value.get(), stored.get()))
            return;
    }
    Change({PrefsChange::Op::Set, std::string(key), kind, std::move(value)}, std::move(stored));
}

void PrefsStore::SetInt(std::string_view key, int value) {
    impl_->Write(key, PrefsKind::Int, sqlite3_int64{value});
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    // A double holds every finite float exactly, so the cast back in FloatValue returns the value
    // that was set.
    impl_->Write(key, PrefsKind::Float, double{value});
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    impl_->Write(key, PrefsKind::String, std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
    return impl_->Held(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key) {
    // Kind and value keep their defaults, as a delete binds only the key.
    impl_->Change({PrefsChange::Op::Delete, std::string(key)});
}

void PrefsStore::DeleteAll() {
    impl_->Change({PrefsChange::Op::DeleteAll, "*"});
}

void PrefsStore::BeginBatch() {
    // Only counts the nesting; Change opens the transaction when the first change arrives.
    ++impl_->batchDepth;
}

void PrefsStore::EndBatch() {
    impl_->EndBatch();
}

void PrefsStore::Save() {
    impl_->Save();
}

std::vector<PrefsEntry> PrefsStore::Entries() const {
    std::vector<PrefsEntry> entries;
    auto use = impl_->s.list.Start();
    int rc = SQLITE_ROW;
    // Rows of an unknown kind are skipped. An error partway ends the loop, is logged, and leaves
    // the entries read so far in the result.
    while ((rc = use.Step()) == SQLITE_ROW)
        if (auto entry = impl_->ReadEntry(use.get())) entries.push_back(std::move(*entry));
    impl_->ReadFailed(rc, "*");
    return entries;
}

std::optional<PrefsEntry> PrefsStore::Find(std::string_view key) const {
    auto use = impl_->s.find.Start();
    use.Bind(key);
    const int rc = use.Step();
    impl_->ReadFailed(rc, key);
    // Empty for a missing key, a failed read and a row whose kind is unknown alike.
    return rc == SQLITE_ROW ? impl_->ReadEntry(use.get()) : std::nullopt;
}

bool PrefsStore::inMemory() const {
    return impl_->memory || impl_->unsaved.has_value();
}
