#pragma once

namespace dollvane::platform {
class DesktopPlatform;
}

namespace dollvane::app {

class Game;

/// Runs the game in the window, at its frame rate, until it exits. Between frames it sleeps, waking only for input.
void runMainLoop(Game& game, platform::DesktopPlatform& desktop);

}  // namespace dollvane::app
