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
    bool gles = false;

    enum class PrefsCommand { None, List, Get } prefsCommand = PrefsCommand::None;
    std::string prefsKey;
    bool notifyCommand = false;
};

/// "sideslip 0.1.0 (git 0123abcd)", without the revision outside a git checkout.
std::string VersionText();

/// Parses argv into `out`. Returns an exit code when the program should stop at once (help,
/// version, a bad flag, which is named on stderr), otherwise nothing.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

/// Fills AppSettings: defaults in code, then $XDG_CONFIG_HOME/sideslip/sideslip.toml, then the
/// environment (SIDESLIP_<KEY>), then the command line, the last winning. Returns what is wrong,
/// naming the file, key or variable, when a source cannot be used (unreadable TOML, an unknown
/// key, a value of the wrong kind or out of range); empty when all is well.
[[nodiscard]] std::string LoadAppSettings(const Options& options);
