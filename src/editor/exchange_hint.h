#pragma once

#include "display/clip.h"

namespace dollvane::editor {

/// The frames of screens/editor/code-widgets.svg#exchange-hint.
enum class ExchangeHint { canImport = 1, canExport, canCopy, nothingToImport };

inline void showHint(display::Clip& caption, ExchangeHint hint) { caption.gotoAndStop(static_cast<int>(hint)); }

/// Shows or hides the `importbt` of a page or pop-up, and has its `importshowx1` say why.
inline void offerImport(display::Clip& owner, bool possible) {
  owner["importbt"].setVisible(possible);
  showHint(owner["importshowx1"], possible ? ExchangeHint::canImport : ExchangeHint::nothingToImport);
}

}  // namespace dollvane::editor
