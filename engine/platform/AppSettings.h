#pragma once
/// Settings a player or packager may change (service hosts, advert identifiers, folders), by
/// name. The program fills them from defaults, the config file, the environment and the command
/// line; game code only reads them.
#include <map>
#include <string>

class AppSettings {
public:
    static std::string Get(const std::string& key, const std::string& fallback = "");
    static void Set(const std::string& key, std::string value);
    static const std::map<std::string, std::string>& all();
};
