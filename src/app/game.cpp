/*
 * Turns events and ticks into calls on the stage, and ends both by refitting the stage and the
 * keyboard, since a script may just have changed the layout width or the focus.
 */
#include "app/game.h"

#include "app/wiring.h"
#include "platform/adverts.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "shell/screen.h"

namespace dollvane::app {

Game::Game(platform::Platform& platform, Settings settings)
    : art_(platform::artFolder()), state_(platform, stage_, std::move(settings)) {
  // The scripts must be registered before the stage opens, or the first frame would run without
  // them.
  wire(state_);
  stage_.open("game.svg#game");
  followScreen();
}

void Game::handle(const platform::Event& event) {
  platform::Screen& screen = state_.platform.screen();
  if (screen.exiting()) return;
  stage_.dispatch(event);
  const auto* lifecycle = std::get_if<platform::Lifecycle>(&event);
  // The stage has already been given the event, so scripts can still react to the closing before
  // the screen exits.
  if (lifecycle && *lifecycle == platform::Lifecycle::Closing) screen.exit();
  followScreen();
}

void Game::tick() {
  const platform::Screen& screen = state_.platform.screen();
  if (screen.exiting()) return;
  state_.platform.http().poll();
  if (screen.frameRate() > 0) {
    state_.platform.adverts().poll();
    stage_.tick();
  }
  followScreen();
}

void Game::followScreen() {
  platform::Screen& screen = state_.platform.screen();
  stage_.fitTo(screen.size(), shell::layoutWidth(state_));
  screen.setKeyboardWanted(stage_.focus() != nullptr);
}

}  // namespace dollvane::app
