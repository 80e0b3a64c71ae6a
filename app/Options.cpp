/*
 * Turns the command line into Options and then layers the sources of settings into AppSettings.
 * ParseOptions has to run first, because LoadAppSettings takes the flags from the Options it
 * filled. Config file and environment values both pass through Apply, which checks and normalises
 * them, while flags are written directly at the end. Errors travel back as text, empty meaning
 * success, and the first one stops the loading.
 */
#include "Options.h"

#include <toml++/toml.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "ConfigSettings.h"
#include "ExitCodes.h"
#include "Version.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"

namespace {
// An empty XDG_CONFIG_HOME counts as unset, and without HOME the path is relative to the working
// directory: ./sideslip/sideslip.toml.
std::filesystem::path ConfigFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? xdg : (home ? std::filesystem::path(home) / ".config" : ".");
    return base / "sideslip" / "sideslip.toml";
}

// A TOML value as the setting's text: strings as they are, numbers and booleans written out.
std::optional<std::string> SettingText(const toml::node& node) {
    // value_exact does no conversion, so each type is caught by its own line: true becomes "1",
    // the integer 3 becomes "3" and the string "3" stays as it is.
    if (auto s = node.value_exact<std::string>()) return *s;
    if (auto b = node.value_exact<bool>()) return *b ? "1" : "0";
    if (auto i = node.value_exact<int64_t>()) return std::to_string(*i);
    // The stream's default format drops trailing zeros, so 0.50 is passed on as "0.5", where
    // std::to_string would give "0.500000".
    if (node.is_floating_point()) {
        std::ostringstream text;
        text << *node.value<double>();
        return text.str();
    }
    // Dates, arrays and tables have no text form; the caller reports them with their place in the
    // file.
    return std::nullopt;
}

std::string Place(const std::filesystem::path& file, const toml::source_region& where) {
    return file.string() + ":" + std::to_string(where.begin.line);
}

// Sets `key` from `value`, or says why not; `origin` names where the value came from.
std::string Apply(const ConfigSetting& setting, const std::string& value, const std::string& origin) {
    // The check comes before the Set, so a refused value leaves the one from the earlier source in
    // place. A bad switch reads: SIDESLIP_GLES: gles "maybe" is not true or false.
    if (setting.check)
        if (std::string why = setting.check(value); !why.empty())
            return origin + ": " + setting.key + " \"" + value + "\" " + why;
    // Switches are reduced to two spellings, "yes" to "1" and "off" to "0"; other settings keep
    // their text unchanged.
    AppSettings::Set(setting.key, !setting.isSwitch ? value : IsTrue(value) ? "1" : "0");
    return "";
}

std::string LoadConfigFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The config file is optional, so a missing one is no error and the defaults stand.
    if (!std::filesystem::exists(file, ec)) return "";
    toml::table table;
    try {
        table = toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        return Place(file, e.source()) + ": " + std::string(e.description());
    }
    for (auto&& [key, node] : table) {
        const ConfigSetting* setting = FindConfigSetting(key.str());
        // Only top-level keys are looked up, so a table header such as [ads] is reported as an
        // unknown setting. Entries applied before the failing one stay in AppSettings.
        if (!setting) return Place(file, node.source()) + ": unknown setting " + std::string(key.str());
        std::optional<std::string> text = SettingText(node);
        if (!text)
            return Place(file, node.source()) + ": " + setting->key + " must be a string, number or boolean";
        if (std::string why = Apply(*setting, *text, Place(file, node.source())); !why.empty()) return why;
    }
    return "";
}

// A setting's flag, under the flag name and help text of the settings list, which the help
// footer prints too.
template <typename T>
void SettingFlag(CLI::App& app, std::string_view key, T& target) {
    // The key must be in the settings list and its row must have a flag, as neither is checked
    // here.
    const ConfigSetting& setting = *FindConfigSetting(key);
    // A bool becomes a flag that takes no value, any other type an option that needs one.
    if constexpr (std::is_same_v<T, bool>)
        app.add_flag(setting.flag, target, setting.help);
    else
        app.add_option(setting.flag, target, setting.help);
}
}  // namespace

