/*
 * Runs whole games side by side, each with its own device, and passes a character from one to the
 * other, either by an id through a service or as the code itself by the clipboard. Nothing is
 * shared between the players except what a test hands over, so equal records at the end show that
 * the code survived the trip. The records are compared as written text, which covers all the
 * fields at once.
 */
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "play/player.h"
#include "play/script.h"
#include "play/values.h"
#include "records/character_record.h"
#include "service/server.h"
#include "state/character_fields.h"
#include "state/text.h"

namespace dollvane::community {
namespace {

using play::Player;
using play::runScript;

constexpr char kRestart[] = "restart\ntap opentouchx\nsettle\ntap touchx\ntap touchx\nsettle\n";
constexpr char kOpenExchange[] = "tap ui.profilebt\ntap custx.importexportbt\n";

std::string repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

/// Every number and colour as wide as the editor can make any, and every text full of three-byte characters.
Character longestCharacter() {
  // -1000 takes five characters and a colour six. The texts are filled by count: 20 for the
  // creator and the pronouns, 8 for birthday and age, 200 for the profile, which alone makes 600
  // bytes. The name is left for the test to type.
  Character character;
  for (const CharacterField& field : characterFields()) {
    if (field.kind == CharacterField::Kind::number) field.number(character) = -1000;
    if (field.kind == CharacterField::Kind::colour) field.text(character) = "FEDCBA";
  }
  character.creatorx = repeated("별빛", 10);
  character.pronounsx = repeated("เธอ・", 5);
  character.birthdayx = character.agex = repeated("十七", 4);
  character.profilex = repeated("नमस्ते、桜の春", 20);
  return character;
}

// Has to start from the home screen, where the profile button is. The settle at the end waits for
// the answer, so callers can check the record at once.
void importById(Player& player, const std::string& id) {
  runScript(player, kOpenExchange + ("tap custx.importbt2\ntype " + id) + "\nkey enter\nsettle");
}

TEST(TwoGames, PassTheLongestCharacterThroughOneService) {
  // Declared first so that it is destroyed last, after the players, the server and the service
  // that works in it.
  const platform::TemporaryFolder data;
  service::Service service(platform::artFolder(), data.path());
  const service::Server server(service);
  // Different seeds keep the two devices from drawing the same random numbers.
  Player sender({.device = {.seed = 1}, .service = server.url()});
  Player receiver({.device = {.seed = 2}, .service = server.url()});

  const std::string name = repeated("さくらんぼ", 4);
  runScript(sender, "newgame");
  // Written straight into slot 2 before the script opens that slot, since opening it is what loads
  // the record.
  sender.game().records.charstring[2] = records::writeCharacter(longestCharacter());
  runScript(sender,
            "tap ui.slotx2.bt\ntap ui.profilebt\ntap custx.namebt\ntap typenamego.ex.deletebt\ntype " + name + R"(
key enter
tap custx.importexportbt
tap custx.exportbt
settle
tap custx.exportbt)");
  // Read only after the script, because typing the name has changed the record.
  const std::string code = sender.game().records.charstring[2];
  ASSERT_GT(code.size(), 7000u);

  runScript(receiver, "newgame");
  importById(receiver, sender.platform().clipboard);
  EXPECT_EQ(play::valueOf(receiver, "custx.exporthistory1.namex:text"), name);
  // After a restart the record has to come from what the receiver saved, not from what it still
  // held in memory.
  runScript(receiver, kRestart);
  EXPECT_EQ(receiver.game().records.charstring[1], code);
  EXPECT_EQ(receiver.game().character.profilex, longestCharacter().profilex);
}

TEST(TwoGames, PassTheLongestCharacterByItsOfflineCode) {
  Player sender;
  runScript(sender, "newgame");
  sender.game().records.charstring[2] = records::writeCharacter(longestCharacter());
  runScript(sender, "tap ui.slotx2.bt\n" + std::string(kOpenExchange) + "tap custx.offexportbt");
  const std::string code = sender.game().records.charstring[2];
  ASSERT_EQ(sender.platform().clipboard, code);
  // Far longer than a character of the cast, whose codes come close to 4,000 characters.
  ASSERT_GT(utf16Length(code), 6000);

  Player receiver;
  runScript(receiver, "newgame");
  // Each player has a clipboard of its own, so the code is carried across by hand.
  receiver.platform().clipboard = code;
  runScript(receiver, kOpenExchange + std::string("tap custx.offimportbt2\npaste\nkey enter"));
  EXPECT_EQ(receiver.game().records.charstring[1], code);
}

TEST(TwoGames, EachWithItsOwnServiceKeepTheirIdsToThemselves) {
  Player sender;
  runScript(sender, "newgame\ntap ui.slotx2.bt");
  runScript(sender, kOpenExchange + std::string("tap custx.exportbt\nsettle\ntap custx.exportbt"));
  const std::string id = sender.platform().clipboard;
  const std::string code = sender.game().records.charstring[2];

  Player stranger;
  runScript(stranger, "newgame");
  importById(stranger, id);
  // The id means nothing to the stranger's service, so the import must not bring the sender's
  // character.
  EXPECT_NE(stranger.game().records.charstring[1], code);

  // Importing into slot 1, while the character came from slot 2, shows that the code was really
  // fetched. It also shows that the sender's service still knows the id after a restart.
  runScript(sender, kRestart + std::string("tap ui.slotx1.bt"));
  importById(sender, id);
  EXPECT_EQ(sender.game().records.charstring[1], code);
}

}  // namespace
}  // namespace dollvane::community
