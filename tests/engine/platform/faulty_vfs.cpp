/*
 * Wraps SQLite's default VFS so that a test can make storage fail on demand. The constructor
 * copies the real VFS, swaps in its own Open and registers the copy as the default; Open then
 * gives each file the method table kMethods. The functions in that table either answer with an
 * error chosen from g_fault or forward to the real file. This state is global to the process, so
 * only one FaultyVfs should live at a time.
 */
#include "tests/engine/platform/faulty_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace engine::test {
namespace {

// Looked up on each call that can fail, so a change also reaches files that are already open;
// atomic, so one thread can set it while another is inside SQLite.
std::atomic<StorageFault> g_fault{StorageFault::None};
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_faulty;

// SQLite allocates szOsFile bytes and handles them as a sqlite3_file, so base must stay the first
// member for the casts to hold. The real file's structure sits right behind this one in the same
// allocation.
struct FaultyFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real; }

// What a write-side call answers under the current fault; SQLITE_OK: pass it on.
int WriteFault() {
  switch (g_fault.load()) {
    case StorageFault::DiskFull:
      return SQLITE_FULL;
    case StorageFault::IoError:
      return SQLITE_IOERR_WRITE;
    case StorageFault::ReadOnlyFolder:
      return SQLITE_READONLY;
    case StorageFault::None:
      return SQLITE_OK;
  }
  return SQLITE_OK;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
// Reads, sizes and locks are forwarded under every fault, so existing content stays readable while
// writes fail.
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
// A fault answers before the real call, so none of the bytes reach the file.
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  const int fault = WriteFault();
  return fault != SQLITE_OK ? fault : Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
// Any fault fails the call, but with the truncate error in place of the code WriteFault picked;
// Sync does the same with its own.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return WriteFault() != SQLITE_OK ? SQLITE_IOERR_TRUNCATE : Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return WriteFault() != SQLITE_OK ? SQLITE_IOERR_FSYNC : Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The shared memory of the journal cannot be set up on a full disk or in a read-only folder.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  if (g_fault.load() == StorageFault::DiskFull) return SQLITE_IOERR_SHMSIZE;
  if (g_fault.load() == StorageFault::ReadOnlyFolder) return SQLITE_CANTOPEN;
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

// Version 3 tells SQLite that the shared memory calls and the Fetch pair are present. The entries
// are positional and must keep the order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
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
                                     Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* faulty = reinterpret_cast<FaultyFile*>(file);
  // SQLite calls xClose after a failed open only if pMethods is set, so it must be null before the
  // early return below.
  faulty->base.pMethods = nullptr;
  faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
  if (g_fault.load() == StorageFault::ReadOnlyFolder && (flags & SQLITE_OPEN_READWRITE)) {
    // The folder takes no new files; files already there open for reading only.
    if (!(flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
    // For example, READWRITE | CREATE | MAIN_DB becomes READONLY | MAIN_DB.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int code = g_real->xOpen(g_real, name, faulty->real, flags, outFlags);
  // Follows the real file even when the open failed: if that one expects a close, SQLite must be
  // led to call Close here.
  if (faulty->real->pMethods) faulty->base.pMethods = &kMethods;
  return code;
}

}  // namespace

FaultyVfs::FaultyVfs() {
  g_real = sqlite3_vfs_find(nullptr);
  // The copy keeps the real VFS's other calls, such as delete and access, so those go on working
  // under every fault.
  g_faulty = *g_real;
  g_faulty.zName = "washday-faulty";
  // Room for the wrapper and, directly after it, the real file that Open places at faulty + 1.
  g_faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
  g_faulty.xOpen = Open;
  g_faulty.pNext = nullptr;
  g_fault = StorageFault::None;
  // The 1 makes this the default, so databases opened without naming a VFS go through it.
  sqlite3_vfs_register(&g_faulty, 1);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&g_faulty);
  g_fault = StorageFault::None;
}

void FaultyVfs::Fail(StorageFault fault) { g_fault = fault; }

}  // namespace engine::test
