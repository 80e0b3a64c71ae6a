#pragma once
// The program's command line and the settings it layers under it (config file, environment).
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    std::string scene;
    bool autopilot = false;
    double seconds = -1.0;
    long long frames = -1;
    std::optional<unsigned> seed;
    std::string dataDir;
    std::string timeHost;
    std::string caFile;
    int runs = 0;
    std::string report;
    std::string screenshot;

    enum class PrefsCommand { None, List, Get } prefsCommand = PrefsCommand::None;
    std::string prefsKey;
    bool notifyCommand = false;
};

/// Parses argv into `out`. Returns an exit code when the program should stop at once (help,
/// a bad flag), otherwise nothing.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

/// Fills AppSettings: defaults in code, then $XDG_CONFIG_HOME/sideslip/sideslip.toml, then the
/// environment (SIDESLIP_<KEY>), then the command line, the last winning.
void LoadAppSettings(const Options& options);
