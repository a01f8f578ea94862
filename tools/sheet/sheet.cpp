/*
 * Arranges captioned cells on a stage and paints them into one image. add fits a copy of a symbol
 * into a new cell but leaves the cell unplaced, since the grid depends on how many there will be.
 * write therefore comes after the last add: it derives the grid, places the cells in the order
 * they were added and picks the scale.
 */
#include "sheet/sheet.h"

#include <algorithm>
#include <cmath>

#include "display/painter.h"

namespace dollvane::sheet {
namespace {

// The measures of doll/sheet.svg#cell.
constexpr double kCellWidth = 200;
constexpr double kCellHeight = 240;
constexpr double kViewHeight = 220;

constexpr double kSheetPixels = 1800;
constexpr double kLargestScale = 4;

}  // namespace

Sheet::Sheet(display::ArtLibrary& art) : stage_(art) { stage_.open("doll/sheet.svg#page"); }

display::Clip& Sheet::add(const std::string& caption, const std::string& symbol, const display::Box& frame) {
  display::Clip& cell = *cells_.emplace_back(&stage_.root().add("doll/sheet.svg#cell", "cell"));
  cell["caption"].setText(caption);
  display::Clip& subject = cell["view"].add(symbol, "subject");
  // The smaller ratio lets the frame fit both ways: 170 by 180 takes 200 / 170 = 1.18, not 220 /
  // 180 = 1.22.
  const double scale = std::min(kCellWidth / frame.width(), kViewHeight / frame.height());
  subject.setScale(scale);
  subject.setPosition(kCellWidth / 2 - frame.centre().x * scale, kViewHeight / 2 - frame.centre().y * scale);
  return subject;
}

void Sheet::write(const std::string& file) {
  const int count = static_cast<int>(cells_.size());
  // 24 cells give sqrt(38.4) = 6.2, so 7 columns and 4 rows. An empty sheet still gets one column
  // and one row, which keeps the divisions below valid.
  const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.6))), 1, std::max(count, 1));
  const int rows = std::max(1, (count + columns - 1) / columns);
  for (int i = 0; i < count; ++i) cells_[i]->setPosition(i % columns * kCellWidth, i / columns * kCellHeight);

  // Three columns are painted at 3, one or two at the limit of 4. Beyond nine the scale stays 1
  // and the image grows wider than 1800.
  const double scale = std::clamp(kSheetPixels / (columns * kCellWidth), 1.0, kLargestScale);
  stage_.setView({static_cast<int>(columns * kCellWidth * scale), static_cast<int>(rows * kCellHeight * scale)},
                 display::Matrix::scaling(scale, scale));
  display::Painter painter;
  painter.paint(stage_, platform::Quality::High);
  painter.image().writePng(file);
}

}  // namespace dollvane::sheet
