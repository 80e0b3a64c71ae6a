#pragma once
// What happens to a settings file that cannot be used: it is kept aside for inspection, never
// deleted, and the last good copy takes its place when there is one.
#include <string>

/// Moves `path` and its -wal and -shm files to `path`.damaged-<unix seconds> (plus the same
/// suffixes); returns the new name, or empty with `error` set when the file could not be moved.
std::string MoveAside(const std::string& path, std::string& error);

/// Puts a copy of the settings database `copy` at `path` when `copy` is a usable one.
bool RestoreCopy(const std::string& copy, const std::string& path);
