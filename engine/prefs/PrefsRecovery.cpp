#include "engine/prefs/PrefsRecovery.h"

#include <chrono>
#include <filesystem>

#include "engine/prefs/PrefsDatabase.h"

namespace fs = std::filesystem;

namespace {
// The sidecar files SQLite keeps beside a database in WAL mode.
constexpr const char* kSidecars[] = {"-wal", "-shm"};

std::string FreeDamagedName(const std::string& path) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string base = path + ".damaged-" + std::to_string(seconds.count());
    std::string name = base;
    std::error_code error;
    for (int n = 1; fs::exists(name, error); ++n) name = base + "-" + std::to_string(n);
    return name;
}
}  // namespace

std::string MoveAside(const std::string& path, std::string& error) {
    const std::string aside = FreeDamagedName(path);
    std::error_code code;
    fs::rename(path, aside, code);
    if (code) {
        error = code.message();
        return "";
    }
    for (const char* suffix : kSidecars) {
        if (!fs::exists(path + suffix, code)) continue;
        fs::rename(path + suffix, aside + suffix, code);
        // A stale log left beside the new file would be replayed into it.
        if (code) fs::remove(path + suffix, code);
    }
    return aside;
}

bool RestoreCopy(const std::string& copy, const std::string& path) {
    std::error_code error;
    if (!fs::exists(copy, error)) return false;
    const PrefsDatabase source = OpenPrefsDatabase(copy, true);
    return source.problem.empty() && CopyDatabase(source.db.get(), path).empty();
}
