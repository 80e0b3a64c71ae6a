#pragma once
/// A file mapped read-only: its pages are read as they are first touched and shared with the
/// system's file cache, so a large file of which little is used costs little memory. Empty when
/// the file cannot be opened or mapped.
#include <cstddef>
#include <filesystem>
#include <span>

class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const unsigned char> bytes() const { return {data_, size_}; }
    bool empty() const { return size_ == 0; }

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};
