/*
 * Drives the character customizer by scripted taps and checks the fields, camera and clips that
 * result. Each test starts from a new game; open() reaches a section, run() plays commands in
 * order, and the outcome is read back through get(), game() and stage(). The cases of a table
 * share one game, so what one case sets can still be there for the next.
 */
#include "display/clip.h"
#include "records/character_record.h"
#include "support/game_test.h"

namespace dollvane::editor {
namespace {

struct MainPages : tests::GameTest {
  MainPages() { run("newgame"); }

  /// Opens a section, and turns to a later page of it.
  void open(const std::string& section, int page = 1) {
    // The section buttons are tapped under "ui." while custpage is 0 and under "custx.ui."
    // otherwise, so a test can call this from either place. open("body", 3) taps bodybt and then
    // rightbt twice; page 1 needs no turn.
    run((get("custpage") == "0" ? "tap ui." : "tap custx.ui.") + section + "bt");
    while (--page > 0) run("tap custx.ui.rightbt");
  }
};

TEST_F(MainPages, EachPairOfArrowsStepsItsOwnFieldAndWraps) {
  const struct {
    std::string section;
    int page;
    // A path prefix, not a clip name: "height" gives custx.heightrightbt, while "posepagex." with
    // its dot gives custx.posepagex.rightbt. The height arrows step heightyx and the heighty
    // arrows heightxx.
    std::string arrows, field, least, most;
  } cases[] = {
      {"body", 1, "height", "heightyx", "1", "20"},
      {"body", 1, "heighty", "heightxx", "1", "20"},
      {"body", 1, "tint", "tintcharx", "0", "20"},
      {"body", 1, "headshape", "headshapex", "0", get("maxheadshape")},
      {"body", 1, "shadow", "shadowx", "0", get("maxshadow")},
      {"body", 1, "ear1", "ear1x", "0", get("maxear")},
      {"body", 1, "ear2", "ear2x", "0", get("maxear")},
      {"body", 2, "posepagex.", "posepagex", "1", "25"},
      {"body", 2, "poselayer", "poselayerx", "1", "10"},
      {"body", 3, "fhairani", "fhairanix", "0", "6"},
      {"body", 3, "bhairani", "bhairanix", "0", "6"},
      {"body", 3, "capetailani", "capetailanix", "0", "6"},
      {"body", 3, "wingsani", "wingsanix", "0", "6"},
      {"body", 3, "skindisplay", "skindisplayx", "0", "15"},
      {"body", 3, "facelayer", "facelayerx", "1", "10"},
      {"body", 3, "handlayer", "handlayerx", "1", "4"},
      {"body", 3, "feetlayer", "feetlayerx", "1", "4"},
      {"body", 3, "coloralpha", "coloralphax", "0", "20"},
      {"body", 3, "linealpha", "linealphax", "0", "20"},
      {"body", 3, "allalpha", "allalphax", "0", "20"},
      {"profile", 1, "icon", "iconx", "1", "31"},
  };
  for (const auto& [section, page, arrows, field, least, most] : cases) {
    SCOPED_TRACE(arrows);
    open(section, page);
    // Starting at the top tests both wraps with two taps: heightyx goes from 20 to 1 on the right
    // arrow and back to 20 on the left.
    run("set " + field + ' ' + most + "\ntap custx." + arrows + "rightbt");
    EXPECT_EQ(get(field), least);
    run("tap custx." + arrows + "leftbt");
    EXPECT_EQ(get(field), most);
  }
}

TEST_F(MainPages, AZoomTapAfterAnEditMovesThePictureOnFromWhereItIs) {
  const struct {
    std::string section;
    int page;
    std::string edit;
  } cases[] = {{"body", 1, "heightleftbt"},
               {"body", 2, "poselayerrightbt"},
               {"body", 3, "fhairanirightbt"},
               {"profile", 1, "iconrightbt"},
               {"hair", 1, "asset1.rightbt"}};
  const display::Clip& character = stage()["char"];
  for (const auto& [section, page, edit] : cases) {
    SCOPED_TRACE(edit);
    open(section, page);
    // The camera is moved before the edit so that it is off the page's opening view. If the later
    // taps started over from that view, they would only repeat these steps, and the strict
    // comparisons below would fail.
    run("tap custx.zoomx.zoominbt\ntap custx.zoomx.downbt\ntap custx." + edit);
    const double scale = character.placing().scaleX, y = character.y();
    run("tap custx.zoomx.zoominbt\ntap custx.zoomx.downbt");
    EXPECT_GT(character.placing().scaleX, scale);
    EXPECT_GT(character.y(), y);
    // And the steps say where the camera is: zoom N is 1 + N/4 times, and each step down is 50 lower.
    EXPECT_DOUBLE_EQ(character.placing().scaleX, 1 + 0.25 * game().home.zoom);
    // A lower picture has a larger y but a smaller ypos: ypos 2 gives 675 and ypos 1 gives 725.
    EXPECT_DOUBLE_EQ(character.y(), 900 - 175 - 50 * (game().home.ypos - 1));
    run("tap custx.ui.closebt");
  }
}

TEST_F(MainPages, TheStudiosEditButtonAimsThePosePagesCamera) {
  run("tap botbarhome.studiobt\nsettle\ntap scharui.slotx1.bt\ntap scharinfo.editbt\nsettle");
  ASSERT_EQ(get("custpage"), "3");
  EXPECT_EQ(get("zoom") + ' ' + get("ypos"), "1 9");
  EXPECT_DOUBLE_EQ(stage()["char"].placing().scaleX, 1.25);
  // This is 345, whereas the step formula of the zoom test would give 325 for ypos 9, so the two
  // expectations can't share one formula.
  EXPECT_DOUBLE_EQ(stage()["char"].y(), 520 - 175);
}

TEST_F(MainPages, WidthFollowsHeightAndTheRightEarTheLeft) {
  open("body");
  // The unequal starting values tell following from stepping. Height goes from 11 to 12 and width
  // takes that 12, then steps to 11 alone; had width merely stepped along, it would go from 3 to 4
  // and back to 3.
  run("set heightxx 3\nset heightyx 11\nset ear1x 1\ntap custx.heightrightbt\ntap custx.heightyleftbt");
  // The left ear goes from 1 to 2 and brings the right ear to 2; the right ear's own arrow then
  // makes it 3 and leaves the left at 2, hence "23".
  run("tap custx.ear1rightbt\ntap custx.ear2rightbt");
  EXPECT_EQ(get("custx.heightx.numx:text"), "11/20•12/20");
  EXPECT_EQ(get("ear1x") + get("ear2x"), "23");
}

TEST_F(MainPages, EachSwatchOfTheBodyPageOpensItsOwnColour) {
  const std::pair<std::string, int> cases[] = {
      {"skintonex.skincc1", 1}, {"skintonex.skincc3", 3}, {"shadowcolorbt", 4},    {"tintcolorbt", 5},
      {"ear1color.cbt1", 301},  {"ear1color.cbt4", 304},  {"ear2color.cbt2", 306}, {"allcolbt4", 281},
  };
  for (const auto& [button, slot] : cases) {
    open("body");
    run("tap custx." + button);
    // The "all" button must ask first: the page stays at 2 until the confirmation is tapped.
    if (button.starts_with("all")) run("expect custpage 2\ntap custx.confirmation.confirmbt");
    EXPECT_EQ(game().editor.custpage, CustomizerPage::colours) << button;
    EXPECT_EQ(game().colour.choosecolor, slot) << button;
  }
}

TEST_F(MainPages, WhatIsNotAvailableSaysSoAndChangesNothing) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"body", 1, "randomizebt"},     {"body", 1, "colorsleftbt"},    {"body", 2, "staticposesbt"},
      {"body", 2, "animatedposesbt"}, {"body", 3, "blinkanirightbt"}, {"profile", 1, "fontbt"},
  };
  const Character before = game().character;
  for (const auto& [section, page, button] : cases) {
    open(section, page);
    // The wait gives the notice of the case before time to end. One still playing would satisfy
    // the check even if this button did nothing.
    run("tick 60\ntap custx." + button);
    EXPECT_TRUE(stage()["comingsoon"].playing()) << button;
    EXPECT_TRUE(game().character == before) << button;
  }
}

