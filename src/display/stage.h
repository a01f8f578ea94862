#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "display/clip.h"
#include "display/frame_scripts.h"
#include "display/handlers.h"
#include "platform/events.h"
#include "platform/screen.h"

namespace dollvane::display {

class ArtLibrary;

inline constexpr double kDesignWidth = 500;
inline constexpr double kDesignHeight = 950;

/// The display tree and all that drives it: the frame tick, the finger and the keyboard.
class Stage {
 public:
  /// The root is empty until `open`. The library must outlive the stage.
  explicit Stage(ArtLibrary& art);
  ~Stage();
  Stage(const Stage&) = delete;

  ArtLibrary& art() const { return art_; }
  /// Add the scripts before the clips that need them appear.
  FrameScripts& scripts() { return scripts_; }

  /// Makes a symbol such as "game.svg#game" the root, and runs its first frame.
  void open(const std::string& reference);
  Clip& root() const { return *root_; }
  /// `stage["custx.ui"]` is that clip of the root.
  Clip& operator[](std::string_view path) const { return root()[path]; }
  Clip* find(std::string_view path) const { return root().find(path); }
  /// What the rules expect to show soon, such as the cards of the page that a tap is likely to open. It is never
  /// shown, ticked or touched: the painters paint its looks ahead, so that the frame which shows them does not have to.
  ///
  /// Each child is a part that is expected to show as it is, with the same matrix, tint and opacity all the way from
  /// the design space as it will have under the root: a child here stands for a clip anywhere under the root, and
  /// carries the matrices of the clips around that one in its own. Only what looks exactly the same when it shows is
  /// taken from what was painted ahead, so a part that differs by the time it shows costs memory and nothing else.
  /// The rules fill it from `idles`, and keep it small and cheap to build. The painters paint it after a frame is
  /// painted, with what is left of the frame's time and within their memory bound, and go on in the next frame where
  /// they stopped; what is removed from here they forget when they next paint ahead.
  Clip& ahead() const { return *ahead_; }
  /// For a rule that places copies named `name`1, `name`2... under `ahead()`, each keeping what it shows: whether they
  /// already show `wanted`. Where they do not, they are taken away, to be placed again if anything is wanted.
  template <class Shows>
  bool aheadShows(const std::string& name, int most, const std::optional<Shows>& wanted) const {
    Clip* first = ahead_->find(name + "1");
    if (first && wanted && first->kept<Shows>() == *wanted) return true;
    for (int n = 1; n <= most; ++n) {
      if (Clip* placed = ahead_->find(name + std::to_string(n))) placed->remove();
    }
    return false;
  }

  /// Centres the design space on a screen of this size, as large as leaves `width` design units in sight.
  void fitTo(platform::PixelSize screen, double width = kDesignWidth);
  /// Shows any other part of the plane, as the contact sheets do.
  void setView(platform::PixelSize screen, const Matrix& view);
  platform::PixelSize screenSize() const { return screen_; }
  /// From design coordinates to the screen's pixels.
  const Matrix& view() const { return view_; }
  /// What the screen shows, in design coordinates.
  Box visibleArea() const { return view_.inverse() * Box{0, 0, 1.0 * screen_.width, 1.0 * screen_.height}; }

  /// One frame: playing clips move on, then the clips' tick handlers run, then `ticks`.
  void tick();
  void dispatch(const platform::Event& event);

  /// Where the finger is, or last was, in design coordinates.
  Point touchPoint() const { return touchPoint_; }
  bool pressed() const { return pressed_; }

  /// Gives the keyboard to an input, or with null to none. A touch on an input does the same.
  void setFocus(Clip* input);
  /// Null as well while that input is hidden, and once it is removed.
  Clip* focus() const;

  /// These hear everything, wherever it happens, after the clips have.
  Handlers<> ticks;
  Handlers<> presses;
  Handlers<> moves;
  Handlers<> releases;
  Handlers<platform::Key> keys;
  Handlers<platform::Lifecycle> lifecycle;
  /// These run with what is left of a frame's time once it is painted, before the painters paint ahead: each places
  /// under `ahead()` what it expects to show soon, or takes away what it no longer expects.
  Handlers<> idles;
  /// Runs `idles` after a frame is painted, if at least half of a frame of `length` is left before `deadline`: placing
  /// what is expected next is rules, which no deadline stops once they run.
  void idle(std::chrono::steady_clock::time_point deadline, std::chrono::steady_clock::duration length) {
    if (deadline - std::chrono::steady_clock::now() >= length / 2) idles.run();
  }

 private:
  friend class Clip;

  void keepTicking(Clip& clip);
  void receive(const platform::Touch& touch);
  void receive(const platform::KeyPress& press);
  void receive(const platform::TextTyped& typed);
  void receive(const platform::TextComposing& composing);
  void receive(platform::Lifecycle change) { lifecycle.run(change); }
  void raise(Clip* target, Clip::Handler Clip::OwnHandlers::*kind);

  ArtLibrary& art_;
  FrameScripts scripts_;
  std::shared_ptr<Clip> root_;
  std::shared_ptr<Clip> ahead_;
  /// Removed clips wait here until the next event or frame, when no handler can still be using them.
  std::vector<std::shared_ptr<Clip>> retired_;
  std::vector<std::weak_ptr<Clip>> ticking_;
  std::vector<std::shared_ptr<Clip>> due_;
  std::uint64_t tickCount_ = 0;
  std::weak_ptr<Clip> focus_;
  platform::PixelSize screen_;
  Matrix view_;
  Point touchPoint_;
  bool pressed_ = false;
};

}  // namespace dollvane::display
