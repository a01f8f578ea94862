#include <gmock/gmock.h>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <csignal>
#include <deque>
#include <optional>

#include "app/game.h"
#include "app/main_loop.h"
#include "platform/desktop/desktop_platform.h"
#include "support/board.h"
#include "support/virtual_display.h"

namespace dollvane::app {
namespace {

using tests::VirtualDisplay;

/// Allocations on this thread while it lives are not counted as leaks.
struct IgnoringLeaks {
#ifdef __SANITIZE_ADDRESS__
  IgnoringLeaks() { __lsan_disable(); }
  ~IgnoringLeaks() { __lsan_enable(); }
#endif
};

struct Step {
  const char* what;
  std::function<void()> act;
  std::function<bool()> done;
};

/// Runs the real main loop, taking each step once the one before has had its effect, and then closes the window.
void playThrough(Game& game, platform::DesktopPlatform& desktop, std::deque<Step> steps) {
  constexpr int kPatience = 900;
  int frames = 0;
  game.stage().ticks.add("steps", [&] {
    if (steps.empty()) return;
    if (frames++ == 0) steps.front().act();
    if (steps.front().done()) {
      steps.pop_front();
      frames = 0;
    } else if (frames == kPatience) {
      ADD_FAILURE() << "this never happened: " << steps.front().what;
      steps.clear();
    }
    if (steps.empty()) raise(SIGTERM);
  });
  runMainLoop(game, desktop);
}

TEST(Window, ShowsTheArtAndAnswersARealMouseAndKeyboard) {
  const VirtualDisplay x11;
  const platform::TemporaryFolder data;
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::DesktopPlatform desktop;
  Game game(desktop);
  display::Stage& stage = game.stage();

  display::Clip& board = tests::addBoard(stage);
  // The game runs on beneath the board, and would otherwise cover it with its next scene and its touch ripple.
  const auto keepInFront = [&] { board.bringToFront(); };
  stage.ticks.add("board", keepInFront);
  board["redbt"].onPress([&] { board["redbt"].setTint(0x00FF00); });
  const auto middleIs = [&](std::uint32_t colour) {
    return [&x11, colour] { return x11.pixel(VirtualDisplay::kWidth / 2, VirtualDisplay::kHeight / 2) == colour; };
  };
  const auto xdotool = [&](const char* arguments) { return [&x11, arguments] { x11.xdotool(arguments); }; };
  const auto inputHas = [&](const char* text) { return [&board, text] { return board["input"].text() == text; }; };

  playThrough(game, desktop,
              {
                  {"the picture shows", [] {}, middleIs(0xFF0000)},
                  {"a press changes it", xdotool("mousemove 640 400 mousedown 1"), middleIs(0x00FF00)},
                  {"a release outside arrives", xdotool("mousemove 5 400 mouseup 1 mousemove 640 400"),
                   [&] { return !stage.pressed(); }},
                  {"the input takes the keyboard", [&] { stage.setFocus(&board["input"]); }, [] { return true; }},
                  {"typing", xdotool("key h i x BackSpace"), inputHas("hi")},
                  {"copying", [&] { desktop.copyToClipboard("人形"); }, [] { return true; }},
                  {"pasting", xdotool("key ctrl+v"), inputHas("hi人形")},
                  {"the window turns", [&] { desktop.screen().setOrientation(platform::Orientation::Landscape); },
                   [&] { return x11.pixel(100, 400) == 0xFFFFFF && middleIs(0x00FF00)(); }},
              });
}

TEST(Window, ShowsFramesComposedWithOpenGl) {
  // Under the virtual display the renderer is on the CPU, where the game itself would show pixels; so it is asked for.
  // Its driver keeps what it sets up for a display for the life of the process, and unloads with it, so leaks are not
  // counted here; those of the compositor are, in its tests without a display.
  [[maybe_unused]] const IgnoringLeaks ignoring;
  const VirtualDisplay x11;
  const platform::TemporaryFolder data;
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::optional<platform::DesktopPlatform> desktop;
  try {
    desktop.emplace(platform::Presenting::gl);
  } catch (const std::runtime_error& error) {
    GTEST_SKIP() << error.what();
  }
  ASSERT_TRUE(desktop->screen().gl());
  Game game(*desktop);
  display::Clip& board = tests::addBoard(game.stage());
  game.stage().ticks.add("board", [&] { board.bringToFront(); });
  board["redbt"].onPress([&] { board["redbt"].setTint(0x00FF00); });
  const auto at = [&](int x, int y, std::uint32_t colour) {
    return [&x11, x, y, colour] { return x11.pixel(x, y) == colour; };
  };
  playThrough(game, *desktop,
              {
                  {"the picture shows", [] {}, at(640, 400, 0xFF0000)},
                  {"the right way up", [] {}, at(700, 150, 0x000000)},
                  {"a press changes it", [&] { x11.xdotool("mousemove 640 400 mousedown 1 mouseup 1"); },
                   at(640, 400, 0x00FF00)},
                  {"the window turns", [&] { desktop->screen().setOrientation(platform::Orientation::Landscape); },
                   [&] { return x11.pixel(100, 400) == 0xFFFFFF && x11.pixel(640, 400) == 0x00FF00; }},
              });
}

TEST(Window, WithoutADisplayTheErrorSaysSo) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(variable);
  if (access("/dev/dri", F_OK) == 0) setenv("SDL_VIDEODRIVER", "x11", 1);  // Or SDL might take over the console.
  EXPECT_THAT([] { platform::Window(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace dollvane::app
