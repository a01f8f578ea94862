#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace dollvane::tests {

/// A real file system of `bytes`, in memory, mounted on a new folder for as long as this lives. Mounting needs the
/// right to: where it is missing, `why()` says so and nothing is mounted.
class SmallDisk {
 public:
  SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    const std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      why_ = std::string("a small disk cannot be mounted here: ") + std::strerror(errno);
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (why_.empty()) umount2(folder_.c_str(), MNT_DETACH);
  }

  const std::string& why() const { return why_; }
  const std::string& path() const { return folder_; }

  /// Writes a file until the disk is full.
  void fill() const {
    std::ofstream filler(folder_ + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  void makeRoom() const { std::filesystem::remove(folder_ + "/filler"); }

 private:
  std::string folder_;
  std::string why_;
};

}  // namespace dollvane::tests
