#include "editor/undo_bar.h"

#include "editor/panel.h"
#include "records/current_character.h"

namespace dollvane::editor {
namespace {

void undobtx(GameState& game) {
  game.records.chartype = CharacterSource::undo;
  records::getplayerstring(game);
  game.records.chartype = CharacterSource::currentSlot;
  keepWholeCharacter(game);
}

void posebtx(GameState& game) {
  Flag& plain = game.render.defaultpose;
  plain = flagIf(plain == Flag::off);
  panel(game)["undox.posebt"].gotoAndStop(static_cast<int>(plain));
  // Reading the stored character instead would throw away the steps made since the page stored it last.
  keepWholeCharacter(game);
}

void setUpUndoBar(GameState& game, display::Clip& bar) {
  bar["undobt"].onPress(undobtx, game);
  bar["posebt"].onPress(posebtx, game);
}

}  // namespace

void saveundostring(GameState& game) {
  records::saveplayerstring(game);
  game.editor.undostring = records::currentSlotRecord(game);
}

void addUndoBarScripts(GameState& game) { game.stage.scripts().add("undobuton", 1, setUpUndoBar, game); }

}  // namespace dollvane::editor
