// Studio records, stored keys and web replies, each given to the whole game.
#include <memory>

#include "fuzz/input.h"
#include "fuzz/targets.h"
#include "platform/store.h"
#include "play/aim.h"
#include "play/player.h"
#include "play/script.h"
#include "records/seeding.h"
#include "records/store_layout.h"
#include "shell/scenes.h"
#include "state/text.h"

namespace dollvane::fuzz {
namespace {

using play::Player;
using Keys = std::map<std::string, std::string>;

std::shared_ptr<Player> playerAtHome() {
  auto player = std::make_shared<Player>(play::PlayerOptions{.device = {.screen = {100, 190}}});
  play::runScript(*player, "newgame");
  return player;
}

/// Taps each in turn and looks at the result. The input may have hidden a button or moved it off the screen.
void tryTaps(Player& player, std::string_view paths) {
  for (const std::string_view path : words(paths)) {
    const display::Clip* button = player.stage().find(path);
    if (const auto point = button ? play::aimAt(*button) : std::nullopt) player.tap(*point);
    player.settle();
  }
  player.look();
}

void visit(Player& player, SceneId scene) {
  shell::requestScene(player.game(), scene);
  player.settle();
  require(player.game().shell.mapx == scene, "every scene can be entered");
}

void claimGift(Player& player) {
  tryTaps(player, "ui.mailbt mailbox.leftbt mailbox.giftx1.claimbt");
  // The gems take some frames to appear, and some to go.
  for (const char* path : {"mailbox.linkgo.cancelbt", "getgemsgo.closebt", "mailbox.closebt"}) {
    tryTaps(player, path);
    player.tick(12);
  }
}

Keys storedKeys(GameState& game) {
  Keys keys;
  for (const records::StoreGroup group : records::kStoreGroups) {
    for (const records::StoreKey& key : records::storeKeys(game, group)) keys[key.name] = key.write();
  }
  return keys;
}

/// Each line of `edits` is the name of a key, a blank, and an edit of its text.
void storeEdited(platform::Store& store, Keys keys, std::string_view edits) {
  for (const std::string_view line : split(edits, "\n")) {
    const std::size_t blank = line.find(' ');
    const auto key = keys.find(std::string(line.substr(0, blank)));
    if (key != keys.end()) key->second = edited(key->second, line.substr(blank + 1));
  }
  for (const auto& [name, text] : keys) store.set(name, text);
  require(store.flush().written, "the store takes any text");
}

/// Answers every request alike, without a network.
class Parrot final : public platform::Http {
 public:
  explicit Parrot(std::string body) : reply_{.status = 200, .body = std::move(body)} {}

  void get(const std::string&, const platform::Query&, std::function<void(const platform::HttpReply&)> done) override {
    waiting_.push_back(std::move(done));
  }
  void poll() override {
    for (const auto& done : std::exchange(waiting_, {})) done(reply_);
  }
  bool busy() const override { return !waiting_.empty(); }

 private:
  platform::HttpReply reply_;
  std::vector<std::function<void(const platform::HttpReply&)>> waiting_;
};

}  // namespace

Target studioTarget() {
  const auto player = playerAtHome();
  visit(*player, SceneId::studio);
  return [player](std::string_view input) {
    GameState& game = player->game();
    game.studio.bgstring[game.account.studiobgslot] = edited(records::blankStudioRecord(), input);
    visit(*player, SceneId::studio);
    tryTaps(*player, "scharui.slotx1.bt scharinfo.rotleftbt scharinfo.scaleupbt scharinfo.flipbt");
    tryTaps(*player, "scharui.bgbt studiobg.bgpagebt3 studiobg.gradleftbt");
  };
}

Target storeTarget() {
  const auto player = playerAtHome();
  return [player, sound = storedKeys(player->game())](std::string_view input) {
    // Closing saves the game, so it must come before the edits.
    player->send(platform::Lifecycle::Closing);
    storeEdited(player->platform().store(), sound, input);
    player->platform().logLines.clear();
    player->restart();
    play::runScript(*player, "tap opentouchx\nsettle\ntap touchx\ntap touchx\nsettle\nexpect mapx 4");

    tryTaps(*player, "ui.bodybt custx.ui.rightbt custx.posebt2 custx.ui.rightbt custx.ui.rightbt custx.asset1.rightbt");
    tryTaps(*player, "custx.ui.closebt ui.profilebt custx.importexportbt custx.exporthistory1.bt");
    tryTaps(*player, "custx.ui.closebt");
    claimGift(*player);
    visit(*player, SceneId::studio);
    tryTaps(*player, "scharui.slotx1.bt");
    visit(*player, SceneId::wenza);
    tryTaps(*player, "wenzamain.collectionbt");
  };
}

Target replyTarget() {
  return [player = playerAtHome()](std::string_view input) {
    GameState& game = player->game();
    player->platform().useHttp(std::make_unique<Parrot>(withRecords(input)));
    player->platform().logLines.clear();
    game.community = {};
    game.home.showad = HomeFields().showad;  // Or an advert would cover the screen every few inputs.

    claimGift(*player);
    tryTaps(*player, "ui.wenzatubex.bt featbox.videobt");
    tryTaps(*player, "videolinkx.linkbt botfeat.gbt1");
    visit(*player, SceneId::home);
    play::runScript(*player,
                    "tap ui.profilebt\ntap custx.importexportbt\ntap custx.importbt2\ntype ABCD1234\nkey enter");
    tryTaps(*player, "custx.exportbt");
    play::runScript(*player, "tap custx.ui.closebt\nsettle\nexpect custpage 0");
  };
}

}  // namespace dollvane::fuzz
