#pragma once

#include <vector>

#include "display/painter/snapshot.h"

namespace dollvane::display {

/// The screen is painted, and bitmaps are kept, in bands of this many rows: one thread has one band at a time.
inline constexpr int kBandHeight = 64;

/// The part of each band that has to be painted again.
class Damage {
 public:
  explicit Damage(const Box& screen);

  void add(const Box& box);
  /// Adds whatever differs between two snapshots of the same clip.
  void addChanges(const Node& before, const Node& after);

  const Box& screen() const { return screen_; }
  const std::vector<Box>& bands() const { return bands_; }
  /// The whole of a band, damaged or not.
  Box band(std::size_t index) const;
  bool touches(const Box& box) const;

 private:
  Box screen_;
  std::vector<Box> bands_;
};

}  // namespace dollvane::display