TEST_F(MainPages, AHeldArrowEndsOnTheMotionThatItsCounterShows) {
  open("body", 3);
  run("set fhairanix 0\npress custx.fhairanirightbt\ntick 12\nrelease\nexpect fhairanix 3");
  const display::Clip& fringe = stage()["char.char.head.head.fronthair"];
  // The motion plays on from its label, so the frame may already be past the start of "ani3".
  EXPECT_GE(fringe.frame(), fringe.frameOf("ani3"));
}

TEST_F(MainPages, ThePresetScreensMakeOneRingAndBrowsingChangesNothing) {
  const Character before = game().character;
  open("presets");
  int presets = 0;
  for (int screen = 1; screen <= 59; ++screen) {
    for (int card = 1; card <= 8; ++card) presets += stage()["custx"].numbered("presetx", card).visible();
    run("tap custx.presetrightbt");
  }
  // Category 13 takes 38 of the 59 screens, as 300 presets in eights fill 37 and a half; the other
  // 21 screens hold the 107.
  EXPECT_EQ(presets, 107 + 300);
  // Tap 59 has come back to the first screen, so one tap left must reach the last.
  run("expect presettypepage 1\nexpect custx.presetpagex.pagex:text 1/2\ntap custx.presetleftbt");
  run("expect presettypepage 13\nexpect custx.presetpagex.pagex:text 38/38");
  run("tap custx.presetbt5\nexpect custx.confirmation:frame 2");
  EXPECT_TRUE(game().character == before);
}

