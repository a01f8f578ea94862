// The import and export page. The requests and the history itself belong to the community feature.
#include "community/community.h"
#include "display/utf8.h"
#include "editor/exchange_hint.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "platform/platform.h"
#include "records/character_record.h"
#include "records/current_character.h"
#include "shell/cooldown.h"
#include "shell/text_entry.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::editor {
namespace {

using display::Clip;

// Rows count from 1 to this number, as the clips and entryIn do.
constexpr int kRowCount = 7;
// Whole pages only: the division drops a remainder, so a history length that is not a multiple of
// seven would leave its last entries on no page.
constexpr int kHistoryPageCount = kExportHistoryLength / kRowCount;

// The values are frame numbers of the notice's "copyx" clip, so the order here has to match the
// frames.
enum class Message { copied = 1, pleaseWait, notUploaded };

// Restarts the notice from its "copied3" label, which is a frame here whichever clip is passed,
// then picks the wording by frame number.
void flash(GameState& game, std::string_view notice, Message message) {
  Clip& clip = panel(game)[notice];
  clip.gotoAndPlay("copied3");
  clip["copyx"].gotoAndStop(static_cast<int>(message));
}

void copy(GameState& game, const std::string& text, std::string_view notice) {
  game.platform.copyToClipboard(text);
  flash(game, notice, Message::copied);
}

// One button with two uses: once an export id exists a press copies it, with no cooldown check,
// and until then a press asks for one.
void exportbtx(GameState& game) {
  if (!game.community.getexportid.empty()) return copy(game, game.community.getexportid, "copied2");
  if (shell::coolingDown(game)) return flash(game, "copied2", Message::pleaseWait);
  community::exportoc(game);
}

void importbtx(GameState& game) {
  if (shell::coolingDown(game)) return flash(game, "copied1", Message::pleaseWait);
  community::importoc(game);
}

void importbt2x(GameState& game) {
  if (shell::coolingDown(game)) return flash(game, "copied1", Message::pleaseWait);
  shell::openTextEntry(game, TextEntryPurpose::importId);
}

// Copies the text that drawExchangePage last put on show, so the clipboard matches what the player
// sees.
void offexportbtx(GameState& game) { copy(game, game.editor.newText, "copied3"); }

// Rows and pages both count from 1: row 3 of page 2 is entry 3 + 7 * 1 = 10.
int entryIn(const GameState& game, int row) { return row + kRowCount * (game.editor.historypage - 1); }

// Loads a past export into the character being edited. keepWholeCharacter then stores it and
// redraws page and doll, so the pick replaces the current character at once.
void pickhistorygo(GameState& game, int row) {
  const std::string& record = game.community.exportstring[entryIn(game, row)];
  if (record.empty()) return;
  game.community.importedcode = record;
  records::readCharacter(record, game.character);
  keepWholeCharacter(game);
}

void turnHistory(GameState& game, int by) {
  game.editor.historypage = stepped(game.editor.historypage, by, 1, kHistoryPageCount);
  updateexporthistory(game);
}

}  // namespace

// Does nothing while another page is open, because the notice is looked up in the panel as it
// stands now.
void exportRefused(GameState& game) {
  if (game.editor.custpage == CustomizerPage::importExport) flash(game, "copied2", Message::notUploaded);
}

std::string getcopystring(GameState& game) {
  // A record stored before texts were held to UTF-8 can still be sent and pasted.
  std::string code = display::validUtf8(records::currentSlotRecord(game));
  // The pair has to go first: "a\r\nb" becomes "a b", while replacing "\r" and "\n" singly would
  // leave two spaces.
  for (const char* lineBreak : {"\r\n", "\r", "\n"}) code = replaceAll(code, lineBreak, " ");
  return code;
}

// Callers need not know which page is open, since the rows are touched only while this one is.
void updateexporthistory(GameState& game) {
  if (game.editor.custpage != CustomizerPage::importExport) return;
  for (int row = 1; row <= kRowCount; ++row) {
    const std::string& name = game.community.exportname[entryIn(game, row)];
    Clip& clip = panel(game).numbered("exporthistory", row);
    clip.setVisible(!name.empty());
    clip["namex"].setText(name);
  }
  panel(game)["historypagea.pagex"].setText("Page " + outOf(game.editor.historypage, kHistoryPageCount));
}

void setUpExchangePage(GameState& game) {
  CommunityFields& exchange = game.community;
  exchange.typeimportid = exchange.getexportid = exchange.typeofflinecode = "";
  game.editor.historypage = 1;
  // Has to follow the reset of historypage, from which entryIn works out the rows' entries.
  updateexporthistory(game);

  Clip& page = panel(game);
  showHint(page["importshowx3"], ExchangeHint::canImport);
  showHint(page["importshowx4"], ExchangeHint::canCopy);
  for (int row = 1; row <= kRowCount; ++row)
    page.numbered("exporthistory", row)["bt"].onPress(pickhistorygo, game, row);
  page["historypagea.leftbt"].onPress(turnHistory, game, -1);
  page["historypagea.rightbt"].onPress(turnHistory, game, +1);
  page["exportbt"].onPress(exportbtx, game);
  page["importbt"].onPress(importbtx, game);
  page["importbt2"].onPress(importbt2x, game);
  page["offexportbt"].onPress(offexportbtx, game);
  page["offimportbt2"].onPress(shell::openTextEntry, game, TextEntryPurpose::offlineCode);
  page["importbackbt"].onPress(showPage, game, CustomizerPage::profile);
}

void drawExchangePage(GameState& game) {
  // getcopystring reads the slot's stored record, so the character is stored first; otherwise the
  // text below would lag behind the latest edits.
  records::saveplayerstring(game);

  Clip& page = panel(game);
  const CommunityFields& exchange = game.community;
  const bool exported = !exchange.getexportid.empty();
  page["exportid.idx"].setText(exchange.getexportid);
  // Frame 2 goes with the copying use of exportbtx, frame 1 with the request.
  page["exportbt"].gotoAndStop(exported ? 2 : 1);
  showHint(page["importshowx2"], exported ? ExchangeHint::canCopy : ExchangeHint::canExport);
  page["importid.idx"].setText(exchange.typeimportid);
  // The length is counted in UTF-16 units, and only an id of exactly the full length is offered
  // for import.
  offerImport(page, utf16Length(exchange.typeimportid) == kExportIdLength);
  game.editor.newText = getcopystring(game);
  page["exportid2.stringx"].setText(game.editor.newText);
}

}  // namespace dollvane::editor
