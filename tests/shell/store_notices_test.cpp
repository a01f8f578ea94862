/*
 * Checks what the player is told when the save file is damaged and when the disk refuses a write.
 * The first tests play a game in a folder, spoil its store and start a second game there. The next
 * set the damage in the game's records and compare the wording of the dialog. The last make writes
 * fail, or call for the toast directly, and check when it appears, that the edit survives, and
 * where it stands in three layouts.
 */
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "platform/folders.h"
#include "platform/sqlite_store.h"
#include "play/script.h"
#include "shell/store_notices.h"
#include "support/game_test.h"
#include "support/refusing_disk.h"
#include "support/store_pages.h"

namespace dollvane::shell {
namespace {

// For use after a restart: goes through the title and ends with a check that the game has arrived.
constexpr char kToHome[] = "tap opentouchx\nsettle\ntick 60\ntap touchx\nsettle\nexpect mapx 4\n";

constexpr char kSheet[] = "damagex.fitx.sheetx";

// A name that starts with a colon is a property of the sheet itself, so ":frame" gives
// "damagex.fitx.sheetx:frame"; "countx:text" names a clip inside it and gets a dot in between.
std::string expectOnSheet(const std::string& what, const std::string& value) {
  return "expect " + std::string(kSheet) + (what.starts_with(':') ? "" : ".") + what + " " + value + "\n";
}

// Wipes the SQLite header and the root of the schema, which the file cannot be opened without, and
// leaves the other pages as they are.
void zeroFirstPage(const std::string& file) {
  tests::StorePages pages(file);
  pages.zero(1);
  pages.save();
}

TEST(StoreNotices, ADamagedSaveIsToldOnceOverTheTitleAndTheGameGoesOn) {
  // The lambdas capture nothing, so they convert to the plain function pointer in this table. Each
  // case says how the file is spoiled, what the dialog must say and where the game goes on.
  const struct {
    const char* damage;
    void (*spoil)(const std::string& file);
    std::string told;   ///< What the dialog says.
    std::string after;  ///< What follows Continue and a tap on the title.
  } cases[] = {
      {"a zeroed page",
       [](const std::string& file) {
         tests::StorePages pages(file);
         // Wipes an overflow page, where SQLite puts the rest of a row too long for its leaf. The
         // damage thus hits part of a long record and not the structure of the file.
         pages.zero(pages.overflowHolding("Dollvane Blank Template"));
         pages.save();
       },
       expectOnSheet(":frame", "1") + expectOnSheet("countx:text", "All 16 characters came back") +
           expectOnSheet("charsstate:frame", "2") + expectOnSheet("posesstate:frame", "1"),
       "settle\nexpect mapx 4\n"},
      {"a file that is gone", [](const std::string& file) { std::filesystem::remove(file); },
       expectOnSheet(":frame", "2") + expectOnSheet("countx:text", "All 16 characters came back") +
           expectOnSheet("copyx:text",
                         "All of them are as they were when the game last started, from the copy kept then.") +
           expectOnSheet("charsstate:frame", "2"),
       "settle\nexpect mapx 4\n"},
      {"a zeroed first page, which the rows do not need", [](const std::string& file) { zeroFirstPage(file); },
       expectOnSheet(":frame", "1") + expectOnSheet("countx:text", "All 16 characters came back") +
           expectOnSheet("copyx:text", "Everything could still be read.") + expectOnSheet("historystate:frame", "1"),
       "settle\nexpect mapx 4\n"},
      // Nothing at all comes back: the dialog says so, and the game begins as on its first start.
      {"a file of other bytes and no copy",
       [](const std::string& file) {
         tests::writeFile(file, std::string(64 * 1024, 'x'));
         std::filesystem::remove(platform::keptCopyOf(file));
       },
       expectOnSheet(":frame", "3") +
           expectOnSheet(
               "copyx:text",
               "The game starts afresh, as on its very first start. The damaged file is kept aside, untouched."),
       "expect termsx:frame 3\nexpect firsttime 1\n"},
  };
  for (const auto& [damage, spoil, told, after] : cases) {
    const platform::TemporaryFolder folder;
    const play::PlayerOptions options{.device = {.store = folder.path()}};
    {
      // The first game ends with this block, so it has let go of the store before the file is
      // spoiled.
      play::Player first(options);
      play::runScript(first, "newgame\nrestart");  // The second start keeps a copy of the store.
    }
    spoil(folder.path() + "/" + platform::kStoreFile);

    play::Player second(options);
    SCOPED_TRACE(damage);
    // Frame 3 of damagex is the open dialog and frame 2 the closed one. After Continue the script
    // plays on and restarts once more, where frame 2 shows that the damage is not told again.
    play::runScript(second, "tap opentouchx\nsettle\nexpect damagex:frame 3\n" + told +
                                "tap touchx\nexpect reachend 1\n"
                                "tap " +
                                std::string(kSheet) +
                                ".okbt\ntick 1\nexpect damagex:frame 2\n"
                                "tick 60\ntap touchx\n" +
                                after + "restart\ntap opentouchx\nsettle\nexpect damagex:frame 2");
  }
}

// A game that ends while the dialog is up, however it ends, tells the damage again at its next start.
TEST(StoreNotices, ADamagedSaveIsToldAgainUntilTheDialogIsClosed) {
  const platform::TemporaryFolder folder;
  const play::PlayerOptions options{.device = {.store = folder.path()}};
  {
    play::Player first(options);
    play::runScript(first, "newgame\nrestart");
  }
  zeroFirstPage(folder.path() + "/" + platform::kStoreFile);
  play::Player second(options);
  // The first restart comes with the dialog still open, and it must be back. The second comes one
  // tick after Continue, so the fact that the player was told has to be stored by then.
  play::runScript(second,
                  "tap opentouchx\nsettle\nexpect damagex:frame 3\nrestart\n"
                  "tap opentouchx\nsettle\nexpect damagex:frame 3\n" +
                      expectOnSheet("countx:text", "All 16 characters came back") + "tap " + kSheet +
                      ".okbt\ntick 1\nrestart\ntap opentouchx\nsettle\nexpect damagex:frame 2");
}

/// What the dialog says of damage that only a device could make, such as a copy that lacks what the file lost.
class DamageTold : public tests::GameTest {
 protected:
  DamageTold() { run("newgame"); }

