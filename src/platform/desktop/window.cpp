/*
 * Opens the window in one of two modes: drawn on with OpenGL ES and shown by `swap`, or fed
 * finished pixels that `present` copies to SDL's window surface. The constructor starts SDL's
 * video, tries OpenGL where it is demanded or a graphics processor may exist, and otherwise
 * settles for pixels. From then on `gl_` tells which mode holds and how `size` measures, and
 * `density` builds on `size`. In pixel mode, `invalid_` makes the next `present` copy the whole
 * picture instead of the changed parts.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace dollvane::platform {
namespace {

constexpr char kTitle[] = "Dollvane";
constexpr double kUprightShape = 500.0 / 950;
constexpr double kShareOfDesktop = 0.9;
constexpr int kSmallestSide = 200;

// The hints come before SDL_InitSubSystem because SDL reads several of them only while video
// starts. The acceleration hint waits until the driver is known, but still precedes the first
// window surface.
void startVideo() {
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // A release outside the window still arrives.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Otherwise SDL asks the X11 window manager to suspend compositing for the window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // An "offscreen" driver is refused below only if nobody asked for it; one chosen through SDL's
  // own hint is accepted.
  const std::string driver = started ? SDL_GetCurrentVideoDriver() : "";
  // Without a display SDL falls back on a driver that shows nothing.
  if (!started || (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
  }
  // X11 takes finished pixels directly, several times faster than by way of OpenGL.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// Lying down, the window has the desktop's own shape, since that is what the game picks its layout from.
PixelSize fittedSize(int display, Orientation orientation) {
  // These values stand in if SDL cannot tell the usable bounds.
  SDL_Rect room{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(display, &room);
  const double desktopShape = std::clamp(static_cast<double>(room.w) / room.h, 4.0 / 3, 16.0 / 9);
  const double shape = orientation == Orientation::Portrait ? kUprightShape : desktopShape;
  // The height is limited by the room's height or by its width, whichever is tighter. In a room of
  // 1920 by 1080 the window gets about 1728 by 972 lying down and 511 by 972 upright.
  const double height = kShareOfDesktop * std::min<double>(room.h, room.w / shape);
  return {static_cast<int>(height * shape), static_cast<int>(height)};
}

// SDL answers with a negative number on failure, which becomes the first display.
int displayOf(SDL_Window* window) { return std::max(0, SDL_GetWindowDisplayIndex(window)); }

class WindowGl final : public GlContext {
 public:
  WindowGl(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) { readRenderer(); }
  ~WindowGl() override { SDL_GL_DeleteContext(context_); }
  void makeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

/// Without a device of a graphics processor, whatever OpenGL there is renders on the CPU, and is not worth loading.
bool mayHaveGraphicsProcessor() {
  return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0 || access("/dev/kgsl-3d0", F_OK) == 0 ||
         access("/dev/mali0", F_OK) == 0;
}

std::unique_ptr<GlContext> glOf(SDL_Window* window) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return nullptr;
  return std::make_unique<WindowGl>(window, context);
}

/// An SDL view of the same pixels, which SDL only reads.
auto surfaceOver(PixelView view, Uint32 format) {
  // The surface borrows the pixels without copying them, so the view must outlive it. The row
  // length of `width * 4` bytes requires rows without padding.
  const auto [width, height] = view.size;
  return std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(view.pixels), width, height, 32, width * 4, format),
      SDL_FreeSurface);
}

}  // namespace

Window::Window(Presenting presenting) {
  startVideo();
  const auto [width, height] = fittedSize(0, orientation_);
  const auto open = [&, width = width, height = height](Uint32 flags) {
    return SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
  };
  // `gl` insists on OpenGL and throws without it. `best` tries it only if a device is present, and
  // keeps it only if the context reports a hardware renderer.
  if (presenting == Presenting::gl || (presenting == Presenting::best && mayHaveGraphicsProcessor())) {
    window_ = open(SDL_WINDOW_OPENGL);
    gl_ = window_ ? glOf(window_) : nullptr;
    if (gl_ && (presenting == Presenting::gl || gl_->hardware())) {
      // SDL turns text input on by itself when video starts on a desktop. It stays off until
      // `setKeyboardWanted` asks for it.
      SDL_StopTextInput();
      return;
    }
    // A renderer on the CPU is slower at composing than the painter, and a window that has been drawn on with OpenGL
    // cannot take pixels any more.
    const std::string why = SDL_GetError();
    // The context goes before the window it was made for. The error text was copied first, since
    // these calls may replace it.
    gl_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (presenting == Presenting::gl) {
      // A constructor that throws never reaches its destructor, so video is shut down here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("The window cannot draw with OpenGL ES: " + why);
    }
  }
  window_ = open(0);
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
  }
  SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
  SDL_StopTextInput();
}

Window::~Window() {
  // The context refers to the window and the window needs the video subsystem, so they go in this
  // order.
  gl_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The size of the display that the window is on, or of the window itself if SDL cannot tell.
PixelSize Window::deviceSize() const {
  SDL_Rect bounds;
  return SDL_GetDisplayBounds(displayOf(window_), &bounds) == 0 ? PixelSize{bounds.w, bounds.h} : size();
}

PixelSize Window::size() const {
  if (gl_) {
    PixelSize drawable{1, 1};
    SDL_GL_GetDrawableSize(window_, &drawable.width, &drawable.height);
    return drawable;
  }
  // Fetched anew each time, because SDL replaces the surface when the window is resized and an
  // older pointer would dangle.
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  return surface ? PixelSize{surface->w, surface->h} : PixelSize{1, 1};
}

// Pixels per window unit: a drawable 3000 pixels wide in a window of 1500 units gives 2. Input
// multiplies mouse positions by it.
double Window::density() const {
  int width = 1;
  SDL_GetWindowSize(window_, &width, nullptr);
  return static_cast<double>(size().width) / width;
}

void Window::setOrientation(Orientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  const int display = displayOf(window_);
  const auto [width, height] = fittedSize(display, orientation);
  // The macro packs the display's index into the coordinate, so the window is centred on the
  // display it is already on rather than on the first.
  const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  // A maximised or minimised window is restored first, as it would not take on the new size
  // otherwise.
  SDL_RestoreWindow(window_);
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, centred, centred);
  invalidate();
}

void Window::setKeyboardWanted(bool wanted) {
  // Compares with SDL's own state, so repeating the same wish does not restart or stop text input
  // again.
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::present(PixelView picture, std::span<const PixelRect> changed) {
  // Declared outside the branch because `changed` may point to it until the end of the method.
  const PixelRect whole{0, 0, picture.size.width, picture.size.height};
  if (invalid_) changed = {&whole, 1};
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  // Without a surface `invalid_` keeps its value, so a full copy that was due is still due at the
  // next call.
  if (changed.empty() || !target) return;

  const auto source = surfaceOver(picture, SDL_PIXELFORMAT_XRGB8888);
  std::vector<SDL_Rect> copied;
  for (const auto& [x, y, width, height] : changed) {
    const SDL_Rect from{x, y, width, height};
    SDL_Rect to = from;
    // The blit clips `to` to the surface. In a window 780 pixels wide, a rectangle at x 760 with a
    // width of 40 comes back 20 wide. Rectangles that fall wholly outside are left out of the
    // update.
    if (SDL_BlitSurface(source.get(), &from, target, &to) == 0 && !SDL_RectEmpty(&to)) copied.push_back(to);
  }
  // A failed update leaves the window in doubt, so the next call copies everything.
  invalid_ = SDL_UpdateWindowSurfaceRects(window_, copied.data(), static_cast<int>(copied.size())) != 0;
}

// Unlike the picture, the icon is read with its alpha, so it can have transparent parts. The
// temporary surface lasts until the call ends, and SDL keeps a copy of its own.
void Window::setIcon(PixelView icon) { SDL_SetWindowIcon(window_, surfaceOver(icon, SDL_PIXELFORMAT_ARGB8888).get()); }

// The text always goes to the error stream. A message box is added only if that stream is not a
// terminal and a desktop session is running, where the player would probably not see it. SDL
// allows this box even before video has started.
void showFatalError(const std::string& text) {
  std::fprintf(stderr, "dollvane: %s\n", text.c_str());
  if (!isatty(STDERR_FILENO) && SDL_getenv("XDG_CURRENT_DESKTOP")) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), nullptr);
  }
}

}  // namespace dollvane::platform
