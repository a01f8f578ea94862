#include "app/window_icon.h"

#include <filesystem>

#include "display/art_library.h"
#include "display/painter.h"
#include "display/stage.h"
#include "platform/desktop/window.h"

namespace dollvane::app {

void setWindowIcon(platform::Window& window, display::ArtLibrary& art) {
  if (!std::filesystem::exists(art.folder() + "/icon.svg")) return;
  // The painter's pixels are opaque, so the view leaves out the rounded corners of the icon's tile.
  constexpr int kSide = 128;
  constexpr int kMargin = 9;
  constexpr platform::PixelSize kSize{kSide - 2 * kMargin, kSide - 2 * kMargin};

  display::Stage stage(art);
  stage.open("icon.svg");
  stage.setView(kSize, display::Matrix::translation(-kMargin, -kMargin));
  window.setIcon({display::PlainPainter().paint(stage).pixels.data(), kSize});
}

}  // namespace dollvane::app
