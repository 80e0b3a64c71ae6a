#include "engine/prefs/WalIndexHeader.h"

#include <cstdint>
#include <cstring>

namespace {
// The size of the index's regions, which every connection maps alike.
constexpr int kRegionSize = 32768;
// The index format every SQLite since 3.7.0 writes, in the header's first field.
constexpr std::uint32_t kIndexVersion = 3007000;
constexpr int kIsInitOffset = 12;
}  // namespace

std::optional<WalIndexHeader> WalIndexHeader::Read(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->iVersion < 2)
        return std::nullopt;
    volatile void* region = nullptr;
    if (file->pMethods->xShmMap(file, 0, kRegionSize, 0, &region) != SQLITE_OK || !region)
        return std::nullopt;
    // A writer writes the second copy, then the first; read in the other order, equal copies are
    // one whole header.
    const auto* copies = static_cast<const volatile unsigned char*>(region);
    WalIndexHeader first, second;
    for (int i = 0; i < kSize; ++i) first.bytes_[i] = copies[i];
    file->pMethods->xShmBarrier(file);
    for (int i = 0; i < kSize; ++i) second.bytes_[i] = copies[kSize + i];
    std::uint32_t version = 0;
    std::memcpy(&version, first.bytes_.data(), sizeof version);
    if (first != second || version != kIndexVersion || first.bytes_[kIsInitOffset] != 1) return std::nullopt;
    return first;
}
