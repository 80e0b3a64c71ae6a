#pragma once
// Golden figures: hashes of a simulation's state, committed under tests/golden/NAME.hash. A test
// fails when its hash moves; to accept a deliberate change, run the tests with
// SIDESLIP_UPDATE_GOLDEN=1 (scripts/update-golden does) and commit the new files.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Golden {
/// FNV-1a, 64 bits, over raw bytes.
std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t seed = 14695981039346656037ull);
inline std::uint64_t Hash(const std::string& text) {
    return Hash(text.data(), text.size());
}

/// Compares `hash` with the committed one, or writes it when updating.
::testing::AssertionResult Matches(const std::string& name, std::uint64_t hash);
}  // namespace Golden

#define EXPECT_GOLDEN(name, hash) EXPECT_TRUE(::Golden::Matches(name, hash))
