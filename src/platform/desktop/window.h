#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/gl_context.h"
#include "platform/screen.h"

struct SDL_Window;

namespace dollvane::platform {

/// Somebody else's pixels, row after row, each as 0xAARRGGBB.
struct PixelView {
  const std::uint32_t* pixels;
  PixelSize size;
};

/// How a window shows the frames.
enum class Presenting {
  best,    ///< Composed with OpenGL ES where a graphics processor renders it, and otherwise as the CPU's pixels.
  pixels,  ///< As the CPU's pixels.
  gl,      ///< Composed with OpenGL ES, whatever renders it.
};

/// The game's window. It opens upright, fits the desktop and can be resized.
class Window final : public Screen {
 public:
  /// Throws a std::runtime_error meant for the player if there is no display, or if `Presenting::gl` is asked for and
  /// cannot be had.
  explicit Window(Presenting presenting = Presenting::best);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  PixelSize deviceSize() const override;
  PixelSize size() const override;
  void setOrientation(Orientation orientation) override;
  void setKeyboardWanted(bool wanted) override;

  /// The context to compose the frames with, current on the thread that opened the window; null if the window shows
  /// the CPU's pixels.
  GlContext* gl() const { return gl_.get(); }
  /// Shows what was drawn onto the window's framebuffer with `gl()`.
  void swap();
  /// Shows the parts of `picture` that have `changed`, or all of it after `invalidate`; only without `gl()`.
  void present(PixelView picture, std::span<const PixelRect> changed);
  void invalidate() { invalid_ = true; }
  void setIcon(PixelView icon);
  /// Pixels to one of the units in which the mouse is measured; more than 1 on some dense screens.
  double density() const;

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<GlContext> gl_;
  Orientation orientation_ = Orientation::Portrait;
  bool invalid_ = true;
};

/// Tells the player why the game cannot go on: on the terminal, and in a box if it was started from a desktop's menu.
void showFatalError(const std::string& text);

}  // namespace dollvane::platform