  // Puts the damage straight into the records, with no file spoiled, and goes to the title, where
  // the dialog is shown. It has to be called from the home page, since it starts at the options
  // button there.
  void tell(const StoreDamage& damage) {
    game().records.damage = damage;
    run("tap ui.optionsbt\nsettle\ntap optionsx.optx.titlebt\nsettle\ntick 30");
  }
};

TEST_F(DamageTold, SaysWhatBecameOfTheCharactersAndOfEachKind) {
  using enum Recovered;
  // The number of characters is of those that came back, and those from the copy are part of it:
  // 30 back, 12 of them from the copy, and 10 lost make 30 of 40. When none came back the heading
  // gives no number.
  const struct {
    StoreDamage damage;
    const char* count;
    const char* copy;
    Recovered characters;
  } cases[] = {
      {{.characters = 8, .charactersFromCopy = 1, .characterRecords = fromCopy},
       "All 8 characters came back",
       "One of them is as it was when the game last started, from the copy kept then.",
       fromCopy},
      {{.characters = 8, .charactersFromCopy = 8, .characterRecords = fromCopy},
       "All 8 characters came back",
       "All of them are as they were when the game last started, from the copy kept then.",
       fromCopy},
      {{.characters = 30, .charactersFromCopy = 12, .charactersLost = 10, .characterRecords = lost},
       "30 of 40 characters came back",
       "12 of them are as they were when the game last started, from the copy kept then. The other 10 could not be "
       "read and start afresh.",
       lost},
      {{.characters = 15, .charactersLost = 1, .characterRecords = lost, .studio = none},
       "15 of 16 characters came back",
       "The other one could not be read and starts afresh.",
       lost},
      {{.characters = 0, .charactersLost = 316, .characterRecords = none, .poses = fromCopy},
       "No character could be read",
       "Every character starts afresh. Here is what else came back, and from where.",
       none},
      {{.characters = 16, .characterRecords = fromCopy},
       "All 16 characters came back",
       "Here is what else came back, and from where.",
       fromCopy},
      {{.characters = 16, .studio = none},
       "All 16 characters came back",
       "Here is what else came back, and from where.",
       whole},
  };
  for (const auto& [damage, count, copy, characters] : cases) {
    SCOPED_TRACE(count);
    // A copy, so that the two flags can be set for all cases in one place while the table lists
    // only what differs.
    StoreDamage told = damage;
    told.untold = Flag::on;
    told.fileSetAside = Flag::on;
    tell(told);
    EXPECT_EQ(get(std::string(kSheet) + ":frame"), "1");
    EXPECT_EQ(get(std::string(kSheet) + ".countx:text"), count);
    EXPECT_EQ(get(std::string(kSheet) + ".copyx:text"), copy);
    // The clip has one frame for each value of Recovered, so the order of its frames must follow
    // the numbers of the enum.
    EXPECT_EQ(get(std::string(kSheet) + ".charsstate:frame"), std::to_string(static_cast<int>(characters)));
    EXPECT_EQ(get(std::string(kSheet) + ".studiostate:frame"), std::to_string(static_cast<int>(damage.studio)));
    // Closes the dialog and returns to the home page, where the next case has to begin.
    run("tap " + std::string(kSheet) + ".okbt\ntick 60\ntap touchx\nsettle\nexpect mapx 4");
  }
}

class SaveRefused : public tests::GameTest {
 protected:
  SaveRefused() { run("newgame"); }

