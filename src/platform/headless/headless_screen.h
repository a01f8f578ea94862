#pragma once

#include "platform/screen.h"

namespace dollvane::platform {

/// A screen that nobody sees. Like the desktop's window it keeps the size that it was given, upright in the game's eyes
/// at first, until the game asks for the other orientation; then its sides swap to suit that. So a wide one shows a
/// portrait layout with the scene on either side, as a widened window does.
class HeadlessScreen final : public Screen {
 public:
  explicit HeadlessScreen(PixelSize size) : size_(size) {}

  PixelSize deviceSize() const override { return size_; }
  PixelSize size() const override { return size_; }
  void setOrientation(Orientation orientation) override;
  void setKeyboardWanted(bool wanted) override { keyboardWanted_ = wanted; }

  bool keyboardWanted() const { return keyboardWanted_; }

 private:
  PixelSize size_;
  Orientation orientation_ = Orientation::Portrait;
  bool keyboardWanted_ = false;
};

inline void HeadlessScreen::setOrientation(Orientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  size_ = turned(size_, orientation);
}

}  // namespace dollvane::platform
