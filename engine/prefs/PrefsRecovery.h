#pragma once
// What happens to a settings file that cannot be used: it is kept aside for inspection, never
// deleted, and the last good copy takes its place when there is one.
#include <string>

/// Moves `path` and its -wal and -shm files to `path`.<label>-<unix seconds> (plus the same
/// suffixes); returns the new name, or empty with `error` set when the file could not be moved.
std::string MoveAside(const std::string& path, const std::string& label, std::string& error);

/// A free name `path`.<label>-<unix seconds> for a file to be kept.
std::string FreeAsideName(const std::string& path, const std::string& label);

enum class Restore { Done, NoUsableCopy, Failed };

/// Puts a copy of the settings database `copy` at `path` when `copy` is a usable one; `error`
/// tells why a usable copy could not be put there.
Restore RestoreCopy(const std::string& copy, const std::string& path, std::string& error);

/// How many settings the file at `path` holds; 0 when it is no usable settings file.
long long EntriesIn(const std::string& path);
