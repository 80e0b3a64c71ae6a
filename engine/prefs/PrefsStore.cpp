#include "engine/prefs/PrefsStore.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsRecovery.h"
#include "engine/prefs/Sqlite.h"

namespace fs = std::filesystem;

namespace {
constexpr std::array<std::string_view, 3> kKindNames{"int", "float", "string"};

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

// A row of (key, kind, value); empty when the kind is not one of ours.
std::optional<PrefsEntry> ReadEntry(sqlite3_stmt* row) {
    PrefsEntry entry{std::string(ColumnText(row, 0)), 0};
    const std::string_view kind = ColumnText(row, 1);
    if (kind == ToString(PrefsKind::Int))
        entry.value = sqlite3_column_int(row, 2);
    else if (kind == ToString(PrefsKind::Float))
        entry.value = static_cast<float>(sqlite3_column_double(row, 2));
    else if (kind == ToString(PrefsKind::String))
        entry.value = std::string(ColumnText(row, 2));
    else
        return std::nullopt;
    return entry;
}
}  // namespace

std::string_view ToString(PrefsKind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

struct PrefsStore::Impl {
    std::string path;
    bool memory = false;
    bool readOnly = false;
    SqliteDb db;
    Statement get, has, set, remove, removeAll, list, find;

    struct Failure {
        std::string problem;
        bool damaged;
    };

    // Opens and checks `file` and prepares the statements on it; on failure nothing stays open.
    std::optional<Failure> Attach(const std::string& file) {
        PrefsDatabase opened = OpenPrefsDatabase(file, readOnly);
        if (!opened.problem.empty()) return Failure{opened.problem, opened.damaged};
        if (const int rc = Prepare(opened.db.get()); rc != SQLITE_OK) {
            Failure failure{sqlite3_errmsg(opened.db.get()), !IsTransient(rc) && file != kMemory};
            PrepareNone();
            return failure;
        }
        db = std::move(opened.db);
        return std::nullopt;
    }

    int Prepare(sqlite3* connection) {
        const std::pair<Statement*, std::string_view> statements[] = {
            {&get, "SELECT value FROM prefs WHERE key = ?1 AND kind = ?2"},
            {&has, "SELECT 1 FROM prefs WHERE key = ?1"},
            {&set,
             "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
            {&remove, "DELETE FROM prefs WHERE key = ?1"},
            {&removeAll, "DELETE FROM prefs"},
            {&list, "SELECT key, kind, value FROM prefs ORDER BY key"},
            {&find, "SELECT key, kind, value FROM prefs WHERE key = ?1"},
        };
        for (auto& [statement, sql] : statements)
            if (const int rc = statement->Prepare(connection, sql); rc != SQLITE_OK) return rc;
        return SQLITE_OK;
    }

    void PrepareNone() {
        for (Statement* statement : {&get, &has, &set, &remove, &removeAll, &list, &find}) *statement = {};
    }

    void OpenWritable() {
        std::optional<Failure> failure = Attach(path);
        if (!failure) return;
        if (failure->damaged) {
            if (!Recover(failure->problem)) return UseMemory();
            failure = Attach(path);
            if (!failure) return;
        }
        Debug::LogError(
            fmt::format("Could not open stored settings {} ({}); keeping settings in memory for this session",
                        path, failure->problem));
        UseMemory();
    }

    // Moves the damaged file aside and puts the last good copy in its place; logs one line.
    bool Recover(const std::string& problem) {
        std::string error;
        const std::string aside = MoveAside(path, error);
        if (aside.empty()) {
            Debug::LogError(
                fmt::format("Stored settings {} are damaged ({}) and could not be moved aside ({}); "
                            "keeping settings in memory for this session",
                            path, problem, error));
            return false;
        }
        if (RestoreCopy(LastGoodCopyPath(path).string(), path))
            Debug::LogWarning(fmt::format(
                "Stored settings {} were damaged ({}); moved them to {} and restored the last good copy",
                path, problem, aside));
        else
            Debug::LogError(
                fmt::format("Stored settings {} were damaged ({}); moved them to {} and started empty "
                            "(no usable last good copy)",
                            path, problem, aside));
        return true;
    }

    void UseMemory() {
        memory = true;
        Attach(std::string(kMemory));
    }

    void Report(int rc, std::string_view action, std::string_view key) const {
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return;
        Debug::LogError(fmt::format("Stored settings {}: could not {} \"{}\": {}", path, action, key,
                                    sqlite3_errmsg(db.get())));
    }

    template <class T, class Read>
    T Lookup(std::string_view key, PrefsKind kind, T fallback, Read read) {
        auto use = get.Start();
        use.Bind(key).Bind(ToString(kind));
        const int rc = use.Step();
        if (rc == SQLITE_ROW) return read(use.get());
        Report(rc, "read", key);
        return fallback;
    }

    template <class T>
    void Write(std::string_view key, PrefsKind kind, T value) {
        auto use = set.Start();
        use.Bind(key).Bind(ToString(kind)).Bind(value);
        Report(use.Step(), "write", key);
    }
};

PrefsStore::PrefsStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->path = file.string();
    if (impl_->path == kMemory) {
        impl_->UseMemory();
        return;
    }
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    impl_->OpenWritable();
}

PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::OpenReadOnly(const fs::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->path = file.string();
    impl->readOnly = true;
    if (auto failure = impl->Attach(impl->path)) {
        Debug::LogError(fmt::format("Could not read stored settings {} ({})", impl->path, failure->problem));
        return nullptr;
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

fs::path PrefsStore::LastGoodCopyPath(const fs::path& file) {
    return fs::path(file) += ".bak";
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return impl_->Lookup(key, PrefsKind::Int, defaultValue,
                         [](sqlite3_stmt* row) { return sqlite3_column_int(row, 0); });
}

void PrefsStore::SetInt(std::string_view key, int value) {
    impl_->Write(key, PrefsKind::Int, sqlite3_int64{value});
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return impl_->Lookup(key, PrefsKind::Float, defaultValue,
                         [](sqlite3_stmt* row) { return static_cast<float>(sqlite3_column_double(row, 0)); });
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    impl_->Write(key, PrefsKind::Float, double{value});
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return impl_->Lookup(key, PrefsKind::String, std::string(defaultValue),
                         [](sqlite3_stmt* row) { return std::string(ColumnText(row, 0)); });
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    impl_->Write(key, PrefsKind::String, value);
}

bool PrefsStore::HasKey(std::string_view key) const {
    auto use = impl_->has.Start();
    use.Bind(key);
    const int rc = use.Step();
    impl_->Report(rc, "read", key);
    return rc == SQLITE_ROW;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto use = impl_->remove.Start();
    use.Bind(key);
    impl_->Report(use.Step(), "delete", key);
}

void PrefsStore::DeleteAll() {
    auto use = impl_->removeAll.Start();
    impl_->Report(use.Step(), "delete", "*");
}

void PrefsStore::Save() {
    if (impl_->memory || impl_->readOnly) return;
    sqlite3* db = impl_->db.get();
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        Debug::LogWarning(
            fmt::format("Could not flush stored settings {}: {}", impl_->path, sqlite3_errmsg(db)));
    if (const std::string error = CopyDatabase(db, LastGoodCopyPath(impl_->path).string()); !error.empty())
        Debug::LogWarning(fmt::format("Could not refresh the last good copy of stored settings {}: {}",
                                      impl_->path, error));
}

std::vector<PrefsEntry> PrefsStore::Entries() const {
    std::vector<PrefsEntry> entries;
    auto use = impl_->list.Start();
    int rc = SQLITE_ROW;
    while ((rc = use.Step()) == SQLITE_ROW)
        if (auto entry = ReadEntry(use.get())) entries.push_back(std::move(*entry));
    impl_->Report(rc, "list", "*");
    return entries;
}

std::optional<PrefsEntry> PrefsStore::Find(std::string_view key) const {
    auto use = impl_->find.Start();
    use.Bind(key);
    const int rc = use.Step();
    impl_->Report(rc, "read", key);
    return rc == SQLITE_ROW ? ReadEntry(use.get()) : std::nullopt;
}

bool PrefsStore::inMemory() const {
    return impl_->memory;
}
