/*
 * Runs the one dialog for typed texts, driven by a table with an entry for each purpose. Opening
 * sets `typingpick`, and the frame script then fills the dialog from the entry and the field's
 * present value. Saving filters the text, stores it, closes the dialog and only then runs what the
 * purpose calls for. The same limits and filter are offered without the dialog, for text that
 * comes from elsewhere.
 */
#include "shell/text_entry.h"

#include "display/stage.h"
#include "display/text_field.h"
#include "records/current_character.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/sound.h"
#include "shell/word_filter.h"
#include "state/character_fields.h"
#include "state/fields.h"
#include "state/text.h"

namespace dollvane::shell {
namespace {

using display::Clip;

// Bars stand between the fields, so a code has one fewer than it has fields: a|b|c has three
// fields and two bars.
constexpr int kBarsInCharacterCode = kCharacterFieldCount - 1;
constexpr int kWarningStart = 3;
/// The editor can make a code of 5,445 characters, and those of the cast come close to 4,000: a shorter limit would cut
/// the game's own codes, which then import nothing.
constexpr int kLongestTypedCode = 8000;

// Decides the dialog's frame, whether Enter breaks the line, and whether bars can be typed.
enum class Form { line, paragraph, code };

struct Entry {
  std::string title;
  std::string_view field;
  int maxLength;
  Form form;
  std::string whenEmpty;
};

/// In the order of TextEntryPurpose.
const Numbered<Entry, 10> kEntries = {
    {"Enter Account Name", "accname", 20, Form::line, "Player"},
    {"Enter Character Name", "namex", 20, Form::line, "Name"},
    {"Enter Creator Name", "creatorx", 20, Form::line, "Creator"},
    {"Enter Character's Birthday", "birthdayx", 8, Form::line, "1/1"},
    {"Enter Character's Age", "agex", 8, Form::line, "20"},
    {"Enter Profile", "profilex", 200, Form::paragraph, ""},
    {"Enter Import ID", "typeimportid", kExportIdLength, Form::line, ""},
    {"Enter Offline Code", "typeofflinecode", kLongestTypedCode, Form::code, ""},
    {"Enter Pronouns", "pronounsx", 20, Form::line, ""},
    {"Enter Offline Code", "typeposecode", 500, Form::code, ""},
};

// The purpose is the index into the table, so call this only while the dialog has one: closeDialog
// resets it to none.
const Entry& openEntry(const GameState& game) { return kEntries[static_cast<int>(game.shell.typingpick)]; }
Clip& input(GameState& game) { return game.stage["typenamego.ex.typetextx"]; }

void raiseKeyboard(GameState& game) { game.stage.setFocus(&input(game)); }

void limit(display::TextField& field, const Entry& entry) {
  field.maxLength = static_cast<std::size_t>(entry.maxLength);
  // A code keeps its bars, since actOn counts them to recognise a character code; other texts lose
  // them.
  field.excluded = entry.form == Form::code ? "¦\"" : "|¦\"";
  field.multiline = entry.form == Form::paragraph;
}

/// What saving stores of a text in the field.
std::optional<std::string> stored(const Entry& entry, const std::string& typed) {
  // Refusal is tested on the typed text, before masking. What masking still changes below is
  // therefore a short match that leaves fewer than three asterisks in a row.
  if (isRefused(typed)) return std::nullopt;
  return typed.empty() ? entry.whenEmpty : masked(typed);
}

void closeDialog(GameState& game) {
  game.shell.typingpick = TextEntryPurpose::none;
  game.stage.setFocus(nullptr);
  game.stage["typenamego"].gotoAndStop(kPopupClosed);
}

// Runs once the text is stored and the dialog closed. An import code with the wrong length or
// number of bars stays in its field but starts no import.
void actOn(GameState& game, TextEntryPurpose purpose, const std::string& text) {
  switch (purpose) {
    case TextEntryPurpose::accountName: return game.hooks.updatelifename(game);
    case TextEntryPurpose::importId:
      if (utf16Length(text) == kExportIdLength) game.hooks.importoc(game);
      return;
    case TextEntryPurpose::offlineCode:
      game.shell.totalspace = getMatchCount(text, kBar);
      if (game.shell.totalspace == kBarsInCharacterCode) game.hooks.importoc2(game);
      return;
    case TextEntryPurpose::poseCode:
      // The pose export panel may not be on the stage, in which case the code is stored and
      // nothing is checked.
      if (Clip* shown = game.stage.find("custx.poseexport.importid.stringx")) {
        shown->setText(text);
        game.hooks.checkposecount(game);
      }
      return;
    default: return;
  }
}

void finishtype(GameState& game) {
  playsfx(game);
  // closeDialog resets typingpick, so the purpose is copied first. The entry refers to the
  // constant table and stays valid after the reset.
  const TextEntryPurpose purpose = game.shell.typingpick;
  const Entry& entry = openEntry(game);
  const std::optional<std::string> saved = stored(entry, input(game).text());
  if (!saved) {
    game.stage["typenamego.dontswear"].gotoAndPlay(kWarningStart);
    // Nothing is stored and the purpose stays set, so the player can type again in the same
    // dialog.
    return input(game).setText("");
  }

  const std::string& text = *saved;
  findField(game, entry.field)->setText(text);
  closeDialog(game);
  actOn(game, purpose, text);

  // On the life scene the working character is the last one drawn there, which must not be stored.
  if (purpose != TextEntryPurpose::accountName) records::saveplayerstring(game);
  if (game.shell.mapx == SceneId::life) game.hooks.updatelifechars(game);
  if (atHome(game)) {
    if (game.editor.custpage != CustomizerPage::closed) game.editor.changeicon = Flag::on;
    game.hooks.updatecustinfo(game);
  }
}

void typebtx(GameState& game) {
  playsfx(game);
  raiseKeyboard(game);
}

// Goes on through typebtx so that the emptied field has the focus again.
void deletebtx(GameState& game) {
  input(game).setText("");
  typebtx(game);
}

void cancelbtx(GameState& game) {
  playsfx(game, SoundEffect::cancel);
  closeDialog(game);
}

void setUpDialog(GameState& game, Clip& dialog) {
  const Entry& entry = openEntry(game);
  const bool code = entry.form == Form::code;
  Clip& form = dialog["ex"];
  form.gotoAndStop(entry.form == Form::line ? 1 : 2);
  form["titlex"].setText(entry.title);
  form["maxlengthx"].setText(code ? "" : "Max Length: " + std::to_string(entry.maxLength));

  input(game).setText(findField(game, entry.field).value().text());
  display::TextField& field = input(game).editField();
  limit(field, entry);
  // Enter adds a line break only in a paragraph; in a line or a code it saves, just as the save
  // button does.
  field.onEnter = [&game] { input(game).field().multiline ? input(game).editField().insert("\n") : finishtype(game); };
  raiseKeyboard(game);

  form["savebt"].onPress(finishtype, game);
  form["typebt"].onPress(typebtx, game);
  form["deletebt"].onPress(deletebtx, game);
  dialog["cancelbt"].onPress(cancelbtx, game);
}

}  // namespace

void openTextEntry(GameState& game, TextEntryPurpose purpose) {
  // The purpose must be set before the frame is opened, because setUpDialog picks its entry by it.
  game.shell.typingpick = purpose;
  game.stage["typenamego"].gotoAndStop(kPopupOpen);
}

std::optional<std::string> enteredText(TextEntryPurpose purpose, std::string_view text) {
  const Entry& entry = kEntries[static_cast<int>(purpose)];
  // A field of its own, with the dialog's limits, lets insert treat the text as typing would,
  // without touching the stage or the open purpose.
  display::TextField field;
  limit(field, entry);
  field.caret = 0;
  field.insert(text);
  return stored(entry, field.text);
}

void addTextEntryScripts(GameState& game) { game.stage.scripts().add("text-entry", kPopupOpen, setUpDialog, game); }

}  // namespace dollvane::shell