  /// An edit that the editor stores as its page closes.
  void edit() { run("tap ui.upperbt\ntap custx.asset1.rightbt\ntap custx.ui.closebt\ntick 1"); }
  // Frame 2 is the toast at rest; any other frame means that it is on its way in, showing or on
  // its way out.
  std::string toast() { return get("savenotice:frame"); }
};

TEST_F(SaveRefused, IsToldOnceForARunOfRefusalsAndNoEditIsLost) {
  {
    // Limits the shortage to this block. SQLITE_FULL is what SQLite reports when there is no room
    // left.
    const tests::RefusingDisk full(SQLITE_FULL);
    edit();
    EXPECT_NE(toast(), "2");
    // Long enough for the toast to go away by itself, so that a second one could be noticed.
    run("tick 100");
    EXPECT_EQ(toast(), "2");
    // This refusal belongs to the same run, so the toast stays away, even after a change of pages.
    edit();
    run("tap botbarhome.lifebt\nsettle\ntap botbarhome.homebt\nsettle");
    EXPECT_EQ(toast(), "2");
  }
  // This write succeeds. It shows no toast, and it ends the run of refusals.
  edit();
  EXPECT_EQ(toast(), "2");
  {
    // A different error after a good write begins a new run, so the toast must appear again.
    const tests::RefusingDisk failing(SQLITE_IOERR_WRITE);
    edit();
    EXPECT_NE(toast(), "2");
  }
  // Read while the last edit has been refused and is held by the game alone. The script below
  // gives it another chance to be written and then restarts, so an equal shirt must have come from
  // the store.
  const std::string shirt = get("shirtx");
  run("background\nforeground\nrestart\n" + std::string(kToHome));
  EXPECT_EQ(get("shirtx"), shirt);
}

/// The toast stays a few seconds. In each layout it stands centred on the screen, with text as large as it has in
/// portrait; in front of any dialog, clear of the row of its heading and of its close and confirm buttons; and it takes
/// no touch from what lies under it.
class SaveRefusedToast : public testing::TestWithParam<std::tuple<platform::PixelSize, int>> {
 protected:
  SaveRefusedToast() : player({.device = {.screen = std::get<0>(GetParam())}}) {
    play::runScript(player, "newgame");
    // The game begins in portrait, layout 1. The button just asks for landscape; whether that
    // becomes 2 or 3 follows from the screen.
    if (layout() != 1)
      play::runScript(player,
                      "tap ui.optionsbt\nsettle\ntap optionsx.optx.layoutbt2\nsettle\n"
                      "tap optionsx.closebt\nsettle");
  }

