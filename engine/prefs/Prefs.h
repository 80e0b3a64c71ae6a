#pragma once
/// The stored settings that game code reads and writes: a facade over one open PrefsStore. The app
/// opens the player's profile at start; until then (and after Close) values live in memory, with
/// one warning. Every set is written through at once, a Batch's sets when it ends. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

class PrefsStore;

class Prefs {
public:
    /// The file name of a profile's settings inside its data folder.
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    /// $XDG_DATA_HOME/sideslip when XDG_DATA_HOME is an absolute path, else ~/.local/share/sideslip.
    static std::filesystem::path DefaultDataDir();
    /// Opens (or creates, with its folder) the settings file; see PrefsStore for damaged files.
    static void Open(const std::filesystem::path& file);
    /// Keeps the settings in memory through the same code path (tests).
    static void UseMemory();
    static void Close();
    /// The open store; an in-memory one (with a warning) when nothing was opened.
    static PrefsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    /// True whatever kind the key holds.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Makes every write durable and refreshes the last good copy of the file.
    static void Save();

    /// A scope whose changes belong together (a generated layout, a win's unlocks): they go to the
    /// file as one commit when the outermost scope ends, so a killed game keeps all or none of
    /// them. Reads inside see them; scopes nest. The store must outlive the scope, and a routine must
    /// not hold one across a wait: its file stays locked for writing meanwhile.
    class Batch {
    public:
        /// On the open profile.
        Batch();
        explicit Batch(PrefsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefsStore& store_;
    };
};
