#pragma once
// The settings a player or packager may change, each with its key in sideslip.toml, its
// environment variable (SIDESLIP_ and the key in capitals) and, for some, a flag.
#include <span>
#include <string>
#include <string_view>

struct ConfigSetting {
    const char* key;
    const char* fallback;
    const char* help;
    /// The command-line flag that sets it too, or null.
    const char* flag = nullptr;
    /// What is wrong with `value`, or empty when it is acceptable; null accepts anything.
    std::string (*check)(const std::string& value) = nullptr;
    /// An on/off setting: any of the words IsTrue knows, stored as "1" or "0".
    bool isSwitch = false;
};

std::span<const ConfigSetting> ConfigSettings();
/// Null when no setting has this key.
const ConfigSetting* FindConfigSetting(std::string_view key);
std::string EnvName(std::string_view key);
/// True for "1", "true", "yes" and "on"; the switch settings are stored as "1" or "0".
bool IsTrue(std::string_view text);
/// The --help text that lists every setting.
std::string SettingsHelp();
