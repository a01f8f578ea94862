#pragma once

#include "display/art_library.h"
#include "display/stage.h"
#include "platform/events.h"
#include "state/game_state.h"

namespace dollvane::app {

/// The whole game on some platform. Whoever owns it feeds it events and ticks, and paints its stage when they like.
class Game {
 public:
  /// Wires the features in and shows the first frame. The platform must outlive the game.
  explicit Game(platform::Platform& platform, Settings settings = builtSettings());

  /// Once the game has exited, or been told that it is closing, neither of these does anything.
  void handle(const platform::Event& event);
  /// Delivers the web replies that have arrived, and then runs one frame unless the frame rate is 0.
  void tick();

  GameState& state() { return state_; }
  display::Stage& stage() { return stage_; }

 private:
  /// Keeps the stage fitted to the screen, and the keyboard in step with the focused input.
  void followScreen();

  display::ArtLibrary art_;
  display::Stage stage_{art_};
  GameState state_;
};

}  // namespace dollvane::app
