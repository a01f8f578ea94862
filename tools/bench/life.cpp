#include "bench/figure.h"

namespace dollvane::bench {
namespace {

/// The life scene, after each of its eight characters has been given every part that moves and every animation.
std::string animatedLife() {
  std::string script = "newgame\n";
  for (int slot = 1; slot <= 8; ++slot) {
    script += "tap ui.slotx" + std::to_string(slot) + ".bt\ntap ui.hairbt\n";
    for (const char* part : {"ahoge", "backhair", "ponytail1", "ponytail2", "cape1", "tail1", "wing1", "wing2"}) {
      script += std::string("set ") + part + "x 1\n";
    }
    for (const char* animation : {"fhairanix", "bhairanix", "capetailanix", "wingsanix"}) {
      script += std::string("set ") + animation + " 2\n";
    }
    script += "tap custx.ui.closebt\n";
  }
  return script + "tap botbarhome.lifebt\nsettle";
}

const FrameFigures life("life8", animatedLife());

}  // namespace
}  // namespace dollvane::bench
