#include "state/game_state.h"

#include "platform/platform.h"
#include "state/random.h"

namespace dollvane {

GameState::GameState(platform::Platform& platform, display::Stage& stage, Settings settings, Hooks hooks)
    : platform(platform), stage(stage), settings(std::move(settings)), hooks(hooks) {}

void resetFields(GameState& game) {
  static_cast<GameFields&>(game) = GameFields();

  AccountFields& account = game.account;
  account.accountx = std::to_string(100'000'000 + randomBelow(game.platform, 899'999'999));
  account.passx = game.settings.accountPassword;
  account.friendcode = generateRandomString(game.platform, 7);
  account.secretid = generateRandomString(game.platform, 9);
  account.fsmall = account.friendcode.substr(0, 3);
}

}  // namespace dollvane
