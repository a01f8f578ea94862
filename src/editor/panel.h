#pragma once

#include "display/stage.h"
#include "editor/editor.h"

namespace dollvane::editor {

// What the pages share.

inline display::Clip& panel(GameState& game) { return game.stage["custx"]; }

/// For a page whose row in the table has no title of its own.
void setTitle(GameState& game, std::string_view title);
/// "7/30"
std::string outOf(int value, int most);
/// "35%" for seven twentieths.
std::string percentOf(int twentieths);

/// What a button does whose feature is still to come.
void notAvailableYet(GameState& game);

/// Chooses which of the two costly passes the character's next redraws run.
void setPasses(GameState& game, Flag docolor, Flag doskew);
/// Draws the page, then the character.
void redraw(GameState& game);

/// Stores the character, and on the pose page its pose, as closing the panel does.
void storeEdits(GameState& game);

// The sub-pages. The adjust and colour pages return to `oldcustpage`.

void openPicker(GameState& game, PartId part);
void openAdjust(GameState& game, PartId part);
void openColours(GameState& game, int colourSlot);

}  // namespace dollvane::editor
