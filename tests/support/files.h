#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace dollvane::tests {

/// The bytes of a file; none if it is missing.
inline std::string readFile(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace dollvane::tests
