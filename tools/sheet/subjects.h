#pragma once

#include <limits>
#include <string>

#include "sheet/sheet.h"

namespace dollvane::sheet {

struct Options {
  int from = 1;
  int to = std::numeric_limits<int>::max();
  int scheme = 1;
  int pose = 0;
  int seed = 1;
  bool bust = false;
  bool whole = false;
  std::string model;
  std::string wear;
};

/// Fills the sheet with what `dollvane-sheet` was asked for; an unknown `what` throws.
void addSubjects(Sheet& sheet, display::ArtLibrary& art, const std::string& what, const Options& options);

}  // namespace dollvane::sheet
