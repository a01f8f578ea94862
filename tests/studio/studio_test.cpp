/*
 * Drives the studio scene through scripted taps and checks the text record that stores it. Most
 * tests enter the scene from a new game, act on its panels and then look at game values, the
 * display tree or the record. The record is a fixed row of fields split by bars; it is read into
 * game variables and written back from them, so a test that compares records must first have the
 * scene saved.
 */
#include "records/character_record.h"
#include "records/seeding.h"
#include "state/text.h"
#include "studio/record.h"
#include "support/game_test.h"

namespace dollvane::studio {
namespace {

// Builds a full record of 869 fields, asking fieldAt for each by index. The first is added without
// a bar, which leaves 868 bars.
template <class FieldAt>
std::string recordOf(FieldAt fieldAt) {
  std::string record = fieldAt(0);
  for (int index = 1; index < 869; ++index) record += "|" + fieldAt(index);
  return record;
}

class Studio : public tests::GameTest {
 protected:
  Studio() { run("newgame"); }
  void enter() { run("tap botbarhome.studiobt\nsettle\nexpect mapx 10"); }
  std::string& record() { return game().studio.bgstring[1]; }
};

// In the numbered record each field holds its own index, so a value read from the wrong place
// gives itself away: sgrad must read 18. Per-slot fields lie in blocks of sixteen, as scharxpos1
// at 65 and scharypos1 at 81 show.
TEST_F(Studio, ReadsEachFieldFromItsPlaceAndWritesTheRecordBackAsItWas) {
  const std::string numbered = recordOf([](int index) { return std::to_string(index); });
  for (const std::string& stored : {records::blankStudioRecord(), numbered}) {
    record() = stored;
    getstudiostring(game());
    savestudiostring(game());
    EXPECT_EQ(record(), stored);
  }
  const std::pair<const char*, int> places[] = {
      {"sbgx", 0},        {"sgrad", 18},       {"sgradalpha3", 26}, {"scol1", 27},     {"scharxpos1", 65},
      {"scharypos1", 81}, {"scharscale1", 97}, {"scharrot1", 113},  {"scharon1", 129}, {"scharflip16", 240}};
  for (const auto& [name, index] : places) EXPECT_EQ(get(name), std::to_string(index)) << name;
}

TEST_F(Studio, SurvivesAnyNumberInTheRecord) {
  for (const std::string number : {"2147483647", "-2147483648", "1e300", "-1", "5000", ""}) {
    SCOPED_TRACE(number);
    // The empty case stores a record with no fields at all, not one with 869 empty fields; leaving
    // must still write a complete one.
    record() = number.empty() ? "" : recordOf([&](int) { return number; });
    enter();
    run("tap scharui.slotx1.bt\ntap scharui.slotx2.bt");
    player.look();
    run("tap 250 300\ntap scharinfo.flipbt\ntap scharinfo.rotrightbt\ntap scharinfo.scaledownbt\ntap scharui.bgbt");
    player.look();
    run("tap studiobg.bgpagebt3\ntap studiobg.c1alpharightbt\ntap scharui.exitbt\nsettle");
    EXPECT_EQ(getMatchCount(record(), kBar), 868);
  }
}

// Scale wraps differently each way: up goes from 30 to 0, but down goes from 0 to 40. A value
// above 30, such as 35, therefore goes to 0 on the next step up.
TEST_F(Studio, ScaleAndRotationWrap) {
  enter();
  run("tap scharui.slotx1.bt");
  const struct {
    std::string field, from, button, to;
  } cases[] = {
      {"scharscale1", "29", "scaleupbt", "30"},  {"scharscale1", "30", "scaleupbt", "0"},
      {"scharscale1", "0", "scaledownbt", "40"}, {"scharscale1", "40", "scaledownbt", "39"},
      {"scharscale1", "35", "scaleupbt", "0"},   {"scharrot1", "355", "rotrightbt", "0"},
  };
  for (const auto& [field, from, button, to] : cases) {
    run("set " + field + " " + from + "\ntap scharinfo." + button);
    EXPECT_EQ(get(field), to) << button << " from " << from;
  }
}

TEST_F(Studio, WhoeverStandsLowerStandsInFront) {
  enter();
  // The last child is painted last and so lies in front.
  const auto foremost = [&] { return stage()["schar1"].parent()->children().back()->name(); };
  // The second character is pressed and not released, so the later move still drags it. One unit
  // of height, 331 against 330 and then 329, is enough to swap the order.
  run("tap scharui.slotx1.bt\ntap 250 330\ntap scharui.slotx2.bt\npress 250 331\ntick 1");
  EXPECT_EQ(foremost(), "schar2");
  run("move 250 329\ntick 1");
  EXPECT_EQ(foremost(), "schar1");
}

// Only odd slots get the hair animation, so a rig that took its setting from a neighbour or from
// the player's own character would fail. The records are written before the scene is entered.
TEST_F(Studio, EveryRigPlaysItsOwnCharactersAnimations) {
  Character character = game().character;
  for (int slot = 1; slot <= kMainSlotCount; ++slot) {
    character.fhairanix = slot % 2;
    game().records.charstring[slot] = records::writeCharacter(character);
  }
  enter();
  for (int slot = 1; slot <= kMainSlotCount; ++slot) {
    EXPECT_EQ(stage().root().numbered("schar", slot)["char.head.head.fronthair"].playing(), slot % 2 == 1) << slot;
  }
}

TEST_F(Studio, StoresTheBackgroundWhenThePanelClosesOrTheAppLeaves) {
  enter();
  run("tap scharui.bgbt\ntap studiobg.bgbt2\ntap studiobg.closebt");
  EXPECT_TRUE(record().starts_with("2|"));
  // The panel stays open here, so the store must come from the app going to the background, not
  // from closing.
  run("tap scharui.bgbt\ntap studiobg.bgbt3\nbackground");
  EXPECT_TRUE(record().starts_with("3|"));
}

TEST_F(Studio, ThePosePanelShowsItsCellsAndPageButNothingInItReacts) {
  enter();
  run("tap scharui.slotx1.bt\ntap scharui.slotx2.bt\ntap scharinfo.posebt\nexpect studiopose:frame 3");
  const auto scene = [&] {
    // Saving first brings the record up to date; otherwise a change still held only in game
    // variables would go unnoticed.
    savestudiostring(game());
    return record() + " " + get("spick") + " " + get("@effect");
  };
  const std::string before = scene();
  std::vector<std::string> elements = {"posepagex", "posepagex.leftbt", "posepagex.rightbt", "posepageonx"};
  for (int cell = 1; cell <= 8; ++cell) {
    const std::string name = "studiopose.posex" + std::to_string(cell);
    EXPECT_EQ(get(name + ".numx:text"), std::to_string(cell));
    elements.push_back(name.substr(name.find('.') + 1));
  }
  for (const std::string& element : elements) {
    run("tap studiopose." + element + "\ntick 5");
    EXPECT_EQ(scene(), before) << element;
    EXPECT_EQ(get("studiopose:frame"), "3") << element;
  }
  // Choosing another slot keeps the panel open at frame 3; its close button returns it to frame 2.
  run("tap scharui.slotx1.bt\nexpect spick 1\nexpect studiopose:frame 3\ntap studiopose.closebt");
  run("expect studiopose:frame 2");
}

}  // namespace
}  // namespace dollvane::studio
