#pragma once

#include "support/canned_server.h"
#include "support/game_test.h"

namespace dollvane::community {

/// A new game at home.
class CommunityTest : public tests::GameTest {
 protected:
  CommunityTest() { run("newgame"); }

  /// Makes these texts the stored feed, and has the home buttons use it without asking the service.
  void holdFeed(const std::string& featured, const std::string& gifts) {
    game().community.savefeat = featured;
    game().community.savegift = gifts;
    game().community.checkdb = Flag::on;
  }

  void restartToHome() { run("restart\ntap opentouchx\nsettle\ntap touchx\ntap touchx\nsettle\nexpect mapx 4"); }

  static std::string ok(const std::string& body) { return tests::CannedServer::reply(200, body); }
};

}  // namespace dollvane::community
