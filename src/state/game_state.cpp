/*
 * Builds the game object around its platform and stage, and gives its fields their start values.
 * The constructor neither dresses the character nor draws the ids; resetFields() does both.
 */
#include "state/game_state.h"

#include "platform/platform.h"
#include "state/random.h"

namespace dollvane {
namespace {

/// What the working character wears until the first record is read.
void dressPlainly(Character& character) {
  using enum PartId;
  constexpr std::pair<PartId, PartId> kWorn[] = {{headshape, ear2},     {hand1, hand2},   {rearhair, nose},
                                                 {shirt, jacketlength}, {pants1, pants1}, {sock1, belt1},
                                                 {thighacc1, footacc2}};
  // Both ends of a run count, so {pants1, pants1} is one part.
  for (const auto& [first, last] : kWorn) {
    for (const PartInfo& part : partsFrom(first, last)) character[part.id].x = 1;
  }
  character[shadow].alpha = 10;
  character[ear2].xscale = character[ear2].yscale = 0;
}

}  // namespace

GameState::GameState(platform::Platform& platform, display::Stage& stage, Settings settings, Hooks hooks)
    : platform(platform), stage(stage), settings(std::move(settings)), hooks(std::move(hooks)) {}

void resetFields(GameState& game) {
  // Only the GameFields base is replaced; platform, stage, settings and hooks stay as they were.
  static_cast<GameFields&>(game) = GameFields();
  dressPlainly(game.character);

  AccountFields& account = game.account;
  // Even an offset of 899'999'999 would give 999'999'999, so the id keeps to nine digits.
  account.accountx = std::to_string(100'000'000 + randomBelow(game.platform, 899'999'999));
  account.passx = game.settings.accountPassword;
  account.friendcode = generateRandomString(game.platform, 7);
  account.secretid = generateRandomString(game.platform, 9);
  account.fsmall = account.friendcode.substr(0, 3);
}

}  // namespace dollvane
