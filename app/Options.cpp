#include "Options.h"

#include <toml++/toml.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"

namespace {
// Every setting a player or packager may change, with its default.
const std::pair<const char*, const char*> kSettings[] = {
    {"time_host", "https://timeapi.io"},
    {"ca_file", ""},
    {"ad_rewarded_unit", "local-rewarded"},
    {"ad_interstitial_unit", "local-rewarded-interstitial"},
    {"ad_keyword", "racing"},
    {"ad_fill", "always"},
    {"ad_latency", "0.5"},
    {"data_dir", ""},
};

std::filesystem::path ConfigFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? xdg : (home ? std::filesystem::path(home) / ".config" : ".");
    return base / "sideslip" / "sideslip.toml";
}

std::string EnvName(const std::string& key) {
    std::string name = "SIDESLIP_";
    for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App app{"Sideslip, an arcade drift-racing game"};
    app.add_flag("--headless", o.headless, "No window, no audio device; run as fast as possible");
    app.add_option("--scene", o.scene, "Start in that scene (default: the garage)");
    app.add_flag("--autopilot", o.autopilot, "The autopilot drives in level scenes");
    app.add_option("--seconds", o.seconds,
                   "Stop after that many seconds of frames (a paused game still stops)");
    app.add_option("--frames", o.frames, "Stop after that many frames");
    app.add_option("--seed", o.seed, "Seed of the game's random numbers");
    app.add_option("--data-dir", o.dataDir, "Where the player's stored settings live");
    app.add_option("--time-host", o.timeHost, "Base address of the online time service");
    app.add_option("--ca-file", o.caFile,
                   "PEM file of certificates trusted for HTTPS besides the system's (a private time host)");
    app.add_option("--runs", o.runs,
                   "With --autopilot: play that many runs through the scene flow (exit code 3 if the "
                   "autopilot finds nothing to press)");
    app.add_option("--report", o.report, "Write a JSON summary at exit");
    app.add_option("--screenshot", o.screenshot, "Write the last frame as PNG");

    auto* prefs = app.add_subcommand("prefs", "Print the stored settings of the profile (read-only)");
    auto* list = prefs->add_subcommand("list", "Every stored key with its kind and value");
    auto* get = prefs->add_subcommand("get", "One stored key");
    get->add_option("key", o.prefsKey, "The key")->required();
    prefs->require_subcommand(1);
    auto* notify = app.add_subcommand(
        "notify", "Show the reminders that have fallen due, then exit (run by the systemd user timer)");
    // Flags such as --data-dir may follow the subcommand too.
    for (auto* sub : {prefs, list, get, notify}) sub->fallthrough();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (list->parsed()) o.prefsCommand = Options::PrefsCommand::List;
    if (get->parsed()) o.prefsCommand = Options::PrefsCommand::Get;
    o.notifyCommand = notify->parsed();
    return std::nullopt;
}

void LoadAppSettings(const Options& o) {
    for (auto [key, value] : kSettings) AppSettings::Set(key, value);

    std::filesystem::path file = ConfigFile();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        try {
            toml::table table = toml::parse_file(file.string());
            for (auto [key, value] : kSettings) {
                (void)value;
                if (auto v = table[key].value<std::string>()) AppSettings::Set(key, *v);
            }
        } catch (const toml::parse_error& e) {
            Debug::LogWarning("Ignoring the config file " + file.string() + ": " +
                              std::string(e.description()));
        }
    }
    for (auto [key, value] : kSettings) {
        (void)value;
        if (const char* env = std::getenv(EnvName(key).c_str()); env && *env) AppSettings::Set(key, env);
    }
    if (!o.timeHost.empty()) AppSettings::Set("time_host", o.timeHost);
    if (!o.caFile.empty()) AppSettings::Set("ca_file", o.caFile);
    if (!o.dataDir.empty()) AppSettings::Set("data_dir", o.dataDir);
    if (o.autopilot) AppSettings::Set("autopilot", "1");
    // A headless autopilot with no end given plays one run rather than forever.
    const bool endless = o.headless && o.autopilot && o.seconds < 0.0 && o.frames < 0;
    if (o.runs > 0 || endless) AppSettings::Set("runs", std::to_string(std::max(o.runs, 1)));
    if (AppSettings::Get("data_dir").empty()) AppSettings::Set("data_dir", Prefs::DefaultDataDir());
}
