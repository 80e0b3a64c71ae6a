#pragma once
/// One profile's stored settings in an SQLite file: integers, floats and strings under plain keys.
/// Every change is written through at once as its own transaction (WAL, synchronous=NORMAL), so a
/// crash of the game loses nothing; Save() also survives a power loss. A batch (Prefs::Batch) makes
/// a burst of changes that belong together one transaction instead. Stores in several processes
/// may share a file: a writer waits for another's write to end instead of failing. Reads come from
/// the store's copy of the settings in memory, which every read checks against the file without a
/// system call, so another store's commit is what the next read sees.
/// When the file cannot be written (a full disk, an I/O error, a read-only file, a file that cannot
/// be opened), the settings live on in memory, with one log line, and what the game reads back is
/// what it wrote; the progress goes into the file at a later change or Save() once it can, and a
/// second line says so if the store is closed first.
/// A key holds one kind at a time; reading it as another kind gives the default. A stored number
/// outside the type's range, or a float that is not finite, reads as the nearest value or the
/// default, with one warning per key. Main thread only.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum class PrefsKind { Int, Float, String };
/// "int", "float" or "string".
std::string_view ToString(PrefsKind kind);

struct PrefsEntry {
    std::string key;
    std::variant<int, float, std::string> value;  // alternatives in PrefsKind order

    PrefsKind kind() const { return static_cast<PrefsKind>(value.index()); }
    bool operator==(const PrefsEntry&) const = default;
};

class PrefsStore {
public:
    static constexpr std::string_view kMemory = ":memory:";

    /// Opens or creates the file and its folder; kMemory keeps the settings in memory. A damaged
    /// file, or an empty or missing one beside a last good copy that holds settings, is moved aside
    /// (one log line) and replaced by the last good copy, or else (damaged) by an empty store. A
    /// file that cannot be written is left as it is, and its settings (or, when it cannot be read,
    /// those of its last good copy) are played on from memory.
    explicit PrefsStore(const std::filesystem::path& file);
    /// Opens an existing file for reading only, without repairing it; null (logged) when unusable.
    static std::unique_ptr<PrefsStore> OpenReadOnly(const std::filesystem::path& file);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// The copy Save() refreshes beside the file: <file>.bak.
    static std::filesystem::path LastGoodCopyPath(const std::filesystem::path& file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);
    /// True whatever kind the key holds.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Makes every write durable (a WAL checkpoint) and refreshes the last good copy; a copy that
    /// holds more settings than the file is kept aside (with a warning) instead of being replaced.
    /// While the settings live in memory, first tries to write them back. Inside a batch, this
    /// happens when the batch ends.
    void Save();
    /// Opens and ends a batch, in pairs (Prefs::Batch pairs them); batches nest, and the changes
    /// of the outermost go to the file together when it ends: a crash leaves all or none of them.
    /// Reads inside see them. A file that refuses the batch is treated as one that refuses a change:
    /// the settings, the batch's changes included, live on in memory.
    void BeginBatch();
    void EndBatch();
    /// How often a change retries writing settings kept in memory into the file (3 s).
    void SetRetryInterval(std::chrono::milliseconds interval);

    /// Every entry, sorted by key.
    std::vector<PrefsEntry> Entries() const;
    std::optional<PrefsEntry> Find(std::string_view key) const;

    /// The settings live in memory: a kMemory store, or one whose file cannot be written now.
    bool inMemory() const;

private:
    struct Impl;
    explicit PrefsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
