// The way from a home button to the mailbox or a board. Both always show the stored feed; the network only renews it.
#include "community/community.h"
#include "community/feed.h"
#include "community/mailbox.h"
#include "community/request.h"
#include "platform/platform.h"
#include "records/save_store.h"
#include "shell/scenes.h"
#include "shell/sound.h"

namespace dollvane::community {
namespace {

using shell::FadeSegment;

/// Reads the stored feed and opens what was asked for.
void checkNumDB2(GameState& game) {
  importfeatdb(game.community);
  importgiftdb(game.community);
  switch (game.community.clickdb) {
    case FeedRequest::none: return;
    case FeedRequest::mailbox: return openMailbox(game);
    case FeedRequest::board1:
    case FeedRequest::board2: return shell::requestScene(game, SceneId::featured);
  }
}

void getFeatGifts(GameState& game, int version) {
  request(game, game.settings.feedUrl, {}, [&game, version](const Reply& reply) {
    if (reply.failed()) return handleIOError(game, reply.error());
    const auto featured = reply.text("Featured");
    const auto gifts = reply.text("Gifts");
    if (!featured || !gifts || !fitsCache(*featured, *gifts)) return handleIOError(game, "the feed is malformed");

    shell::playFade(game, FadeSegment::loadfadeout);
    game.platform.log("Featured: " + std::to_string(featured->size()) +
                      " bytes, Gifts: " + std::to_string(gifts->size()) + " bytes");
    // The version rises only with its texts, so that a feed that failed to arrive is asked for again.
    game.community.savedb = version;
    game.community.savefeat = *featured;
    game.community.savegift = *gifts;
    records::savex5(game);
    checkNumDB2(game);
  });
}

void checkNumDB(GameState& game) {
  shell::playFade(game, FadeSegment::loadnext);
  request(game, game.settings.feedVersionUrl, {}, [&game](const Reply& reply) {
    if (reply.failed() && !reply.isList()) return handleIOError(game, reply.error());
    const int stored = game.community.savedb;
    const int version = reply.whole("code");
    game.platform.log("my save = " + std::to_string(stored) + " / get saved DB num = " + std::to_string(version));
    game.platform.log(version > stored ? "get new feat DB" : "no need to update new");
    if (version > stored) return getFeatGifts(game, version);
    shell::playFade(game, FadeSegment::loadfadeout);
    checkNumDB2(game);
  });
}

void godb(GameState& game, FeedRequest wanted) {
  shell::playsfx(game);
  game.community.clickdb = wanted;
  if (game.community.checkdb == Flag::on) return checkNumDB2(game);
  game.community.checkdb = Flag::on;
  checkNumDB(game);
}

}  // namespace

void mailbtx(GameState& game) { godb(game, FeedRequest::mailbox); }

void fashionbtx(GameState& game) {
  game.community.featpage = kWeeklyBoard;
  godb(game, FeedRequest::board1);
}

void wenzatubebtx(GameState& game) {
  game.community.featpage = kCreatorsBoard;
  godb(game, FeedRequest::board2);
}

}  // namespace dollvane::community
