/*
 * Puts a layer between SQLite and its default file system (VFS) that passes calls on, but can make
 * chosen opens or writes fail. A ScopedStorageFault fills the one shared record, armed; Open and
 * Write ask Fails, which counts operations against it. Only files opened through the layer are
 * affected, so Install has to run before the database under test is opened. The record is shared
 * and has no lock: arming a second fault replaces the first.
 */
#include "support/StorageFaults.h"

#include <sqlite3.h>

namespace {
// With skip 2 and left 1, the first two operations pass, the third fails, and those after it pass
// again.
struct Armed {
    bool on = false;
    StorageFault fault = StorageFault::Full;
    StorageOp op = StorageOp::Write;
    int skip = 0;  // operations to let through first
    int left = 0;  // failures still to come; negative: no end
    int failed = 0;
};
Armed armed;

// The VFS that was the default before; null until Install has run, which is how Install knows.
sqlite3_vfs* real = nullptr;

int Code(StorageFault fault) {
    switch (fault) {
        case StorageFault::Full:
            return SQLITE_FULL;
        case StorageFault::IoError:
            return SQLITE_IOERR_WRITE;
        case StorageFault::ReadOnly:
            return SQLITE_READONLY;
        case StorageFault::CantOpen:
            return SQLITE_CANTOPEN;
    }
    return SQLITE_IOERR;
}

// Counts one operation of kind `op`; true when it is to fail.
bool Fails(StorageOp op) {
    // Operations of another kind return here uncounted, so opens do not use up the skips of a
    // write fault.
    if (!armed.on || armed.op != op || armed.left == 0) return false;
    if (armed.skip > 0) {
        --armed.skip;
        return false;
    }
    // A negative count is left as it is and so never reaches zero: the failures go on until the
    // fault is cleared.
    if (armed.left > 0) --armed.left;
    ++armed.failed;
    return true;
}

// Our file: the methods table in front, the real file's state behind it.
struct File {
    // Must stay the first member: SQLite holds a pointer to it, and Of casts that pointer back to
    // the whole struct.
    sqlite3_file base;
    // The real file's state begins right after this struct, in the room that Install asks for
    // through the file size.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

// Like the forwards below, this calls through the real file's own table and hands it the inner
// pointer, since the real methods expect their own state there and not ours.
int Close(sqlite3_file* f) {
    return Of(f)->inner()->pMethods->xClose(Of(f)->inner());
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Of(f)->inner()->pMethods->xRead(Of(f)->inner(), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Returns before the real write, so nothing of a failed one reaches the disk. Files other than
    // the main database count too, as each file opened here gets this method.
    if (Fails(StorageOp::Write)) return Code(armed.fault);
    return Of(f)->inner()->pMethods->xWrite(Of(f)->inner(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Of(f)->inner()->pMethods->xTruncate(Of(f)->inner(), size);
}
int Sync(sqlite3_file* f, int flags) {
    return Of(f)->inner()->pMethods->xSync(Of(f)->inner(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->inner()->pMethods->xFileSize(Of(f)->inner(), size);
}
int Lock(sqlite3_file* f, int level) {
    return Of(f)->inner()->pMethods->xLock(Of(f)->inner(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Of(f)->inner()->pMethods->xUnlock(Of(f)->inner(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->inner()->pMethods->xCheckReservedLock(Of(f)->inner(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->inner()->pMethods->xFileControl(Of(f)->inner(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Of(f)->inner()->pMethods->xSectorSize(Of(f)->inner());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Of(f)->inner()->pMethods->xDeviceCharacteristics(Of(f)->inner());
}
// Reads the record without calling Fails, so a refusal here neither uses up a failure nor shows in
// failures().
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A disk that refuses to open files for writing refuses the shared-memory file of a log too.
    if (armed.on && armed.op == StorageOp::Open && armed.left != 0 && armed.skip == 0 &&
        armed.fault != StorageFault::ReadOnly)
        return SQLITE_IOERR_SHMOPEN;
    return Of(f)->inner()->pMethods->xShmMap(Of(f)->inner(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->inner()->pMethods->xShmLock(Of(f)->inner(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Of(f)->inner()->pMethods->xShmBarrier(Of(f)->inner());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Of(f)->inner()->pMethods->xShmUnmap(Of(f)->inner(), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Of(f)->inner()->pMethods->xFetch(Of(f)->inner(), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
    return Of(f)->inner()->pMethods->xUnfetch(Of(f)->inner(), offset, page);
}

// The entries go by position and must keep the order of sqlite3_io_methods. Version 3 promises
// SQLite the shared-memory calls and Fetch and Unfetch, so the real file must offer them as well.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* ours = Of(file);
    // SQLite calls xClose after a failed open if this is set, so it must be null before the early
    // return below.
    ours->base.pMethods = nullptr;
    // Only a main database opened for writing counts; journals, logs and read-only opens pass.
    if ((flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE) && Fails(StorageOp::Open)) {
        if (armed.fault != StorageFault::ReadOnly) return Code(armed.fault);
        // A read-only fault lets the open go ahead without the right to write. The create flag has
        // to go too, as SQLite allows it only together with read-write.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = real->xOpen(real, name, ours->inner(), flags, outFlags);
    // Follows the real file's table and not the return code: if a failed open left one set, SQLite
    // will close the file, and the close must reach the real one.
    if (ours->inner()->pMethods) ours->base.pMethods = &kMethods;
    return rc;
}

// The calls from here on get the real VFS as their first argument in place of the shim, since its
// functions may look at their own record.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    real->xDlError(real, size, out);
}
// Returns a pointer to a function without arguments, the form SQLite asks of xDlSym.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) {
    real->xDlClose(real, handle);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}

// SQLite keeps the pointer it is given at registration, so this has to live as long as the
// program.
sqlite3_vfs shim;
}  // namespace

void ScopedStorageFault::Install() {
    // A second run would find the shim itself as the default, and each call would then forward to
    // itself without end.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    // Each file needs room for our struct and the real state behind it. Version 2 reaches up to
    // CurrentTimeInt64; the three nulls at the end belong to version 3.
    shim = sqlite3_vfs{2,
                       static_cast<int>(sizeof(File)) + real->szOsFile,
                       real->mxPathname,
                       nullptr,
                       "sideslip-faults",
                       nullptr,
                       Open,
                       Delete,
                       Access,
                       FullPathname,
                       DlOpen,
                       DlError,
                       DlSym,
                       DlClose,
                       Randomness,
                       Sleep,
                       CurrentTime,
                       GetLastError,
                       CurrentTimeInt64,
                       nullptr,
                       nullptr,
                       nullptr};
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&shim, 1);
}

ScopedStorageFault::ScopedStorageFault(StorageFault fault, StorageOp op, int nth, int count) {
    Install();
    // nth counts from 1: an nth of 3 lets two operations pass and fails the third. The count of
    // failures starts again from zero.
    armed = Armed{true, fault, op, nth - 1, count, 0};
}

// Only disarms the fault; the layer stays registered and goes on forwarding.
ScopedStorageFault::~ScopedStorageFault() {
    Clear();
}

// The other fields are kept, so failures() can still be read afterwards.
void ScopedStorageFault::Clear() {
    armed.on = false;
}

// Reads the shared record, so it gives the failures since the last fault was armed, by whichever
// object.
int ScopedStorageFault::failures() const {
    return armed.failed;
}

const char* ToString(StorageFault fault) {
    switch (fault) {
        case StorageFault::Full:
            return "Full";
        case StorageFault::IoError:
            return "IoError";
        case StorageFault::ReadOnly:
            return "ReadOnly";
        case StorageFault::CantOpen:
            return "CantOpen";
    }
    return "?";
}
