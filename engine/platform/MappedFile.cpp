/*
 * Maps a whole regular file in the constructor and unmaps it in the destructor. A failure at any
 * step leaves the null pointer and zero size that mean empty.
 */
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // mmap rejects a length of zero, so an empty file is left unmapped.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            data_ = static_cast<const unsigned char*>(p);
            size_ = static_cast<size_t>(st.st_size);
        }
    }
    close(fd);  // the mapping stays valid without it
}

MappedFile::~MappedFile() {
    if (data_) munmap(const_cast<unsigned char*>(data_), size_);
}
