/*
 * Hashes raw bytes into 64 bits and compares the result, as sixteen hex digits, with the text in a
 * file under SIDESLIP_GOLDEN_DIR. In update mode Matches writes that file and succeeds at once, so
 * such a run tests nothing.
 */
#include "support/Golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifndef SIDESLIP_GOLDEN_DIR
#error "SIDESLIP_GOLDEN_DIR names the folder of the committed hashes"
#endif

namespace Golden {
// A former result passed as the third argument is carried on, so hashing two blocks in turn equals
// hashing them joined; a size of zero returns it unchanged.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

::testing::AssertionResult Matches(const std::string& name, std::uint64_t hash) {
    // Sixteen digits and the closing zero: the padding turns a hash of 255 into 00000000000000ff,
    // so equal hashes give equal texts.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    const std::filesystem::path file = std::filesystem::path(SIDESLIP_GOLDEN_DIR) / (name + ".hash");
    const char* update = std::getenv("SIDESLIP_UPDATE_GOLDEN");
    // Unset, empty and "0" all mean compare.
    if (update && *update && std::string(update) != "0") {
        std::ofstream(file) << text << "\n";
        return ::testing::AssertionSuccess() << "renewed " << file;
    }
    std::ifstream in(file);
    std::string committed;
    if (!(in >> committed))
        return ::testing::AssertionFailure() << "no committed hash at " << file << " (got " << text
                                             << "); run scripts/update-golden to write it";
    if (committed != text)
        return ::testing::AssertionFailure()
               << name << " moved: committed " << committed << ", now " << text
               << ". If the change is meant, run scripts/update-golden and commit tests/golden/.";
    return ::testing::AssertionSuccess();
}
}  // namespace Golden
