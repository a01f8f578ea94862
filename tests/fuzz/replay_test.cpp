/*
 * Runs each kept input through the fuzz target that its folder is named after, and expects that no
 * exception comes out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "fuzz/targets.h"
#include "platform/folders.h"
#include "support/files.h"

namespace dollvane::fuzz {
namespace {

namespace fs = std::filesystem;

using FuzzInputs = testing::TestWithParam<const char*>;

TEST_P(FuzzInputs, DoNoHarm) {
  const fs::path folder = fs::path(platform::artFolder()) / "../tests/fuzz" / GetParam();
  const Target target = kTargets.at(GetParam())();
  // The set puts the paths in order, since a directory iterator promises none; `{}` stands for the
  // end iterator.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
    EXPECT_NO_THROW(target(tests::readFile(file))) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzInputs,
                         testing::Values("character", "pose", "studio", "store", "reply", "request", "head"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace dollvane::fuzz
