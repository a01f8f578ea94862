#include "bench/figure.h"
#include "play/script.h"
#include "records/character_record.h"
#include "records/current_character.h"

namespace dollvane::bench {
namespace {

constexpr int kSaves = 41;

/// Fills every slot with a character of its own. No key of the two groups has the same text in two generations.
void fillSlots(GameState& game, int generation) {
  int number = 0;
  const auto fill = [&](std::string& record) {
    records::readCharacter(game.records.charstring[number % kMainSlotCount + 1], game.character);
    game.character.namex = std::to_string(generation) + "-" + std::to_string(++number);
    record = records::writeCharacter(game.character);
  };
  for (std::string& record : game.records.charstring) fill(record);
  for (std::string& record : game.records.slotstring) fill(record);
  game.character.poselayerx = generation;
  for (std::string& pose : game.records.posestring) pose = records::writePose(game.character);
  for (auto& favourites : game.colour.fcolor) favourites[1] = "00000" + std::to_string(generation);
}

auto measureSaves(bool everyKey) {
  return [=](benchmark::State& state) {
    play::Player player;
    play::runScript(player, "newgame");
    GameState& game = player.game();
    fillSlots(game, 1);
    GameFields other = game;
    fillSlots(game, 2);
    records::saveplayerstring(game);

    int saves = 0;
    return medianMs(state, [&] {
      if (everyKey) {
        std::swap(game.records, other.records);
        std::swap(game.colour.fcolor, other.colour.fcolor);
      }
      game.character.namex = "Save " + std::to_string(++saves);
      records::saveplayerstring(game);
    });
  };
}

/// One character saved with 316 different ones stored, and the same when every key of both groups has to be written.
const Figure save("save_ms", kSaves, measureSaves(false));
const Figure savePlain("save_plain_ms", kSaves, measureSaves(true));

}  // namespace
}  // namespace dollvane::bench
