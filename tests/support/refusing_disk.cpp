/*
 * Wraps SQLite's default file system in one that hands calls on to it but lets a process-wide
 * switch decide what becomes of writes, truncations and syncs. The wrapper registers itself as the
 * default during static initialisation, so connections that name no file system go through it. An
 * open file pairs the handle SQLite holds with a handle of the real system. The guard object only
 * sets and clears the switch, which the file methods read at each change.
 */
#include "support/refusing_disk.h"

#include <sqlite3.h>

#include <atomic>

namespace dollvane::tests {
namespace {

std::atomic<int> refusal = SQLITE_OK;
sqlite3_vfs* real = nullptr;
sqlite3_io_methods methods{};

/// A file of the real system, whose methods sit behind ours.
struct File {
  // Must stay first: SQLite knows the file by this member's address, and realOf casts that address
  // back to File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

/// What a change to the file gives instead of making it; SQLITE_OK after making it.
template <class Change>
int changed(Change change) {
  // Tested before the error codes, or the -1 of kForgets would itself reach SQLite as a result.
  // With SQLITE_FULL the next line returns that code and `change` is not run.
  if (refusal == RefusingDisk::kForgets) return SQLITE_OK;
  return refusal != SQLITE_OK ? refusal.load() : change();
}

int close(sqlite3_file* file) {
  const int code = realOf(file)->pMethods ? realOf(file)->pMethods->xClose(realOf(file)) : SQLITE_OK;
  sqlite3_free(realOf(file));
  return code;
}

int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* ours = reinterpret_cast<File*>(file);
  // SQLite calls xClose even after a failed open if pMethods is set. It stays null until the end,
  // so a failing path frees the real handle itself and `close` does not free it again.
  ours->base.pMethods = nullptr;
  ours->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
  if (!ours->real) return SQLITE_NOMEM;
  ours->real->pMethods = nullptr;
  const int code = real->xOpen(real, name, ours->real, flags, outFlags);
  if (code != SQLITE_OK) {
    sqlite3_free(ours->real);
    return code;
  }
  static_cast<void>(vfs);
  const sqlite3_io_methods& theirs = *ours->real->pMethods;
  // The copy brings iVersion along, by which SQLite knows which of the later methods exist.
  methods = theirs;
  methods.xClose = close;
  methods.xRead = [](sqlite3_file* f, void* out, int size, sqlite3_int64 at) {
    return realOf(f)->pMethods->xRead(realOf(f), out, size, at);
  };
  methods.xWrite = [](sqlite3_file* f, const void* bytes, int size, sqlite3_int64 at) {
    return changed([&] { return realOf(f)->pMethods->xWrite(realOf(f), bytes, size, at); });
  };
  methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
    return changed([&] { return realOf(f)->pMethods->xTruncate(realOf(f), size); });
  };
  methods.xSync = [](sqlite3_file* f, int flags) {
    return changed([&] { return realOf(f)->pMethods->xSync(realOf(f), flags); });
  };
  methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
  };
  methods.xLock = [](sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); };
  methods.xUnlock = [](sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); };
  methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
  };
  methods.xFileControl = [](sqlite3_file* f, int op, void* argument) {
    return realOf(f)->pMethods->xFileControl(realOf(f), op, argument);
  };
  methods.xSectorSize = [](sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); };
  methods.xDeviceCharacteristics = [](sqlite3_file* f) {
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
  };
  methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, memory);
  };
  methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
  };
  methods.xShmBarrier = [](sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); };
  methods.xShmUnmap = [](sqlite3_file* f, int remove) { return realOf(f)->pMethods->xShmUnmap(realOf(f), remove); };
  methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int size, void** out) {
    return realOf(f)->pMethods->xFetch(realOf(f), at, size, out);
  };
  methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* bytes) {
    return realOf(f)->pMethods->xUnfetch(realOf(f), at, bytes);
  };
  ours->base.pMethods = &methods;
  return SQLITE_OK;
}

/// In place of the system's own, for every connection of the tests.
bool install() {
  real = sqlite3_vfs_find(nullptr);
  // Static, because SQLite keeps the pointer. What is not replaced below stays the real system's,
  // so deleting a journal, for example, is not refused.
  static sqlite3_vfs ours = *real;
  ours.zName = "refusing";
  // SQLite allocates this much for a handle of ours; the real handle gets a block of its own size
  // in `open`.
  ours.szOsFile = sizeof(File);
  ours.xOpen = open;
  return sqlite3_vfs_register(&ours, 1) == SQLITE_OK;
}

[[maybe_unused]] const bool installed = install();

}  // namespace

RefusingDisk::RefusingDisk(int code) { refusal = code; }
// Guards do not nest: when an inner one ends, the outer one stops refusing too.
RefusingDisk::~RefusingDisk() { refusal = SQLITE_OK; }

}  // namespace dollvane::tests
