#pragma once
// `sideslip prefs list` and `sideslip prefs get KEY`: read-only views of a profile.
#include <string>

int ListPrefs(const std::string& dataDir);
int GetPref(const std::string& dataDir, const std::string& key);
