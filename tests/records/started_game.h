#pragma once

#include <gtest/gtest.h>

#include "display/art_library.h"
#include "display/stage.h"
#include "platform/headless/headless_platform.h"
#include "records/save_store.h"
#include "records/seeding.h"
#include "state/game_state.h"

namespace dollvane::records {

/// A start of its own, up to the title, on the store in `folder`, for as long as it lives; `Leaving::saved` saves on
/// leaving, as the game does when it is closed.
struct StartOn {
  enum class Leaving { asIs, saved };

  StartOn(const std::string& folder, display::Stage& stage, Leaving leaving = Leaving::asIs)
      : device({.store = folder}), game(device, stage), leaving(leaving) {
    resetFields(game);
    loadall(game);
    loadfirst(game);
  }
  ~StartOn() {
    if (leaving == Leaving::saved) saveBeforeLeaving(game);
  }
  StartOn(const StartOn&) = delete;
  StartOn& operator=(const StartOn&) = delete;

  platform::HeadlessPlatform device;
  GameState game;
  Leaving leaving;
};

/// The fields as they are at the title of a first run, on a real store.
class StartedGame : public testing::Test {
 protected:
  StartedGame() { start(); }

  /// As after a crash: what was not forced onto the device is lost.
  void restart() {
    device.restart();
    start();
  }

  std::string stored(const std::string& key) { return device.store().get(key).value_or("(absent)"); }

  platform::HeadlessPlatform device;
  display::ArtLibrary art{platform::artFolder()};
  display::Stage stage{art};
  GameState game{device, stage};

 private:
  void start() {
    resetFields(game);
    loadall(game);
    loadfirst(game);
    loadsecond(game);
  }
};

}  // namespace dollvane::records
