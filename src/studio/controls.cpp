/*
 * Connects the studio's buttons and touches to changes of its fields. Most handlers for the
 * selected character change its slot's fields and then call updatestudio(), which redraws and
 * stores the scene. A drag runs in three stages: a press on the background starts it, each tick
 * moves the rig, and the release ends it and stores the place. Slot 0 stands for no selection.
 */
#include "studio/controls.h"

#include "display/stage.h"
#include "home/home.h"
#include "shell/popup.h"
#include "shell/scenes.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "state/numbers.h"
#include "studio/record.h"
#include "studio/scene.h"
#include "studio/studio.h"

namespace dollvane::studio {
namespace {

using display::Clip;

constexpr int kRotationStep = 5;
/// Stepping up starts over after the one, and stepping down below 0 comes to the other.
constexpr int kLargestScaleUpwards = 30;
constexpr int kLargestScale = 40;
/// A moving character is held by the face: its feet are this far below the finger for each step of its scale.
constexpr double kHoldHeightPerStep = 45;

// The selected character

void select(GameState& game, int slot) {
  game.studio.spick = slot;
  // Selecting a character also puts it in the scene; deselecting leaves it there.
  if (slot != 0) game.studio.scharon[slot] = PlacedState::placed;
  // The name must be read before updatestudio(), which shows it in the info panel.
  readSelectedName(game);
  updatestudio(game);
}

void touchsblockx(GameState& game) {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    if (!game.stage["scharui"].numbered("slotx", cell)["bt"].underFinger()) continue;
    const int slot = slotOfCell(game.studio, cell);
    // A second touch on the selected cell deselects it.
    return select(game, slot == game.studio.spick ? 0 : slot);
  }
}

void rotate(GameState& game, int degrees) {
  int& rotation = game.studio.scharrot[game.studio.spick];
  // The upper limit is 355, as 360 would be the same angle as 0.
  rotation = stepped(rotation, degrees, 0, 360 - kRotationStep);
  updatestudio(game);
}

void resize(GameState& game, int step) {
  int& scale = game.studio.scharscale[game.studio.spick];
  scale = stepped(scale, step, 0, step > 0 ? kLargestScaleUpwards : kLargestScale);
  updatestudio(game);
}

void sflipbtx(GameState& game) {
  int& flip = game.studio.scharflip[game.studio.spick];
  // Widened to 64 bits first, since negating the smallest int would overflow.
  flip = saturated(-std::int64_t{flip});
  updatestudio(game);
}

void sremovebtx(GameState& game) {
  // Must come before select(), which sets `spick` to 0 and so loses the slot to remove.
  game.studio.scharon[game.studio.spick] = PlacedState::notPlaced;
  select(game, 0);
}

// Moving and viewing

void followFinger(GameState& game) {
  StudioFields& studio = game.studio;
  const display::Point finger = game.stage.touchPoint();
  // At scale 20 the feet go 900 below the finger, so a touch at y 100 sets ypos to 1000.
  const double feet = finger.y + studio.scharscale[studio.spick] * kHoldHeightPerStep;
  studio.scharxpos[studio.spick] = saturated(static_cast<std::int64_t>(finger.x));
  studio.scharypos[studio.spick] = saturated(static_cast<std::int64_t>(feet));
  // Moves the rigs alone; the record is written once, by way of endMove(), and not on every tick.
  placeRigs(game);
}

void startmove(GameState& game) {
  if (game.studio.spick == 0) return;
  game.studio.movemode = Flag::on;
  showControls(game);
  game.stage["sblocker"].onTick([&game] { followFinger(game); });
}

void endMove(GameState& game) {
  // The blocker is also up while viewing, when a release has no drag to end.
  if (game.studio.movemode == Flag::off) return;
  game.studio.movemode = Flag::off;
  game.stage["sblocker"].onTick(nullptr);
  updatestudio(game);
}

void startViewing(GameState& game) {
  game.studio.viewmode = Flag::on;
  showControls(game);
  shell::raiseQuality(game);
}

void endViewing(GameState& game) {
  // The blocker is also up during a drag, and a press then must leave the quality alone.
  if (game.studio.viewmode == Flag::off) return;
  game.studio.viewmode = Flag::off;
  showControls(game);
  shell::applyQuality(game);
}

// The bar's page, and the ways out

void sstudioslotsbtx(GameState& game) {
  // Flips between the two halves of the main slots: cell 1 stands for slot 1, then for slot 9.
  game.studio.studioslotshow = game.studio.studioslotshow == 1 ? 2 : 1;
  loadstudio(game);
}

void exitstudio(GameState& game) {
  savestudiostring(game);
  shell::jumpToScene(game, SceneId::home);
  shell::playsfx(game);
}

void seditbtx(GameState& game) {
  // The slot and the flag have to be in place before exitstudio() starts the jump home.
  game.account.slotmain = SlotKind::main;
  game.account.slot = game.studio.spick;
  game.studio.goedit = Flag::on;
  exitstudio(game);
}

// Panels

void openPanel(GameState& game, const char* panel) { game.stage[panel].gotoAndStop(shell::kPopupOpen); }

/// For the panels that have no close button, and clear themselves.
void flashPanel(GameState& game, const char* panel) { game.stage[panel].gotoAndPlay(shell::kPopupOpen); }

}  // namespace

void attachControls(GameState& game) {
  game.stage["sbg"].onPress(startmove, game);
  game.stage["sblocker"].onRelease(endMove, game);
  game.stage["sblocker"].onPress(endViewing, game);

  Clip& info = game.stage["scharinfo"];
  info["rotleftbt"].onPress(rotate, game, -kRotationStep);
  info["rotrightbt"].onPress(rotate, game, +kRotationStep);
  info["scaledownbt"].onPress(resize, game, -1);
  info["scaleupbt"].onPress(resize, game, +1);
  info["flipbt"].onPress(sflipbtx, game);
  info["removebt"].onPress(sremovebtx, game);
  info["editbt"].onPress(seditbtx, game);
  info["posebt"].onPress(openPanel, game, "studiopose");
  info["chatbt"].onPress(openPanel, game, "studiochat");
  info["facebt"].onPress(flashPanel, game, "studioface");

  Clip& bar = game.stage["scharui"];
  bar["sblock"].onPress(touchsblockx, game);
  bar["slotsx.slotsbt"].onPress(home::slotsbtx, game);
  bar["slotsx.studioslotsbt"].onPress(sstudioslotsbtx, game);
  bar["viewbt"].onPress(startViewing, game);
  bar["exitbt"].onPress(exitstudio, game);
  bar["bgbt"].onPress(openPanel, game, "studiobg");
  bar["propsbt"].onPress(flashPanel, game, "studioprops");
  bar["textbt"].onPress(flashPanel, game, "studiotext");
  bar["moviebt"].onPress(flashPanel, game, "studiomovie");
}

}  // namespace dollvane::studio
