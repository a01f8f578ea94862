// libFuzzer's entry points. It has the main function, and leaves an option that starts with two dashes to us.
#include <cstdint>
#include <iostream>
#include <span>

#include "fuzz/targets.h"

namespace {

dollvane::fuzz::Target target;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
  for (const std::string_view word : std::span(*words, *count)) {
    for (const auto& [name, make] : dollvane::fuzz::kTargets) {
      if (word == "--" + name) target = make();
    }
  }
  if (target) return 0;
  std::cerr << "usage: dollvane-fuzz --TARGET [libFuzzer's options] [FOLDER or FILE]...\nTARGET is one of:";
  for (const auto& [name, make] : dollvane::fuzz::kTargets) std::cerr << ' ' << name;
  std::cerr << '\n';
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  target({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
