/*
 * Hands web replies to their callers and reports failures to the player. A reply that finds the
 * game away from home is dropped, and `done` never runs.
 */
#include "community/request.h"

#include "platform/platform.h"
#include "shell/notice.h"
#include "shell/scenes.h"

namespace dollvane::community {

void request(GameState& game, const std::string& url, const platform::Query& query,
             std::function<void(const Reply&)> done) {
  // The callback holds `game` by reference, so the state must outlive the request.
  game.platform.http().get(url, query, [&game, done = std::move(done)](const platform::HttpReply& http) {
    // Every request starts at home, and its follow-up needs that scene's objects.
    if (shell::atHome(game)) done(Reply(http));
  });
}

void handleIOError(GameState& game, const std::string& error) {
  game.community.checkdb = Flag::off;
  shell::showNotice(game, shell::Notice::networkFailure);
  shell::playFade(game, shell::FadeSegment::loadfadeout);
  game.platform.log("IO Error: " + error);
}

}  // namespace dollvane::community
