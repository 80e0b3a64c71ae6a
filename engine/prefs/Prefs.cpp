/*
 * Forwards the static settings calls to a single PrefsStore owned by this file. Open, UseMemory
 * and Close replace or destroy that store; every other access goes through Store, which creates
 * one in memory if none is open. A Batch brackets its scope with BeginBatch and EndBatch on one
 * store.
 */
#include "engine/prefs/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/prefs/PrefsStore.h"

namespace {
// Returns the owning pointer by reference, so that callers can replace or reset it. Being a
// function's static, it is built at first use.
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

std::filesystem::path HomeDir() {
    // An empty HOME counts as unset; the user database is asked next, and the working directory is
    // the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}
}  // namespace

std::filesystem::path Prefs::DefaultDataDir() {
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "sideslip";
    return HomeDir() / ".local" / "share" / "sideslip";
}

void Prefs::Open(const std::filesystem::path& file) {
    // Destroys the old store before the new one is built. The assignment alone would build first,
    // leaving two stores open at once, perhaps on the same file.
    Current().reset();
    Current() = std::make_unique<PrefsStore>(file);
}

void Prefs::UseMemory() {
    Open(PrefsStore::kMemory);
}

void Prefs::Close() {
    Current().reset();
}

PrefsStore& Prefs::Store() {
    if (!Current()) {
        Debug::LogWarning("Stored settings were used before a profile was opened; keeping them in memory");
        // Installed as the current store, so later calls find it and the warning is not repeated
        // until after a Close.
        Current() = std::make_unique<PrefsStore>(PrefsStore::kMemory);
    }
    return *Current();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void Prefs::DeleteAll() {
    Store().DeleteAll();
}

void Prefs::Save() {
    Store().Save();
}

Prefs::Batch::Batch() : Batch(Store()) {}

Prefs::Batch::Batch(PrefsStore& store) : store_(store) {
    store_.BeginBatch();
}

// Ends the batch on the store it began on, whichever is current by now; an Open or Close of the
// profile inside the scope would leave this reference dangling.
Prefs::Batch::~Batch() {
    store_.EndBatch();
}
