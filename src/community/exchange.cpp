#include "community/exchange.h"

#include <algorithm>

#include "community/community.h"
#include "community/received_character.h"
#include "community/request.h"
#include "display/utf8.h"
#include "editor/editor.h"
#include "platform/platform.h"
#include "records/character_record.h"
#include "records/save_store.h"
#include "shell/cooldown.h"
#include "shell/scenes.h"
#include "shell/word_filter.h"
#include "state/random.h"

namespace dollvane::community {
namespace {

using shell::FadeSegment;

constexpr int kIdTaken = 409;

void pushFront(Numbered<std::string, kExportHistoryLength>& history, const std::string& newest) {
  std::shift_right(history.begin(), history.end(), 1);
  history[1] = newest;
}

/// Puts a record at the head of the history, under the working character's name.
void saveimport(GameState& game, const std::string& record) {
  game.community.importedcode = record;
  pushFront(game.community.exportname, game.character.namex);
  pushFront(game.community.exportstring, record);
  editor::updateexporthistory(game);
  records::savex3(game);
}

void adopt(GameState& game, const std::string& record) {
  records::readCharacter(record, game.character);
  saveimport(game, record);
  editor::keepWholeCharacter(game);
}

/// An id that the entry dialog would refuse or mask could never be typed in again.
std::string newExportId(GameState& game) {
  while (true) {
    std::string id = generateRandomString(game.platform, kExportIdLength);
    if (shell::masked(id) == id) return id;
  }
}

void startWaiting(GameState& game) {
  shell::adddatatime(game);
  shell::playFade(game, FadeSegment::loadnext);
}

/// Sends the code under a new id. An id is drawn from 36^8, so one that is taken is bad luck, and a second draw mends
/// it.
void upload(GameState& game, const std::string& code, int drawsLeft) {
  game.community.getexportid = newExportId(game);
  const platform::Query query = {{"id", game.community.getexportid}, {"code", code}};
  request(game, game.settings.uploadUrl, query, [&game, code, drawsLeft](const Reply& reply) {
    if (reply.status() == kIdTaken && drawsLeft > 0) return upload(game, code, drawsLeft - 1);
    if (reply.failed()) {
      // Nothing says that the service holds the character under the id, which the page would show and copy as if it
      // did; and the player could not try again until the page is opened anew.
      game.community.getexportid.clear();
      if (!reply.refused()) return handleIOError(game, reply.error());
      shell::playFade(game, FadeSegment::loadfadeout);
      game.platform.log("The upload was refused: " + reply.error());
      return editor::exportRefused(game);
    }
    shell::playFade(game, FadeSegment::loadfadeout);
    game.platform.log(reply.text("message").value_or(""));
    editor::updatecustinfo(game);
    saveimport(game, code);
  });
}

/// A code longer than the service would keep is none of its own.
std::optional<std::string> downloadedCharacter(std::string_view code) {
  if (code.size() > kLongestCode) return std::nullopt;
  return receivedCharacter(code);
}

}  // namespace

void exportoc(GameState& game) {
  startWaiting(game);
  upload(game, editor::getcopystring(game), 1);
}

void importoc(GameState& game) {
  startWaiting(game);
  request(game, game.settings.downloadUrl, {{"id", game.community.typeimportid}}, [&game](const Reply& reply) {
    // An id that the service does not know is no fault of the connection.
    if (reply.failed() && !reply.refused()) return handleIOError(game, reply.error());
    shell::playFade(game, FadeSegment::loadfadeout);
    const std::string code = reply.text("code").value_or("");
    game.platform.log(code.substr(0, kLongestCode));
    if (const std::optional<std::string> received = downloadedCharacter(code)) adopt(game, *received);
  });
}

void importoc2(GameState& game) {
  if (const std::optional<std::string> received =
          receivedCharacter(display::validUtf8(game.community.typeofflinecode))) {
    adopt(game, *received);
  }
}

}  // namespace dollvane::community
