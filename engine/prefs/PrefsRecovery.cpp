/*
 * Keeps an unusable settings file under a new name and puts a checked copy in its place. MoveAside
 * renames the database before its sidecars, so a failed first rename leaves the whole set
 * untouched. RestoreCopy and EntriesIn open files read-only, which keeps the check from creating a
 * schema.
 */
#include "engine/prefs/PrefsRecovery.h"

#include <chrono>
#include <filesystem>

#include "engine/prefs/PrefsDatabase.h"

namespace fs = std::filesystem;

namespace {
// The sidecar files SQLite keeps beside a database in WAL mode.
constexpr const char* kSidecars[] = {"-wal", "-shm"};
}  // namespace

std::string FreeAsideName(const std::string& path, const std::string& label) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string base = path + "." + label + "-" + std::to_string(seconds.count());
    std::string name = base;
    std::error_code error;
    // If "p.bad-100" is taken, "p.bad-100-1" is tried next, then "p.bad-100-2". An error from
    // exists reads as false and ends the search.
    for (int n = 1; fs::exists(name, error); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string MoveAside(const std::string& path, const std::string& label, std::string& error) {
    const std::string aside = FreeAsideName(path, label);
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

Restore RestoreCopy(const std::string& copy, const std::string& path, std::string& error) {
    std::error_code code;
    if (!fs::exists(copy, code)) return Restore::NoUsableCopy;
    const PrefsDatabase source = OpenPrefsDatabase(copy, true);
    if (!source.problem.empty()) return Restore::NoUsableCopy;
    // CopyDatabase gets no `previous`, so a file still at `path` is replaced; a caller that wants
    // it kept must move it aside first.
    error = CopyDatabase(source.db.get(), path);
    return error.empty() ? Restore::Done : Restore::Failed;
}

long long EntriesIn(const std::string& path) {
    std::error_code code;
    if (!fs::exists(path, code)) return 0;
    const PrefsDatabase opened = OpenPrefsDatabase(path, true);
    return opened.problem.empty() ? CountEntries(opened.db.get()).value_or(0) : 0;
}
