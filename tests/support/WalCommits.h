#pragma once
// Counts what a settings file's write-ahead log holds, to tell one commit from many.
#include <filesystem>

/// The commits in the -wal file beside `database`: the frames that end a transaction (they carry
/// the database's size), of the log's current generation (the salts of its header). 0 when there
/// is no log or it is empty.
int CommitsInLog(const std::filesystem::path& database);
