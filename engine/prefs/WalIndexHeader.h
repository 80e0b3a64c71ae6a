#pragma once
// The header of a WAL file's index, which every connection to the file maps from its -shm file and
// which a writer rewrites at every commit: as long as it holds the same bytes, nobody committed.
// SQLite itself trusts its page cache on the same test. Read without a lock or a system call.
#include <sqlite3.h>

#include <array>
#include <optional>

class WalIndexHeader {
public:
    /// The header as it stands, through the connection's own mapping of the index; empty when the
    /// file has no index mapped (not in WAL mode, or the -shm file refused) or a writer is just
    /// rewriting it. Only for a connection in WAL mode: on another one it would create a -shm file.
    static std::optional<WalIndexHeader> Read(sqlite3* db);

    bool operator==(const WalIndexHeader&) const = default;

private:
    // The header as SQLite lays it out (walformat.html): 48 bytes, kept twice.
    static constexpr int kSize = 48;
    std::array<unsigned char, kSize> bytes_{};
};
