/*
 * Sends a character from one game to another through a real service on this machine, with the
 * record made as long as the game allows by its texts and positions. The sender exports it and
 * gets an id on the clipboard, and the receiver types that id to import it.
 */
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "play/player.h"
#include "play/script.h"
#include "play/values.h"
#include "service/server.h"
#include "state/character_fields.h"
#include "support/files.h"

namespace dollvane::community {
namespace {

using play::runScript;
using play::valueOf;

/// The commands that fill a text of the profile page to its limit with one letter.
std::string fill(const std::string& button, const std::string& letter) {
  // The letter is a string because it may take several bytes in UTF-8. The text ends in a line
  // break so that calls can be joined into one script.
  std::string text;
  for (int count = 0; count < 200; ++count) text += letter;
  return "tap custx." + button + "\ntap typenamego.ex.deletebt\ntype " + text + "\ntap typenamego.ex.savebt\n";
}

TEST(Exchange, TwoGamesPassALongCharacterThroughOneService) {
  const platform::TemporaryFolder data;
  // The server uses the service, and the service its folder, so they are declared in this order
  // and destroyed in the reverse one, after both players.
  service::Service service(platform::artFolder(), data.path());
  const service::Server server(service);
  play::Player sender({.service = server.url()});
  play::Player receiver({.service = server.url()});

  runScript(sender, "newgame\ntap ui.profilebt");
  for (const CharacterField& field : characterFields()) {
    if (field.name.ends_with("pos")) field.number(sender.game().character) = -1000;
  }
  runScript(sender, fill("namebt", "Ж") + fill("creatorbt", "&") + fill("profilebt", "花"));
  runScript(sender, "tap custx.importexportbt\ntap custx.exportbt\nsettle\ntap custx.exportbt");
  const std::string id = valueOf(sender, "@clipboard");
  const std::string record = valueOf(sender, "charstring1");
  // Guards the test itself: a short record would not try the transfer of a long one.
  ASSERT_GT(record.size(), 4500);

  runScript(receiver, "newgame\ntap ui.profilebt\ntap custx.importexportbt\ntap custx.importbt2");
  // The restart comes before the comparison, so the record must have been stored.
  runScript(receiver, "type " + id + "\nkey enter\nsettle\nrestart\ntap opentouchx\nsettle");
  EXPECT_EQ(valueOf(receiver, "charstring1"), record);
  EXPECT_EQ(valueOf(receiver, "exportstring1"), record);
}

}  // namespace
}  // namespace dollvane::community