TEST_F(MainPages, APresetIsAskedForOnceAndCopiedAsFarAsChosen) {
  Character stored = game().character;
  stored.namex = "Stored";
  stored[PartId::fronthair].x = 0;
  stored[PartId::fronthair].colx[1] = stored[PartId::shirt].colx[1] = "ABCDEF";
  // Slot 10 is the second card on the second screen of category 13, 8 + 2, which is why the script
  // below turns one screen and taps presetbt2.
  game().records.slotstring[10] = records::writeCharacter(stored);
  Character expected = game().character;
  // The narrowed copy takes the front hair's colour alone. The stored name, the missing hair item
  // and the shirt's colour each differ too, and would show up if the copy reached further.
  expected[PartId::fronthair].colx[1] = "ABCDEF";

  open("presets");
  run("tap custx.mainpresetbt\ntap custx.presetpages.presetbt13\ntap custx.presetrightbt");
  run("tap custx.presetcopyrightbt\ntap custx.copycolorbt\ntap custx.copycolorbt");
  run("tap custx.presetbt2\ntap custx.confirmation.confirmbt");
  EXPECT_EQ(get("charstring1"), records::writeCharacter(expected));

  // One more tap on copycolorbt brings back the full copy after the two above. No confirmation is
  // tapped this time, since it was given for the first preset.
  run("tap custx.presetcopyleftbt\ntap custx.copycolorbt\ntap custx.presetbt2");
  EXPECT_TRUE(game().character == stored);
  EXPECT_EQ(get("slot"), "1");
}

TEST_F(MainPages, OnlyAnAppliedPresetWithALinkOffersIt) {
  open("presets");
  run("tap custx.mainpresetbt\ntap custx.presetpages.presetbt12\nexpect custx.channelbt:visible 0");
  run("tap custx.presetbt1\ntap custx.confirmation.confirmbt\nexpect custx.channelbt:visible 1");
  const std::string first = get("glinkx");
  run("tap custx.presetbt2");
  EXPECT_TRUE(first.starts_with("https://"));
  EXPECT_NE(get("glinkx"), first);
  run("tap custx.presetleftbt\nexpect custx.channelbt:visible 0");
}

/// What a picture shows of each clip in it.
std::string appearance(const display::Clip& clip) {
  const display::Matrix& m = clip.matrix();
  // A tint counts only as absent (1) or present (0), so two different tints read alike.
  std::string seen = clip.name() + " " + std::to_string(clip.visible()) + " " + std::to_string(clip.frame()) + " " +
                     std::to_string(clip.tint() == display::Tint{}) + " " + std::to_string(m.a) + " " +
                     std::to_string(m.b) + " " + std::to_string(m.c) + " " + std::to_string(m.tx) + " " +
                     std::to_string(m.ty) + "\n";
  for (const auto& child : clip.children()) seen += appearance(*child);
  return seen;
}

