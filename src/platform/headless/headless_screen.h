#pragma once

#include "platform/screen.h"

namespace dollvane::platform {

/// A phone's screen that nobody sees: the game fills it, and turning it swaps its sides.
class HeadlessScreen final : public Screen {
 public:
  explicit HeadlessScreen(PixelSize size) : size_(size) {}

  PixelSize deviceSize() const override { return size_; }
  PixelSize size() const override { return size_; }
  void setOrientation(Orientation orientation) override { size_ = turned(size_, orientation); }
  void setKeyboardWanted(bool wanted) override { keyboardWanted_ = wanted; }

  bool keyboardWanted() const { return keyboardWanted_; }

 private:
  PixelSize size_;
  bool keyboardWanted_ = false;
};

}  // namespace dollvane::platform
