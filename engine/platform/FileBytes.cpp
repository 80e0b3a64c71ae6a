/*
 * Opens the file at its end so that the position gives the size, then rewinds and fills one
 * buffer.
 */
#include "engine/platform/FileBytes.h"

#include <fstream>

std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    // Covers an empty file and a failed tellg, which returns -1.
    if (size <= 0) return {};
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}
