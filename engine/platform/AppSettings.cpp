#include "engine/platform/AppSettings.h"

#include "engine/core/StaticState.h"

namespace {
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> v;
    return v;
}

// The program fills the settings once at start; a test that sets one leaves nothing to the next.
const bool kResets = StaticState::Register([] { Values().clear(); });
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
