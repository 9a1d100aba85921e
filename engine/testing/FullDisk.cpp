/*
 * Puts a layer between SQLite and its default VFS that passes calls through but refuses writes
 * while a flag is set. FullDisk registers the layer as the default, so a connection opened later
 * without naming a VFS reaches Open, which places a File ahead of the real file and hands SQLite
 * kMethods. Those functions look up the real file through File and forward to it.
 */
#include "engine/testing/FullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cassert>

namespace engine::testing {
namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
std::atomic<bool> full = false;

// Our file, followed in memory by the real one.
struct File {
  // Must come first: SQLite sees a File as a sqlite3_file, whose one member is this pointer.
  const sqlite3_io_methods* methods;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

const sqlite3_io_methods* Methods(sqlite3_file* file) {
  return Real(file)->pMethods;
}

int Write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
  // Only writing is refused; truncating and syncing still reach the real file.
  if (full) return SQLITE_FULL;
  return Methods(file)->xWrite(Real(file), data, size, offset);
}

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return Methods(f)->xClose(Real(f)); },
    [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
      return Methods(f)->xRead(Real(f), data, size, offset);
    },
    Write,
    [](sqlite3_file* f, sqlite3_int64 size) { return Methods(f)->xTruncate(Real(f), size); },
    [](sqlite3_file* f, int flags) { return Methods(f)->xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return Methods(f)->xFileSize(Real(f), size); },
    [](sqlite3_file* f, int lock) { return Methods(f)->xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return Methods(f)->xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* out) { return Methods(f)->xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Methods(f)->xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return Methods(f)->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Methods(f)->xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Methods(f)->xShmMap(Real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
      return Methods(f)->xShmLock(Real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { Methods(f)->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int remove) { return Methods(f)->xShmUnmap(Real(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 offset, int size, void** out) {
      return Methods(f)->xFetch(Real(f), offset, size, out);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
      return Methods(f)->xUnfetch(Real(f), offset, page);
    },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* ours = reinterpret_cast<File*>(file);
  // The real file's bytes begin right behind ours, 16 bytes in where pointers take 8.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  const int result = real->xOpen(real, name, ours->real, flags, outFlags);
  // SQLite closes a file whose methods are set, even when opening it failed.
  ours->methods = ours->real->pMethods ? &kMethods : nullptr;
  return result;
}

}  // namespace

FullDisk::FullDisk() {
  assert(!real && "one FullDisk at a time");
  // Looked up before the shim is registered: afterwards the default would be the shim itself, and
  // Open would call itself without end.
  real = sqlite3_vfs_find(nullptr);
  shim = *real;
  shim.zName = "quillora-full-disk";
  // SQLite allocates this much per open file, so it has to cover both halves of the layout Open
  // builds.
  shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  shim.xOpen = Open;
  sqlite3_vfs_register(&shim, 1);
}

FullDisk::~FullDisk() {
  sqlite3_vfs_unregister(&shim);
  // Clearing this lets the next FullDisk pass its assertion.
  real = nullptr;
  full = false;
}

void FullDisk::SetFull(bool value) {
  full = value;
}

}  // namespace engine::testing
