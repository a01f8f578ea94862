#pragma once

namespace dollvane::platform {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x, y, width, height;
};

enum class Orientation { Portrait, Landscape };

/// `size` with its long side upright or lying down.
constexpr PixelSize turned(PixelSize size, Orientation orientation) {
  const bool lying = size.width > size.height;
  return lying == (orientation == Orientation::Landscape) ? size : PixelSize{size.height, size.width};
}

/// How carefully edges are smoothed.
enum class Quality { Low, Medium, High };

/// The screen and the life of the app.
class Screen {
 public:
  virtual ~Screen() = default;

  /// The whole device screen, from which the game picks its landscape layout.
  virtual PixelSize deviceSize() const = 0;
  /// The pixels that the game draws on.
  virtual PixelSize size() const = 0;
  virtual void setOrientation(Orientation orientation) = 0;
  /// Asks for typed text, raising the soft keyboard or the input method, or stops asking.
  virtual void setKeyboardWanted(bool wanted) = 0;

  void setQuality(Quality quality) { quality_ = quality; }
  Quality quality() const { return quality_; }

  /// Frames a second; at 0 no frame runs.
  void setFrameRate(int rate) { frameRate_ = rate; }
  int frameRate() const { return frameRate_; }

  /// Ends the app, with exit code 0, once the current event or frame is over.
  void exit() { exiting_ = true; }
  bool exiting() const { return exiting_; }

 private:
  Quality quality_ = Quality::Medium;
  int frameRate_ = 30;
  bool exiting_ = false;
};

}  // namespace dollvane::platform
