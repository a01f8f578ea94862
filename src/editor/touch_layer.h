#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"

namespace dollvane::editor {

/// A page's buttons lie under one invisible layer that takes every touch. The first of them that is shown and under the
/// finger acts; one that the art does not place just then is passed over.
///
///     TouchLayer buttons(panel(game), "touchbodybt");
///     buttons.add("shadowbt", openPicker, game, PartId::shadow);
class TouchLayer {
 public:
  /// The layer and the buttons are paths from `owner`. The buttons go on working after this object is gone.
  TouchLayer(display::Clip& owner, std::string_view layer);

  void add(std::string button, display::Clip::Handler act);
  /// Calls `function(state, values...)`.
  template <class Function, class State, class... Values>
  void add(std::string button, Function function, State& state, Values... values) {
    add(std::move(button), [=, &state] { function(state, values...); });
  }

 private:
  struct Button {
    std::string path;
    display::Clip::Handler act;
  };
  std::shared_ptr<std::vector<Button>> buttons_ = std::make_shared<std::vector<Button>>();
};

}  // namespace dollvane::editor
