#pragma once

#include "editor/editor.h"
#include "editor/touch_layer.h"

namespace dollvane::editor {

// The arrows that start `changego`, and the steps that they make. `by` is -1 or +1.

/// Lights a frame of the open page's marker until the hold ends.
void lightMarker(GameState& game, int frame);

/// Adds the buttons `stem` + "leftbt" and "rightbt". They light the frame `marker` and the next, and call `start(by)`.
void addArrows(TouchLayer& buttons, const std::string& stem, int marker, GameState& game,
               const std::function<void(int by)>& start);

/// Starts stepping through the items of the part's family. The right twin of a left part follows.
void stepItem(GameState& game, PartId part, int by);

/// One of the offsets, scales and skews that the part has, or its rotation, within the limits of its kind.
Step placementStep(Character& character, PartId part, Attribute attribute, int by);

/// The same, and the step of the partner that follows that field, if it has one: the head goes with the body, and the
/// right eye with the left.
std::vector<Step> checksingle(Character& character, PartId part, Attribute attribute, int by);

}  // namespace dollvane::editor
