/*
 * Prints stored settings as tab-separated lines on stdout, while complaints go to stderr, so that
 * a script can read the output unmixed. Both commands open the profile through OpenProfile and
 * return 1 if there is none.
 */
#include "PrefsCommand.h"

#include <cstdio>
#include <filesystem>
#include <variant>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/util/Format.h"

namespace {
// The kind must agree with the type held in the variant, because std::get throws on a mismatch.
std::string ValueText(const PrefsEntry& e) {
    switch (e.kind()) {
        case PrefsKind::Int:
            return std::to_string(std::get<int>(e.value));
        case PrefsKind::Float:
            return Format::General(std::get<float>(e.value));
        case PrefsKind::String:
            return std::get<std::string>(e.value);
    }
    return {};
}

// Returns null after printing the reason, so callers only have to pass on the failure.
std::unique_ptr<PrefsStore> OpenProfile(const std::string& dataDir) {
    std::filesystem::path file = std::filesystem::path(dataDir) / Prefs::kFileName;
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "No stored settings at %s\n", file.c_str());
        return nullptr;
    }
    return PrefsStore::OpenReadOnly(file);
}
}  // namespace

int ListPrefs(const std::string& dataDir) {
    auto store = OpenProfile(dataDir);
    if (!store) return 1;
    // Each line holds key, kind and value. The kind is printed with an explicit length, which
    // printf wants as an int, so its text need not end in a null character.
    for (const PrefsEntry& e : store->Entries())
        std::printf("%s\t%.*s\t%s\n", e.key.c_str(), static_cast<int>(ToString(e.kind()).size()),
                    ToString(e.kind()).data(), ValueText(e).c_str());
    return 0;
}

int GetPref(const std::string& dataDir, const std::string& key) {
    auto store = OpenProfile(dataDir);
    if (!store) return 1;
    auto e = store->Find(key);
    if (!e) {
        std::fprintf(stderr, "No stored setting named %s\n", key.c_str());
        return 1;
    }
    // The key is left out since the caller named it: the line holds only kind and value.
    std::printf("%.*s\t%s\n", static_cast<int>(ToString(e->kind()).size()), ToString(e->kind()).data(),
                ValueText(*e).c_str());
    return 0;
}