  static int layout() { return std::get<1>(GetParam()); }

  // Bounds are in the clip's own coordinates. Taking them to the stage makes clips with different
  // parents comparable.
  display::Box boxOf(const display::Clip& clip) { return clip.toStage() * clip.bounds(); }

  /// Of the lines of text on show in the toast, the height of the smallest on the stage.
  double smallestText(const display::Clip& clip) {
    // A hidden clip hides its children too, so the search stops here. The huge value stands for no
    // text and cannot win the minimum.
    if (!clip.visible()) return 1e9;
    double smallest = clip.isText() && !clip.text().empty() ? boxOf(clip).height() : 1e9;
    for (const auto& child : clip.children()) smallest = std::min(smallest, smallestText(*child));
    return smallest;
  }

  /// Where the toast stands; `heading` names a clip in the heading of the dialog open under it, and `buttons` the
  /// dialog's close and confirm buttons.
  void expectToastInPlace(const std::string& heading = "", std::initializer_list<const char*> buttons = {}) {
    const display::Clip& notice = player.stage()["savenotice"];
    const display::Clip& toast = notice["placex"];
    // The frame of the toast is the number of the layout. The checks below mean nothing for the
    // wrong one, so this one ends the function.
    ASSERT_EQ(toast.frame(), layout());
    const display::Box box = boxOf(toast);
    const display::Box screen = player.stage().visibleArea();
    // The box equals its part within the screen only if none of it sticks out.
    EXPECT_EQ(box.within(screen), box);
    EXPECT_NEAR(box.centre().x, screen.centre().x, 1);
    // A line of the portrait toast's detail; the slim landscape line that was easy to miss was 16.25.
    EXPECT_GE(smallestText(toast), 17.5);
    if (!heading.empty()) {
      const display::Clip& dialog = player.stage()[heading];
      ASSERT_TRUE(dialog.shown());
      const display::Box title = boxOf(dialog);
      // The whole row has to be clear, not just the heading itself. With a heading from 40 to 90,
      // a toast from 90 to 150 passes and one from 80 to 140 does not, wherever they stand from
      // left to right.
      EXPECT_TRUE(box.bottom <= title.top || box.top >= title.bottom) << "over the row of the heading";
      for (const char* button : buttons) EXPECT_FALSE(box.overlaps(boxOf(player.stage()[button]))) << button;
      const auto& layers = player.stage().root().children();
      // Climbs to the ancestor directly below the root, because only children of the same parent
      // have an order that can be compared.
      const auto stackOf = [&layers](const display::Clip* clip) {
        while (clip->parent() != &clip->stage().root()) clip = clip->parent();
        return std::ranges::find(layers, clip, &std::shared_ptr<display::Clip>::get) - layers.begin();
      };
      // Children that come later are drawn in front, so the toast needs the higher place.
      EXPECT_GT(stackOf(&notice), stackOf(&dialog));
    }
    // Tries 9 by 5 points, edges and corners included, and follows each hit up to the root. The
    // toast must not be on that path, or it would have taken the touch.
    for (int row = 0; row <= 4; ++row) {
      for (int column = 0; column <= 8; ++column) {
        const display::Point point{box.left + box.width() * column / 8, box.top + box.height() * row / 4};
        for (const display::Clip* hit = player.stage().root().topmostAt(point); hit; hit = hit->parent()) {
          EXPECT_NE(hit, &notice) << point.x << ", " << point.y;
        }
      }
    }
  }

