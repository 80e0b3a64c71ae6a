/*
 * Keeps the settings in one constant table, from which lookup, environment names and help text all
 * follow, so a new row is enough for the config file and the environment to accept its key. No
 * value is stored here: LoadAppSettings walks the table, has config and environment texts checked
 * by the row's function and writes the results to AppSettings. The span and pointers handed out
 * refer to static storage, so callers may keep them.
 */
#include "ConfigSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/platform/ads/AdSettings.h"

namespace {
// Words match exactly, so "TRUE" is refused. A new word that means on must be added to IsTrue as
// well, or Apply would accept it and store "0".
std::string CheckSwitch(const std::string& value) {
    constexpr std::array kWords = {"1", "0", "true", "false", "yes", "no", "on", "off"};
    if (std::find(kWords.begin(), kWords.end(), value) != kWords.end()) return "";
    return "is not true or false";
}

// The text is parsed into a temporary AdSettings, so only the verdict survives and no setting
// changes.
std::string CheckFill(const std::string& value) {
    return AdSettings().SetFill(value) ? "" : "is not always, never or fail-every:N";
}

std::string CheckLatency(const std::string& value) {
    return AdSettings().SetLatency(value) ? "" : "is not a number of seconds";
}

// A fallback must not be null, since SettingsHelp dereferences it; an empty one is printed as "-".
// Row order is also the order of the help text.
constexpr ConfigSetting kSettings[] = {
    {"time_host", "https://timeapi.io", "Base address of the online time service", "--time-host"},
    {"ca_file", "", "PEM file of certificates trusted for HTTPS besides the system's", "--ca-file"},
    {"data_dir", "", "Where the player's stored settings live (default: $XDG_DATA_HOME/sideslip)",
     "--data-dir"},
    {"gles", "0", "Ask for an OpenGL ES 3.0 context, the phone's profile, instead of OpenGL 3.3 core",
     "--gles", CheckSwitch, true},
    {"ad_rewarded_unit", "local-rewarded", "Advert unit of the rewarded videos"},
    {"ad_interstitial_unit", "local-rewarded-interstitial", "Advert unit of the rewarded interstitials"},
    {"ad_keyword", "racing", "Keyword sent with every advert request"},
    {"ad_fill", "always", "Whether adverts load: always, never or fail-every:N", nullptr, CheckFill},
    {"ad_latency", "0.5", "Seconds an advert takes to load", nullptr, CheckLatency},
};
}  // namespace

std::span<const ConfigSetting> ConfigSettings() {
    return kSettings;
}

const ConfigSetting* FindConfigSetting(std::string_view key) {
    for (const ConfigSetting& s : kSettings)
        if (key == s.key) return &s;
    return nullptr;
}

std::string EnvName(std::string_view key) {
    std::string name = "SIDESLIP_";
    // toupper is undefined for a negative char, hence the cast to unsigned char first. The key
    // ad_fill gives SIDESLIP_AD_FILL.
    for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

bool IsTrue(std::string_view text) {
    return text == "1" || text == "true" || text == "yes" || text == "on";
}

std::string SettingsHelp() {
    std::string out =
        "Settings: defaults, then $XDG_CONFIG_HOME/sideslip/sideslip.toml (key = \"value\"), then the\n"
        "environment, then the flags; the last one given wins.\n" +
        fmt::format("  {:<22}{:<32}{:<14}{}\n", "config key", "environment variable", "flag", "default");
    for (const ConfigSetting& s : kSettings) {
        out += fmt::format("  {:<22}{:<32}{:<14}{}\n", s.key, EnvName(s.key), s.flag ? s.flag : "",
                           *s.fallback ? s.fallback : "-");
        out += fmt::format("      {}\n", s.help);
    }
    out +=
        "Picture, frame rate and controls are chosen in the game's settings panel and kept in the\n"
        "profile (see `sideslip prefs list`).\n";
    return out;
}
