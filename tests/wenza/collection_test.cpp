/*
 * Puts a collected unit into the second slot and checks that the slot holds it after a restart.
 */
#include "support/game_test.h"

namespace dollvane::wenza {
namespace {

using Collection = tests::GameTest;

TEST_F(Collection, StoresThePickedUnitAndLeavesTheCurrentCharacterAlone) {
  run("newgame\nset unitx3 1\nset unitx401 1");
  const std::string current = get("charstring1");
  run("tap botbarhome.wenzabt\nsettle\ntap wenzamain.collectionbt\nsettle\ntap gcollect.gslot3");
  // Noted before the unit is stored, to be compared with the slot after the restart.
  const std::string picked = get("udata");
  run("tap gcollect.collectionui.starbt6\ntap gcollect.gslotx.bt\ntick 10\ntap slotsgo.slotx2");
  run("tap botbarhome.homebt\nsettle\nrestart\ntap opentouchx\nsettle");
  EXPECT_EQ(get("slotstring2"), picked);
  EXPECT_EQ(get("charstring1"), current);
}

}  // namespace
}  // namespace dollvane::wenza