  play::Player player;
};

TEST_P(SaveRefusedToast, StandsCentredOverTheEditor) {
  constexpr char kEdit[] = "tap ui.upperbt\ntap custx.asset1.rightbt\n";
  // Closing the editor and turning to its next page both store the edit, so either can meet the
  // full disk.
  for (const char* leave : {"tap custx.ui.closebt", "tap custx.ui.rightbt"}) {
    SCOPED_TRACE(leave);
    {
      const tests::RefusingDisk full(SQLITE_FULL);
      play::runScript(player, kEdit + std::string(leave) + "\ntick 20");
      // No dialog is open here, so only place and size of the text are checked.
      expectToastInPlace();
    }
    // A write that succeeds ends the run of refusals, so that the next one is told again.
    play::runScript(player, "gohome\n" + std::string(kEdit) + "tap custx.ui.closebt\ntick 100");
  }
}

TEST_P(SaveRefusedToast, StandsInFrontOfEveryDialogClearOfItsHeadingAndItsButtons) {
  // The heading is often given by the close button in its row, since the row is what must stay
  // clear. The listed buttons have to be free of the toast but may share its height.
  const struct {
    const char* open;
    const char* heading;
    std::initializer_list<const char*> buttons;
  } dialogs[] = {
      {"tap ui.cpanel2.slotsbt", "slotsgo.closebt", {"slotsgo.closebt2"}},
      {"tap ui.optionsbt", "optionsx.closebt", {"optionsx.closebt2"}},
      {"tap ui.optionsbt\nsettle\ntap optionsx.optx.resetbt",
       "optionsx.closebt",
       {"optionsx.optx.deletex.nobt", "optionsx.optx.deletex.yesbt"}},
      {"tap ui.optionsbt\nsettle\ntap optionsx.optx.termsbt", "termsx.closebt", {"termsx.playbt"}},
      {"tap ui.profilebt\ntap custx.namebt", "typenamego.ex.titlex", {"typenamego.cancelbt", "typenamego.ex.savebt"}},
      {"tap ui.bgbt", "homebgs.closebt", {"homebgs.closebt2"}},
      {"tap ui.presetsbt\ntap custx.presetbt2",
       "custx.confirmation.closebt",
       {"custx.confirmation.cancelbt", "custx.confirmation.confirmbt"}},
      {"tap botbarhome.wenzabt\nsettle\ntap wenzamain.helpbt", "wenzahelp.closebt", {"wenzahelp.closebt2"}},
  };
  for (const auto& [open, heading, buttons] : dialogs) {
    SCOPED_TRACE(heading);
    play::runScript(player, std::string(open) + "\nsettle");
    // Calls for the toast directly, so that no refused write is needed while the dialog is open.
    showSaveRefused(player.game());
    play::runScript(player, "tick 20");
    expectToastInPlace(heading, buttons);
    // Waits until the toast is gone and leaves the dialog, so that the next one opens from the
    // home page.
    play::runScript(player, "tick 100\ngohome");
  }
}

// The sizes lead to the three layouts: a portrait screen, then 1024 / 768 = 1.33 for the narrower
// landscape ratio and 1280 / 720 = 1.78 for the wider one.
INSTANTIATE_TEST_SUITE_P(Layouts, SaveRefusedToast,
                         testing::Values(std::tuple{platform::PixelSize{540, 1026}, 1},
                                         std::tuple{platform::PixelSize{1024, 768}, 2},
                                         std::tuple{platform::PixelSize{1280, 720}, 3}));

}  // namespace
}  // namespace dollvane::shell
