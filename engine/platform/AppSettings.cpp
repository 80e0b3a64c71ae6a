#include "engine/platform/AppSettings.h"

namespace {
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> v;
    return v;
}
}  // namespace

std::string AppSettings::Get(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    return it != Values().end() ? it->second : fallback;
}

void AppSettings::Set(const std::string& key, std::string value) {
    Values()[key] = std::move(value);
}

const std::map<std::string, std::string>& AppSettings::all() {
    return Values();
}
