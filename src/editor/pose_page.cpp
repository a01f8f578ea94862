// The player's poses, twelve to a page, and the ways to the limbs, the hands and the pose code.
#include "editor/limbs.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/pose_code.h"
#include "editor/stepper.h"
#include "editor/thumbnail.h"
#include "editor/touch_layer.h"
#include "records/current_character.h"
#include "render/render.h"

namespace dollvane::editor {
namespace {

constexpr int kThumbnailCount = 12;

// Poses are numbered from 1 on through the pages: thumbnail 5 of page 2 is (2 - 1) * 12 + 5 = 17.
int poseOn(const GameState& game, int thumbnail) { return (game.editor.posepagex - 1) * kThumbnailCount + thumbnail; }
int posePageCount(const GameState& game) { return game.editor.maxposepage[game.editor.posetypepage]; }

void pickPose(GameState& game, int thumbnail) {
  // Both numbers are set before getposestring is called, because that call is given no pose number
  // of its own.
  game.character.posex = game.records.posepick = poseOn(game, thumbnail);
  game.editor.updateposes = Flag::on;
  records::getposestring(game);
  keepWholeCharacter(game);
}

// The loop runs to twelve on the last page too, so posestring needs an entry for every number up
// to twelve times the page number.
void posethumbnails(GameState& game) {
  for (int number = 1; number <= kThumbnailCount; ++number) {
    const int pose = poseOn(game, number);

    display::Clip& thumbnail = panel(game).numbered("posex", number);
    thumbnail["posex"].setText(std::to_string(pose));
    thumbnail["worn"].setVisible(pose == game.character.posex);
    drawPoseThumbnail(thumbnail["char"], game.records.posestring[pose]);
  }
}

}  // namespace

void setUpPosePage(GameState& game) {
  // Opening the page has changed nothing in the character, so the flag starts on and the first
  // draw stores no edits.
  game.editor.updateposes = Flag::on;
  panel(game)["posebackbt"].onPress(showPage, game, CustomizerPage::body);

  TouchLayer buttons(panel(game), "touchposebt");
  for (int number = 1; number <= kThumbnailCount; ++number) {
    buttons.add("posebt" + std::to_string(number), pickPose, game, number);
  }
  buttons.add("staticposesbt", notAvailableYet, game);
  buttons.add("animatedposesbt", notAvailableYet, game);
  buttons.add("poseexportbt.bt", openPoseCode, game);
  buttons.add("lhandchangebt", openPicker, game, PartId::hand1);
  buttons.add("rhandchangebt", openPicker, game, PartId::hand2);
  for (const Limb& limb : kLimbs) buttons.add(limb.poseButton, openAdjust, game, limb.part);

  // Turning the page changes only what is shown, so the flag is on and the redraw after a step
  // stores nothing. The arrows light frames 1 and 2 of the marker.
  addArrows(buttons, "posepagex.", 1, game, [&game](int by) {
    game.editor.updateposes = Flag::on;
    changego(game, "posepage", {{&game.editor.posepagex, by, 1, posePageCount(game)}});
  });
  // poselayerx belongs to the character, so the flag goes off and drawPosePage stores the new
  // value. These arrows use the marker's frames 3 and 4.
  addArrows(buttons, "poselayer", 3, game, [&game](int by) {
    game.editor.updateposes = Flag::off;
    changego(game, "poselayer", {{&game.character.poselayerx, by, 1, game.limits.maxposelayer}});
  });
}

void drawPosePage(GameState& game) {
  // Off means that a step has changed the character without storing it. The flag is only read
  // here, so later draws store as well until some handler turns it on.
  if (game.editor.updateposes == Flag::off) storeEdits(game);
  posethumbnails(game);
  render::requestFullRedraw(game);

  const Character& character = game.character;
  display::Clip& hands = panel(game)["posebodyadj"];
  // The page shows the hands in two pairs of clips; in both, hand1 goes to the first clip and
  // hand2 to the second.
  drawHands(hands["handx"], hands["backhandx"], character);
  drawHands(hands["lefthand.handx"], hands["righthand.handx"], character);
  hands["handx1"].setText(std::to_string(character[PartId::hand1].x));
  hands["handx2"].setText(std::to_string(character[PartId::hand2].x));
  hands["numx"].setText(outOf(character.poselayerx, game.limits.maxposelayer));
  panel(game)["posepagex.pagex"].setText(outOf(game.editor.posepagex, posePageCount(game)));
}

}  // namespace dollvane::editor
