/*
 * Drives the game through scripts of taps and ticks and reads its fields by name to check text
 * entries, scene changes, fades, notices and the cooldown. The fixture begins a new game for each
 * test; the layout test makes its own players because each needs another screen size. Where a test
 * calls the shell directly, the script that follows supplies the ticks in which the call takes
 * effect.
 */
#include "records/current_character.h"
#include "shell/cooldown.h"
#include "shell/notice.h"
#include "shell/scenes.h"
#include "shell/text_entry.h"
#include "support/game_test.h"

namespace dollvane::shell {
namespace {

class Shell : public tests::GameTest {
 protected:
  Shell() { run("newgame"); }

  // Empties the old text before typing, so that the stored value comes from the typed text alone.
  // The text is sent as an event because a script is split into lines, and some texts contain line
  // breaks or broken UTF-8.
  void enter(TextEntryPurpose purpose, const std::string& text) {
    openTextEntry(game(), purpose);
    run("tap typenamego.ex.deletebt");
    player.send(platform::TextTyped{text});
    run("tap typenamego.ex.savebt");
  }
};

TEST_F(Shell, EachEntryKeepsItsLimitsAndItsValueForEmpty) {
  using enum TextEntryPurpose;
  // Separators are dropped where a field may not hold them: a name loses both bars and the quote,
  // while a code keeps its plain bars. Cuts fall between characters and not inside one, so nine
  // characters of an age become eight. An empty entry gives some fields a default and leaves the
  // pronouns empty.
  const struct {
    TextEntryPurpose purpose;
    const char* field;
    std::string typed;
    std::string stored;
  } cases[] = {
      {accountName, "accname", "", "Player"},
      {characterName, "namex", "A|b¦c\"d", "Abcd"},
      // Cut short, overlong, a surrogate, beyond U+10FFFF, a stray continuation and bytes that never start one.
      {characterName, "namex",
       "Bo\xE2\x82"
       "b\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\x80\xFF\xC1é",
       "Bobé"},
      {creatorName, "creatorx", std::string(21, 'x'), std::string(20, 'x')},
      {birthday, "birthdayx", "", "1/1"},
      {birthday, "birthdayx", "3🌸🌸🌸🌸", "3🌸🌸🌸"},
      {age, "agex", "七百七十七歳と七日", "七百七十七歳と七"},
      {profile, "profilex", std::string(201, 'x'), std::string(200, 'x')},
      {profile, "profilex", "one\r\ntwo", "one\ntwo"},
      {importId, "typeimportid", "SHORT", "SHORT"},
      {offlineCode, "typeofflinecode", std::string(8001, '|'), std::string(8000, '|')},
      {offlineCode, "typeofflinecode", "1\xE3\x81|2", "1|2"},
      {pronouns, "pronounsx", "", ""},
      {poseCode, "typeposecode", "1|2¦", "1|2"},
  };
  records::readCurrentSlot(game());
  game().hooks.checkposecount = Hooks::nothing;  // The page that asks for a pose code is not open.
  for (const auto& [purpose, field, typed, stored] : cases) {
    enter(purpose, typed);
    EXPECT_EQ(get(field), stored) << field;
    // A stored entry also closes. After a refusal the value would still be 1.
    EXPECT_EQ(get("typingpick"), "0") << field;
  }
  // The name must have reached the character's record as its first field, not just the field on
  // show.
  EXPECT_TRUE(get("charstring1").starts_with("Bobé|"));
}

TEST_F(Shell, ARefusedOrCancelledEntryStoresNothing) {
  enter(TextEntryPurpose::accountName, "Mr Sh1t");
  // The refused entry stays open for another try. Cancelling then drops the new text as well,
  // although it would have been accepted.
  run("expect typenamego.ex.typetextx:text\nexpect typingpick 1\ntype Robin\ntap typenamego.cancelbt");
  run("expect accname Player\nexpect typingpick 0\nexpect @effect ui_06");
}

TEST_F(Shell, EnterFinishesAllButTheProfile) {
  records::readCurrentSlot(game());
  openTextEntry(game(), TextEntryPurpose::profile);
  // Enter adds a line break to a profile, so it takes the save button to finish it.
  run("tap typenamego.ex.deletebt\ntype one\nkey enter\ntype two\ntap typenamego.ex.savebt");
  EXPECT_EQ(get("profilex"), "one\ntwo");
  openTextEntry(game(), TextEntryPurpose::accountName);
  run("type 2\nkey enter\nexpect accname Player2");
}

TEST_F(Shell, ASetUpMayRequestTheNextScene) {
  // The second request is made while the first change is still under way. It must be carried out
  // and not be wiped when that change ends.
  onScene(game(), SceneId::life, [](GameState& game) { requestScene(game, SceneId::title); });
  requestScene(game(), SceneId::life);
  run("settle\nexpect mapx 3\nexpect goscene 0");
}

TEST_F(Shell, TheStarAnnouncesTheRarity) {
  for (const auto& [rarity, effect] : {std::pair{"1", "star_normal"}, {"2", "lucky5"}, {"3", "lucky6"}}) {
    run(std::string("set wenzabest ") + rarity);
    requestScene(game(), SceneId::title, FadeSegment::gfadeout);
    run("tick 9");
    EXPECT_EQ(get("fadex.starx:frame"), rarity);
    EXPECT_EQ(get("@effect"), effect);
    // Lets the fade run out before the next rarity starts one.
    run("settle");
  }
}

TEST_F(Shell, TheWaitingOverlayHoldsAndTakesTheTouches) {
  showNotice(game(), Notice::networkFailure);
  run("expect comingsoon.comingsoon:frame 2");
  playFade(game(), FadeSegment::loadnext);
  // Frame 33 is where the overlay waits: it stays there until the fade-out is played, with the
  // notice unchanged beneath it.
  run("tick 60\nexpect fadex:frame 33\nexpect comingsoon:frame 2");
  EXPECT_TRUE(stage().root().topmostAt({-590, 900})->path().starts_with("fadex"));
  playFade(game(), FadeSegment::loadfadeout);
  run("settle\nexpect mapx 4");
}

TEST_F(Shell, TheCooldownStartsAfreshAndPausesInTheBackground) {
  adddatatime(game());
  run("tick 100");
  adddatatime(game());
  // Ticks count from the second call and in the foreground alone: the timer still runs after 149
  // and is over by 154. Counting the first 100, or the 50 in the background, would have ended it
  // sooner.
  run("background\ntick 50\nforeground\ntick 149\nexpect datatimer 1\ntick 5\nexpect datatimer 0");
}

TEST(Layout, LandscapePicksTheRatioFromTheScreenAtEveryStart) {
  // The choice changes at a height of 1.76 times the width: 879 / 500 = 1.758 gives 2, and 880 /
  // 500 gives 3.
  for (const auto& [height, chosen] : {std::pair{667, "2\n"}, {879, "2\n"}, {880, "3\n"}}) {
    play::PlayerOptions options;
    options.device.screen = {500, height};
    play::Player player(options);
    const char* turn =
        "newgame\nrestart\ntick 70\nsettle\ntap homeoptionbt\ntap titleoptionsx.optx.layoutbt2\nget layout";
    EXPECT_EQ(play::runScript(player, turn), chosen);
    // A ratio picked by hand applies at once, but the restart below goes back to the one that
    // suits the screen.
    EXPECT_NE(play::runScript(player, "tap titleoptionsx.optx.ratiox.leftbt\nget layout"), chosen);
    EXPECT_EQ(play::runScript(player, "restart\ntick 70\nsettle\nget layout"), chosen);
  }
}

}  // namespace
}  // namespace dollvane::shell
