#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "state/game_state.h"

/// The customizer: the panel `custx` of the home scene, in which the player edits the working character.
namespace dollvane::editor {

void install(GameState& game);

/// Moves the panel to the page that `custpage` names, or closes it, and draws that page. Every edit ends in this.
void updatecustinfo(GameState& game);
/// Sets `custpage` and draws it.
void showPage(GameState& game, CustomizerPage page);

/// Stores the working character, and keeps that record as the one snapshot that the undo button brings back.
void saveundostring(GameState& game);

/// For a working character that may have changed in any way: stores it, and draws it, the page and the slot icon. A
/// close-up is fitted again to the pose drawn, on the zoom steps the player chose.
void keepWholeCharacter(GameState& game);

/// The offline code: the current slot's stored record, with a blank for each line break.
std::string getcopystring(GameState& game);
/// Says by the export button, if the page is open, that the service turned the upload down.
void exportRefused(GameState& game);
/// Fills the rows of the export history, if the import and export page is open.
void updateexporthistory(GameState& game);

/// What one step of a held arrow does to one field.
struct Step {
  int* field;
  int by;
  /// A step past one limit starts again at the other.
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();
  /// These then take the same value, as the right sleeve follows the left.
  std::vector<int*> copies = {};
  /// A value that already lies beyond a limit starts again too, even on a step back towards that limit.
  bool wrapsEitherWay = false;
};

/// Starts the value stepper. On the next frame, and then ever faster until the finger is lifted, it makes these steps,
/// runs `afterStep`, and redraws the page and the character with the render flags as they stand. `name` goes into
/// `changex`.
void changego(GameState& game, std::string name, std::vector<Step> steps, std::function<void()> afterStep = {});

/// Runs `everyFrame` until the finger is lifted, while the hold blocker keeps all other touches away. A hold also ends
/// with its page, with its scene and when the app goes to the background.
void startHold(GameState& game, std::function<void()> everyFrame);
/// Ends the hold, if there is one, and clears the page's marker.
void endHold(GameState& game);

}  // namespace dollvane::editor
