/*
 * Runs the featured scene, which shows one entry of the weekly or the creators' board. Entering
 * the scene goes back to entry 1 and wires the buttons; the arrows and board buttons then change
 * `featshow` or `featpage` and call updatefeat. That picks the stored record, keeps it in
 * `featstring` if it is usable, and redraws heading and entry. An empty `featstring` marks a place
 * without a character, and the slot and link buttons then do nothing.
 */
#include "community/boards.h"

#include "community/community.h"
#include "community/received_character.h"
#include "display/stage.h"
#include "home/home.h"
#include "records/character_record.h"
#include "render/render.h"
#include "shell/scenes.h"
#include "shell/sound.h"
#include "state/numbers.h"

namespace dollvane::community {
namespace {

using display::Clip;

/// The frame of the clips that are drawn once for portrait and once for both landscape layouts.
int orientationFrame(const GameState& game) { return game.account.layout == ScreenLayout::portrait ? 1 : 2; }

/// Writes a text such as `namex`, and its shadow `namexx`.
void setShadowed(Clip& owner, const std::string& name, const std::string& text) {
  owner[name].setText(text);
  owner[name + "x"].setText(text);
}

/// A short or damaged feed, or a record that no game could have written, leaves a place on a board without a character.
bool hasEntry(const GameState& game) { return !game.community.featstring.empty(); }

// The board's number is both the index of its date and the frame of the two clips, so the three
// must stay in step.
void drawHeading(GameState& game) {
  const int board = game.community.featpage;
  const std::string& date = game.community.date[board];
  Clip& heading = game.stage["feattitle"];
  setShadowed(heading, "titlex", board == kCreatorsBoard ? "Featured Rudevezuzev" : "Roverer Uduzer");
  setShadowed(heading, "datex", date.empty() ? "" : "Updated " + date);
  game.stage["botfeat"].gotoAndStop(board);
  game.stage["featarch"].gotoAndStop(board);
}

// Showing an entry overwrites the working character. Without one, the character stays as it was
// and only its rig and icon are hidden.
void drawEntry(GameState& game) {
  const bool present = hasEntry(game);
  // A reference, so the texts further down show what readCharacter has just filled in.
  const Character& character = game.character;
  if (present) {
    records::readCharacter(game.community.featstring, game.character);
    game.render.openslots = SlotIconMode::featuredSlot;
    render::updatesloticonsgo(game);
    render::requestFullRedraw(game);
    game.render.playani = Flag::on;
    render::updatechar(game);
  }
  game.stage["featchar"].setVisible(present);
  game.stage["featempty"].setVisible(!present);
  game.stage["fslotx.icon"].setVisible(present);

  Clip& box = game.stage["featbox"];
  setShadowed(box, "namex", present ? character.namex : "Nothing here yet");
  setShadowed(box, "creatorx", present ? "By: " + character.creatorx : "");
  box["profilex"].setText(present ? character.profilex : "Come back soon to see who is featured.");
  setShadowed(box["numx"], "numx", "#" + std::to_string(game.community.featshow));
}

// A record that receivedCharacter turns down becomes an empty text, which drawEntry reads, so this
// must be set before drawing. `glinkx` keeps its last value on the weekly board, where the button
// for it is hidden.
void updatefeat(GameState& game) {
  CommunityFields& boards = game.community;
  const bool creators = boards.featpage == kCreatorsBoard;
  boards.featstring = receivedCharacter((creators ? boards.gfeat : boards.feat)[boards.featshow]).value_or("");
  if (creators) boards.glinkx = boards.glink[boards.featshow];
  game.stage["featbox.videobt"].setVisible(creators);
  drawHeading(game);
  drawEntry(game);
}

void stepEntry(GameState& game, int by) {
  game.community.featshow = stepped(game.community.featshow, by, 1, kBoardLength);
  updatefeat(game);
}

// Pressing the button of the board on show keeps the current entry; a real change starts again at
// the first.
void showBoard(GameState& game, int board) {
  if (game.community.featpage == board) return;
  game.community.featpage = board;
  game.community.featshow = 1;
  updatefeat(game);
}

void fslotbtx(GameState& game) {
  if (hasEntry(game)) home::openSlots(game, SlotRequest::storeFeatured);
}

// The button shows for the whole creators' board, so a place without a usable character or a link
// is caught here.
void videobtx(GameState& game) {
  if (hasEntry(game) && !game.community.glinkx.empty()) openCreatorLink(game);
}

void fbackbtx(GameState& game) {
  shell::requestScene(game, SceneId::home);
  shell::playsfx(game);
}

// `featpage` is left alone, because the home button that led here has already chosen the board.
// Clearing `specialslot` drops any slot request still set from before.
void setUpScene(GameState& game) {
  display::Stage& stage = game.stage;
  game.community.featshow = 1;
  game.home.specialslot = SlotRequest::none;
  for (const char* name : {"feattitle", "featbox"}) stage[name].gotoAndStop(orientationFrame(game));
  updatefeat(game);

  stage["featbox.leftbt"].onPress(stepEntry, game, -1);
  stage["featbox.rightbt"].onPress(stepEntry, game, +1);
  stage["featbox.videobt"].onPress(videobtx, game);
  stage["botfeat.gbt1"].onPress(showBoard, game, kWeeklyBoard);
  stage["botfeat.gbt2"].onPress(showBoard, game, kCreatorsBoard);
  stage["fslotx.bt"].onPress(fslotbtx, game);
  stage["fbackbt"].onPress(fbackbtx, game);
}

}  // namespace

void addBoardScripts(GameState& game) {
  // The script keeps a reference to the game, which must outlive it, and so reads the layout
  // afresh at each run.
  game.stage.scripts().add("featured-layout", 1, [&game](Clip& layout) { layout.gotoAndStop(orientationFrame(game)); });
  shell::onScene(game, SceneId::featured, setUpScene);
}

}  // namespace dollvane::community
