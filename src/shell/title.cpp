/*
 * Runs the title scene. Its set-up resets the view state, draws the built-in dolls, starts the
 * music and loads the records, then wires the buttons. `reachend` links the animation to the touch
 * area: it is off until the animation's end frame runs its script, and decides whether a touch
 * skips ahead or leaves the title.
 */
#include "shell/title.h"

#include "display/stage.h"
#include "records/built_in.h"
#include "records/character_record.h"
#include "records/seeding.h"
#include "render/draw_character.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/sound.h"
#include "shell/terms.h"

namespace dollvane::shell {
namespace {

constexpr int kDollsOnStage = 3;

void finishAnimation(GameState& game) { game.shell.reachend = Flag::on; }

void touchxx(GameState& game) {
  // A touch during the animation only jumps to its end, whose script sets reachend; the next touch
  // goes on.
  if (game.shell.reachend == Flag::off) return game.stage["titlebg"].gotoAndStop("end");
  // Without a saved game the way home leads through the terms, whose play button then requests the
  // scene.
  if (game.account.firsttime == SavedGame::none) return openTerms(game);
  playsfx(game);
  requestScene(game, SceneId::home);
}

void homeoptionbtx(GameState& game) { game.stage["titleoptionsx"].gotoAndStop(kPopupOpen); }

/// Puts the features back to how a new sitting finds them.
void resetViews(GameState& game) {
  // These fields live in the shared game state and outlast a scene, so a return to the title must
  // clear them here; otherwise the last visit's zoom, pages and pending flags would carry over.
  game.records.chartype = CharacterSource::currentSlot;
  game.records.copystyle = CopyScope::all;
  game.records.colorstyle = CopyColourMode::shapesAndColours;
  game.records.docopy = Flag::off;
  game.render.defaultpose = Flag::off;

  game.home.zoom = 3;
  game.home.ypos = 6;
  game.home.zoomin = game.home.yposin = 1;
  game.home.hideui = ViewMode::normal;
  game.home.studiopage = 1;

  game.editor.oldcustpage = CustomizerPage::closed;
  game.editor.presetpage = game.editor.posepagex = 1;
  game.editor.updateposes = Flag::off;

  game.wenza.unitstype = UnitView::large;
  game.wenza.restartwenza = Flag::off;
  game.studio.goedit = Flag::off;

  game.community.maxgifts = 0;
  game.community.date = {};
  game.community.glinkx.clear();
  game.community.checkdb = Flag::off;
  game.community.datatimer = 0;
}

/// The dolls on the little stage are always the built-in ones, whatever the player has made of their slots.
void drawCast(GameState& game) {
  const std::string& art = records::artFolder(game);
  const auto& cast = records::builtInTable(art, "main");
  // Places count from 1 and the cast from 0, so place 3 takes cast[2]; the table needs at least
  // kDollsOnStage entries.
  for (int place = 1; place <= kDollsOnStage; ++place) {
    Character doll;
    records::readCharacter(records::builtInCharacter(art, cast[place - 1].name), doll);
    render::drawCharacter(game.stage["titlebg"].numbered("doll", place), doll);
  }
}

void setUpTitle(GameState& game) {
  display::Stage& stage = game.stage;
  game.shell.mapx = SceneId::title;
  // Must be off on each visit, or the first touch would leave at once instead of skipping the
  // animation.
  game.shell.reachend = Flag::off;
  stage["vnum"].setText(game.shell.versionname + " " + game.shell.vver);
  stage["fadexx"].gotoAndPlay("loadstart2");
  resetViews(game);
  drawCast(game);

  playMusic(game, game.account.bgmusic);
  records::loadfirst(game);
  records::loadsecond(game);

  stage["termsbt"].onPress(openTerms, game);
  stage["homeoptionbt"].onPress(homeoptionbtx, game);
  stage["touchx"].onPress(touchxx, game);
}

}  // namespace

void addTitleScripts(GameState& game) {
  onScene(game, SceneId::title, setUpTitle);
  game.stage.scripts().add("title-animation", "end", finishAnimation, game);
}

}  // namespace dollvane::shell
