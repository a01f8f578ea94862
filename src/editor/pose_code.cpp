/*
 * Turns the character's pose into a text and a typed text back into a pose. The typed text waits
 * in typeposecode: checkposecount counts its separators to decide whether import is offered, and
 * importPose reads it into the working character, stores that and redraws.
 */
#include "editor/pose_code.h"

#include "editor/exchange_hint.h"
#include "editor/panel.h"
#include "platform/platform.h"
#include "records/character_record.h"
#include "records/current_character.h"
#include "shell/popup.h"
#include "shell/text_entry.h"
#include "state/text.h"

namespace dollvane::editor {
namespace {

display::Clip& popup(GameState& game) { return panel(game)["poseexport"]; }

void closePoseCode(GameState& game) { popup(game).gotoAndStop(shell::kPopupClosed); }

void copyPose(GameState& game) {
  game.platform.copyToClipboard(popup(game)["exportid.stringx"].text());
  popup(game)["copied"].gotoAndPlay("copied2");
}

void importPose(GameState& game) {
  // With the flag on, drawPosePage does not store the edits; storeEdits below does so once the
  // pose has been read.
  game.editor.updateposes = Flag::on;
  records::readPose(game.records.typeposecode, game.character);
  storeEdits(game);
  redraw(game);
  closePoseCode(game);
}

}  // namespace

void openPoseCode(GameState& game) {
  game.records.posepick = game.character.posex;
  display::Clip& window = popup(game);
  window.gotoAndStop(shell::kPopupOpen);
  // A pose typed earlier is dropped, so import stays withdrawn until checkposecount has counted a
  // new one.
  game.records.typeposecode.clear();
  offerImport(window, false);
  showHint(window["importshowx2"], ExchangeHint::canCopy);
  records::saveplayerstring(game);
  window["exportid.stringx"].setText(records::writePose(game.character));

  window["closebt"].onPress(closePoseCode, game);
  window["exportbt"].onPress(copyPose, game);
  window["importcodebt"].onPress(shell::openTextEntry, game, TextEntryPurpose::poseCode);
  window["importbt"].onPress(importPose, game);
}

void checkposecount(GameState& game) {
  // Bars stand between the fields, so a whole pose has one bar fewer than it has fields: three
  // fields would need two.
  game.shell.totalspace = getMatchCount(game.records.typeposecode, kBar);
  offerImport(popup(game), game.shell.totalspace == records::kPoseFieldCount - 1);
}

}  // namespace dollvane::editor
