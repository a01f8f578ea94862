#pragma once

namespace dollvane::display {
class ArtLibrary;
}
namespace dollvane::platform {
class Window;
}

namespace dollvane::app {

/// Gives the window the picture in icon.svg. Without that file the game still starts.
void setWindowIcon(platform::Window& window, display::ArtLibrary& art);

}  // namespace dollvane::app