std::string VersionText() {
    std::string text = std::string("sideslip ") + kVersion;
    if (*kRevision) text += std::string(" (git ") + kRevision + ")";
    return text;
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Sideslip, an arcade drift-racing game"};
    app.set_version_flag("--version", VersionText(), "Print the version and exit");
    app.add_flag("--headless", o.headless, "No window, no audio device; run as fast as possible");
    app.add_option("--scene", o.scene, "Start in that scene (default: the garage)");
    app.add_flag("--autopilot", o.autopilot, "The autopilot drives in level scenes");
    app.add_option("--seconds", o.seconds,
                   "Stop after that many seconds of frames (a paused game still stops)");
    app.add_option("--frames", o.frames, "Stop after that many frames");
    app.add_option("--seed", o.seed, "Seed of the game's random numbers");
    SettingFlag(app, "data_dir", o.dataDir);
    SettingFlag(app, "time_host", o.timeHost);
    SettingFlag(app, "ca_file", o.caFile);
    SettingFlag(app, "gles", o.gles);
    app.add_option("--runs", o.runs,
                   "With --autopilot: play that many runs through the scene flow (exit code " +
                       std::to_string(kExitAutopilotStuck) + " if the autopilot finds nothing to press)");
    app.add_option("--report", o.report, "Write a JSON summary at exit");
    app.add_option("--screenshot", o.screenshot, "Write the last frame as PNG");
    app.footer(SettingsHelp() + ExitCodesHelp());

    auto* prefs = app.add_subcommand("prefs", "Print the stored settings of the profile (read-only)");
    auto* list = prefs->add_subcommand("list", "Every stored key with its kind and value");
    auto* get = prefs->add_subcommand("get", "One stored key");
    get->add_option("key", o.prefsKey, "The key")->required();
    // A bare "sideslip prefs" is a usage error: exactly one of list and get has to follow.
    prefs->require_subcommand(1);
    auto* notify = app.add_subcommand(
        "notify", "Show the reminders that have fallen due, then exit (run by the systemd user timer)");
    // Flags such as --data-dir may follow the subcommand too.
    for (auto* sub : {prefs, list, get, notify}) sub->fallthrough();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive as exceptions too. exit prints the text and returns 0
        // for those; the library's own nonzero codes are all mapped to kExitUsage.
        return app.exit(e) == 0 ? 0 : kExitUsage;
    }
    if (list->parsed()) o.prefsCommand = Options::PrefsCommand::List;
    if (get->parsed()) o.prefsCommand = Options::PrefsCommand::Get;
    o.notifyCommand = notify->parsed();
    return std::nullopt;
}

std::string LoadAppSettings(const Options& o) {
    // Defaults go in first, so every listed key has a value before any other source overrides it.
    for (const ConfigSetting& s : ConfigSettings()) AppSettings::Set(s.key, s.fallback);
    if (std::string why = LoadConfigFile(ConfigFile()); !why.empty()) return why;
    for (const ConfigSetting& s : ConfigSettings()) {
        std::string name = EnvName(s.key);
        // A variable that is set but empty counts as not given and does not clear the value from
        // the config file.
        if (const char* env = std::getenv(name.c_str()); env && *env)
            if (std::string why = Apply(s, env, name); !why.empty()) return why;
    }
    if (!o.timeHost.empty()) AppSettings::Set("time_host", o.timeHost);
    if (!o.caFile.empty()) AppSettings::Set("ca_file", o.caFile);
    if (!o.dataDir.empty()) AppSettings::Set("data_dir", o.dataDir);
    // A false gles means the flag was absent, so it never overrides a "1" from the file or the
    // environment.
    if (o.gles) AppSettings::Set("gles", "1");
    if (o.autopilot) AppSettings::Set("autopilot", "1");
    // A headless autopilot with no end given plays one run rather than forever.
    const bool endless = o.headless && o.autopilot && o.seconds < 0.0 && o.frames < 0;
    // With --headless --autopilot alone, runs is 0 and max makes it 1; --runs 3 stays 3. This key
    // is not in the settings list, so the config file cannot set it.
    if (o.runs > 0 || endless) AppSettings::Set("runs", std::to_string(std::max(o.runs, 1)));
    // Filled in last, once no source has named a directory; the commands in main rely on data_dir
    // being set.
    if (AppSettings::Get("data_dir").empty()) AppSettings::Set("data_dir", Prefs::DefaultDataDir());
    return "";
}
