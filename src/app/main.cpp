/*
 * Builds the platform, the web service and the game in that order, so that they are destroyed in
 * reverse and the game never outlives the platform it refers to. An exception that reaches this
 * level is shown to the player and becomes exit code 1.
 */
#include <exception>

#include "app/game.h"
#include "app/main_loop.h"
#include "app/own_service.h"
#include "app/window_icon.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/folders.h"

int main() {
  using namespace dollvane;
  try {
    const Settings settings = builtSettings();
    platform::DesktopPlatform desktop(settings.composeOnGpu ? platform::Presenting::best
                                                            : platform::Presenting::pixels);
    const app::OwnService service(settings, platform::dataFolder(), desktop);
    app::Game game(desktop, service.settings());
    app::setWindowIcon(desktop.screen(), game.stage().art());
    app::runMainLoop(game, desktop);
    return 0;
  } catch (const std::exception& error) {
    platform::showFatalError(error.what());
    return 1;
  }
}
