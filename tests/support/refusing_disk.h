#pragma once

namespace dollvane::tests {

/// While it lives, SQLite's every write, sync and truncation in this process fails with `code` (SQLITE_FULL,
/// SQLITE_IOERR_WRITE, SQLITE_READONLY ...), as a device that refuses them would make it fail. Reads go on. With
/// `kForgets`, they report success and do nothing, as a device that loses what it was given would.
class RefusingDisk {
 public:
  static constexpr int kForgets = -1;

  explicit RefusingDisk(int code);
  RefusingDisk(const RefusingDisk&) = delete;
  RefusingDisk& operator=(const RefusingDisk&) = delete;
  ~RefusingDisk();
};

}  // namespace dollvane::tests
