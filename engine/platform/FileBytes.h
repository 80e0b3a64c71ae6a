#pragma once
/// A whole file's bytes in one read, sized from the file; empty when it cannot be read.
#include <filesystem>
#include <vector>

std::vector<unsigned char> ReadFileBytes(const std::filesystem::path& file);