TEST_F(MainPages, APoseCellShowsThePoseOnAFigureThatWearsAndTakesNothing) {
  open("body", 2);
  const display::Clip& figure = stage()["custx.posex3.char.char"];
  const std::string plain = appearance(figure);
  EXPECT_FALSE(figure["body.body.shirt"].visible());
  EXPECT_FALSE(figure["head.head.fronthair.fronthair"].visible());
  EXPECT_EQ(figure["body.body.skinx"].tint(), display::Tint{});
  Character pose;
  records::readPose(game().records.posestring[3], pose);
  EXPECT_EQ(figure["handx.handx"].placing().rotation, pose[PartId::arm1].rot);

  run("set shirtx 3\nset fronthairx 2\nset skincolx1 FF0000\nset shirtcolx1 00FF00\nset tintcharx 20");
  run("set poselayerx 6\nset facelayerx 4\nset handlayerx 2\nset heightxx 5\nset skindisplayx 3");
  // Turning the pose page away and back has the cells shown anew, so the comparison doesn't rest
  // on a figure left over from before the changes.
  run("tap custx.posepagex.rightbt\ntap custx.posepagex.leftbt");
  EXPECT_EQ(appearance(figure), plain);
}

TEST_F(MainPages, OnlyAWholePoseCodeCanBeImported) {
  open("body", 2);
  run("tap custx.poseexportbt.bt");
  // The right length comes again between the wrong ones, so 81 and 79 must each hide a button that
  // was showing.
  for (const int bars : {80, 81, 80, 79}) {
    // The old text is deleted first, or the lengths would add up: 80 and 81 bars would make 161.
    run("tap custx.poseexport.importcodebt\ntap typenamego.ex.deletebt\ntype " + std::string(bars, '|') +
        "\nkey enter");
    EXPECT_EQ(stage()["custx.poseexport.importbt"].visible(), bars == 80) << bars;
  }
}

TEST_F(MainPages, APoseCodeIsImportedEvenByACharacterWhosePoseNumberNamesNone) {
  run("set posex 9999");
  open("body", 2);
  run("tap custx.poseexportbt.bt\ntap custx.poseexport.importcodebt\ntype 7" + std::string(80, '|'));
  run("key enter\ntap custx.poseexport.importbt");
  EXPECT_EQ(get("poselayerx"), "7");
}

TEST_F(MainPages, TheOfflineCodeIsOneLineAndIsThatOfTheCharacterOnShow) {
  Character other = game().character;
  other.namex = "Other";
  other.profilex = "a\r\nb\nc\rd";
  // Entry 64 is the first on page 10, after nine pages of seven; one tap left from page 1 wraps
  // round to it.
  game().community.exportname[64] = other.namex;
  game().community.exportstring[64] = records::writeCharacter(other);

  open("profile");
  run("tap custx.importexportbt\nexpect custx.exporthistory1:visible 0\ntap custx.historypagea.leftbt");
  run("expect custx.historypagea.pagex:text Page 10/10\ntap custx.exporthistory1.bt\ntap custx.offexportbt");
  EXPECT_EQ(get("charstring1"), records::writeCharacter(other));
  // The character keeps its line breaks, as checked above; only the clipboard text is flattened. A
  // "\r\n" pair becomes one space, not two, and a lone "\n" or "\r" becomes one as well.
  other.profilex = "a b c d";
  EXPECT_EQ(get("@clipboard"), records::writeCharacter(other));

  run("tap custx.undox.undobt");
  EXPECT_NE(get("namex"), "Other");
}

TEST_F(MainPages, TheCooldownRefusesRequestsButNotTheCopyOfAnId) {
  open("profile");
  run("tap custx.importexportbt\nset datatimer 100\ntap custx.exportbt\ntap custx.importbt2");
  run("expect custx.copied2.copyx:frame 2\nexpect custx.copied1.copyx:frame 2\nexpect typingpick 0\nexpect "
      "getexportid");
  // The same button that was refused above now has an id to copy, and answers with frame 1 instead
  // of 2.
  run("set getexportid ABCD1234\ntap custx.exportbt\nexpect custx.copied2.copyx:frame 1");
  EXPECT_EQ(get("@clipboard"), "ABCD1234");
}

}  // namespace
}  // namespace dollvane::editor
