#include "support/WalCommits.h"

#include <cstdint>
#include <string>

#include "support/TempDir.h"

namespace {
std::uint32_t BigEndian(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
}  // namespace

int CommitsInLog(const std::filesystem::path& database) {
    // The layout of walformat.html: a 32-byte header with the page size at 8 and the salts at 16;
    // frames of a 24-byte header (the database size at 4, the salts at 8) and a page.
    const std::string log = ReadFile(database.string() + "-wal");
    if (log.size() < 32) return 0;
    const size_t frame = 24 + BigEndian(log, 8);
    int commits = 0;
    for (size_t at = 32; at + frame <= log.size(); at += frame) {
        if (log.compare(at + 8, 8, log, 16, 8) != 0) break;
        commits += BigEndian(log, at + 4) != 0;
    }
    return commits;
}
