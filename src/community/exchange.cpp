#include "community/exchange.h"

#include <algorithm>

#include "community/community.h"
#include "community/request.h"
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

}  // namespace

void exportoc(GameState& game) {
  startWaiting(game);
  game.community.getexportid = newExportId(game);
  const std::string code = editor::getcopystring(game);
  const platform::Query query = {{"id", game.community.getexportid}, {"code", code}};
  request(game, game.settings.uploadUrl, query, [&game, code](const Reply& reply) {
    if (reply.failed()) {
      game.community.getexportid.clear();
      return handleIOError(game, reply.error());
    }
    shell::playFade(game, FadeSegment::loadfadeout);
    game.platform.log(reply.text("message").value_or(""));
    editor::updatecustinfo(game);
    saveimport(game, code);
  });
}

void importoc(GameState& game) {
  startWaiting(game);
  request(game, game.settings.downloadUrl, {{"id", game.community.typeimportid}}, [&game](const Reply& reply) {
    // An id that the service does not know is no fault of the connection.
    if (reply.failed() && !reply.refused()) return handleIOError(game, reply.error());
    shell::playFade(game, FadeSegment::loadfadeout);
    const std::string code = reply.text("code").value_or("");
    game.platform.log(code);
    if (records::isWholeCharacter(code)) adopt(game, code);
  });
}

void importoc2(GameState& game) { adopt(game, game.community.typeofflinecode); }

}  // namespace dollvane::community
