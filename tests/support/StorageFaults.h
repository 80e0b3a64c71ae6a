#pragma once
// Fault injection under the stored settings: an SQLite file layer that wraps the default one and
// makes chosen writes or opens fail as a full disk, an I/O error, a read-only file or a file that
// cannot be opened would. It becomes SQLite's default layer on the first fault, so a connection
// must be opened after Install() for its writes to be counted. Main thread only.

enum class StorageFault { Full, IoError, ReadOnly, CantOpen };

enum class StorageOp {
    Write,  // a write into any file SQLite keeps (database, log, journal)
    Open,   // opening a database file for writing (while it fails, so does mapping the shared
            // memory of a log, as on a full disk); opening one only to read it is never refused
};

/// From the `nth` next operation of its kind on (1: the very next), fail `count` of them with
/// `fault` (kForever: until the scope ends). A ReadOnly open succeeds as a read-only file, as
/// the system does for a write-protected one; every other fault is the error SQLite would see.
class ScopedStorageFault {
public:
    static constexpr int kForever = -1;

    ScopedStorageFault(StorageFault fault, StorageOp op, int nth = 1, int count = kForever);
    ~ScopedStorageFault();
    ScopedStorageFault(const ScopedStorageFault&) = delete;
    ScopedStorageFault& operator=(const ScopedStorageFault&) = delete;

    /// Ends the fault before the scope does: the disk has room again.
    void Clear();
    /// How many operations failed so far.
    int failures() const;

    /// Puts the file layer under SQLite (once per process); later connections go through it.
    static void Install();
};

const char* ToString(StorageFault fault);
