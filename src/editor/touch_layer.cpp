/*
 * Sends a press on one layer to the first added button whose clip is found, shown and under the
 * finger; the handler shares the list, so later additions count.
 */
#include "editor/touch_layer.h"

namespace dollvane::editor {

TouchLayer::TouchLayer(display::Clip& owner, std::string_view layer) {
  owner[layer].onPress([&owner, buttons = buttons_] {
    for (const Button& button : *buttons) {
      const display::Clip* clip = owner.find(button.path);
      if (clip && clip->shown() && clip->underFinger()) return button.act();
    }
  });
}

void TouchLayer::add(std::string button, display::Clip::Handler act) {
  buttons_->push_back({std::move(button), std::move(act)});
}

}  // namespace dollvane::editor
