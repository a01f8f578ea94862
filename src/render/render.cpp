/*
 * Connects the game's state to the drawing of characters. The render flags become passes, the
 * scene and its selectors become the path of a rig holder, and the working character is drawn
 * there. Callers set the flags first, for which there is a shortcut that asks for everything, and
 * a finished full drawing uses up the request to restart animations. It also fills the item limits
 * from the art.
 */
#include "render/render.h"

#include "display/art_library.h"
#include "display/stage.h"
#include "render/gloves.h"
#include "state/game_state.h"

namespace dollvane::render {
namespace {

/// The path of the rig holder to draw on; empty in a scene that has none.
std::string rigTarget(const GameState& game) {
  constexpr const char* kSlotsPreview = "slotsgo.charpreview.char";
  constexpr const char* kLinkPreview = "videolinkx.charpreview.char";
  const std::string card = std::to_string(game.render.ii);
  const std::string slot = std::to_string(game.account.slot);
  const bool thumbnail = game.render.loadthumbnail == Flag::on;
  const bool large = game.wenza.unitstype == UnitView::large;
  const SlotRequest request = game.home.specialslot;

  switch (game.shell.mapx) {
    case SceneId::home:
      // The order of these tests decides: a creator link wins over the presets page, and that over
      // a thumbnail.
      if (request == SlotRequest::creatorLink) return kLinkPreview;
      if (game.editor.custpage == CustomizerPage::presets && game.editor.changepreset == Flag::off) {
        return "custx.presetx" + card + ".char";
      }
      return thumbnail ? kSlotsPreview : "char";
    case SceneId::featured:
      if (request == SlotRequest::creatorLink) return kLinkPreview;
      return request == SlotRequest::storeFeatured ? kSlotsPreview : "featchar";
    case SceneId::life: return "lchar" + slot;
    case SceneId::wenza: return "wenzamain.bannerx.char";
    case SceneId::collection:
      if (thumbnail) return kSlotsPreview;
      return large ? "collectchar" : "gcollect.gslot" + card + ".char";
    case SceneId::results: return large ? "revealgo.revealx.char" : "wenzas.wenzax" + card + ".wenzax.char";
    case SceneId::studio: return thumbnail ? kSlotsPreview : "schar" + slot;
    default: return "";
  }
}

}  // namespace

// `onlycolor` works in reverse, since it turns the items off. `wornOnly` has no flag and keeps its
// default.
Passes passesAsked(const RenderFields& flags) {
  return {.kind = flags.onlyicon,
          .items = flags.onlycolor == Flag::off,
          .colours = flags.docolor == Flag::on,
          .skews = flags.doskew == Flag::on,
          .restartAnimations = flags.playani == Flag::on,
          .plainPose = flags.defaultpose == Flag::on};
}

void updatechar(GameState& game) {
  RenderFields& flags = game.render;
  const Passes passes = passesAsked(flags);
  const std::string target = rigTarget(game);
  // A scene without a rig draws nothing and leaves the flags as they are, so a restart still
  // waits.
  if (target.empty()) return;
  drawCharacter(game.stage[target], game.character, passes);
  // Animations restart only in a full-body drawing with items, so after any other the request
  // stays on for the next one.
  if (passes.fullBody() && passes.items) flags.playani = Flag::off;
}

// The flags for the pose and the animations are left alone.
void requestFullRedraw(GameState& game, RigKind kind) {
  game.render.onlyicon = kind;
  game.render.onlycolor = Flag::off;
  game.render.docolor = Flag::on;
  game.render.doskew = Flag::on;
}

void getmaxclothes(GameState& game) {
  for (int index = 0; index < kFamilyCount; ++index) {
    // This relies on the families being numbered from 0 without gaps.
    const Family family{index};
    // Glove numbers are rows of the table in `gloveFrames`, not frames of the art, so their count
    // comes from there.
    game.limits.maxItem(family) =
        family == Family::glove ? kGloveCount : game.stage.art().itemCount("parts/" + std::string(familyName(family)));
  }
}

}  // namespace dollvane::render
