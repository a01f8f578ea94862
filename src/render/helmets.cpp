#include "render/helmets.h"

#include <algorithm>
#include <string_view>

#include "display/art_library.h"
#include "display/clip.h"
#include "display/stage.h"
#include "display/symbol.h"
#include "render/rig_clips.h"

namespace dollvane::render {
namespace {

using display::Clip;

constexpr const char* kWindowSymbol = "doll/rig.svg#hat-window";
constexpr const char* kCoverSymbol = "doll/rig.svg#cover";
constexpr std::string_view kHats[] = {"hat1", "hat2"};
/// The hair, the ears and the pieces worn over hats in each of these containers are masked by a sibling `cover`,
/// while there is one.
constexpr std::string_view kCovered[] = {"head.head", "backhair.backhair"};

bool isClosed(const Clip& hat) {
  display::ArtLibrary& art = hat.stage().art();
  return hat.visible() && art.item(*art.symbol(kWindowSymbol).items, hat["c1"].frame()) != nullptr;
}

/// Wears the hat's window as the hat is worn.
void wearWindow(const Clip& hat, Clip& window) {
  Clip& shape = window["c6"];
  const Clip& layer = hat["c1"];
  window.setMatrix(hat.matrix());
  window.setVisible(hat.visible());
  if (shape.frame() != layer.frame()) shape.gotoAndStop(layer.frame());
  shape.setPlacing(layer.placing());
}

}  // namespace

void closeHelmets(RigClips& rig) {
  Clip& head = rig["head.head"].clip();
  const bool closed = std::any_of(std::begin(kHats), std::end(kHats), [&](auto hat) { return isClosed(head[hat]); });
  // Under open hats the hair goes unmasked, which costs nothing to paint.
  for (const std::string_view container : kCovered) {
    Clip& holder = rig[container].clip();
    Clip* cover = holder.find("cover");
    if (!closed) {
      if (cover) cover->remove();
      continue;
    }
    if (!cover) {
      cover = &holder.add(kCoverSymbol, "cover");
      cover->hide();
    }
    for (const std::string_view hat : kHats) wearWindow(head[hat], (*cover)[hat]);
  }
}

}  // namespace dollvane::render
