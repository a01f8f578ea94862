#pragma once

#include <vector>

#include "display/painter/snapshot.h"

namespace dollvane::display {

/// The screen is painted, and bitmaps are kept, in bands of rows: one thread has one band at a time. With threads to
/// share them, bands are this many rows.
inline constexpr int kBandHeight = 64;
/// On one thread, bands are taller, since a shape is made into coverage once for each band that it crosses; but not the
/// whole screen, whose damage would be one box around all that changed, and whose layers would each take a screen of
/// memory.
inline constexpr int kOneThreadsBand = 512;

/// The part of each band that has to be painted again.
class Damage {
 public:
  Damage(const Box& screen, int bandHeight);

  void add(const Box& box);
  /// Adds whatever differs between two snapshots of the same clip.
  void addChanges(const Node& before, const Node& after);

  const Box& screen() const { return screen_; }
  const std::vector<Box>& bands() const { return bands_; }
  int bandHeight() const { return bandHeight_; }
  /// The whole of a band, damaged or not.
  Box band(std::size_t index) const;
  bool touches(const Box& box) const;

 private:
  Box screen_;
  int bandHeight_;
  std::vector<Box> bands_;
};

}  // namespace dollvane::display
