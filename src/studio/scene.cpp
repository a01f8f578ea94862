/*
 * Brings the rigs, the bar and the info panel in line with the studio's fields. loadstudio() does
 * the full job, parsing and drawing the characters too, while updatestudio() places the rigs,
 * refreshes the controls and stores the record. placeRigs() is the light step that a drag repeats.
 */
#include "studio/scene.h"

#include <algorithm>

#include "display/stage.h"
#include "records/character_record.h"
#include "render/render.h"
#include "shell/popup.h"
#include "state/field.h"
#include "studio/background_panel.h"
#include "studio/record.h"
#include "studio/studio.h"

namespace dollvane::studio {
namespace {

using display::Clip;

// Twenty steps draw a rig at scale 5, show as 1 and fill half the gauge.
constexpr double kScalePerStep = 0.25;
constexpr double kStepsShownAsOne = 20;
constexpr double kStepsOfFullGauge = 40;

Clip& rigOf(GameState& game, int slot) { return game.stage.root().numbered("schar", slot); }

Character characterIn(const GameState& game, int slot) {
  Character character;
  records::readCharacter(game.records.charstring[slot], character);
  return character;
}

void arrangePanels(GameState& game) {
  const ScreenLayout layout = game.account.layout;
  game.stage["scharinfo"].gotoAndStop(static_cast<int>(layout));
  game.stage["scharui"].gotoAndStop(static_cast<int>(layout));
  // The placing below is for the other layouts alone; portrait leaves the panels where they are.
  if (layout == ScreenLayout::portrait) return;

  const auto enlarge = [&](const char* panel, double y) {
    game.stage[panel].setPlacing({.x = -45, .y = y, .scaleX = 1.2, .scaleY = 1.2});
  };
  for (const char* panel :
       {"studiobg", "studioprops", "studiomovie", "studiotext", "studiopose", "studioface", "studiochat", "colorbox"}) {
    enlarge(panel, -198);
  }
  enlarge("slotsgo", -85);
}

void updateallstudiochar(GameState& game) {
  for (int slot = 1; slot <= kMainSlotCount; ++slot) {
    render::drawCharacter(rigOf(game, slot), characterIn(game, slot), {.restartAnimations = true});
  }
  readSelectedName(game);
}

void updateBar(Clip& bar, const StudioFields& studio) {
  // Hidden first, because the selected slot may be on the half that the bar doesn't show, or may
  // be 0.
  bar["selx"].hide();
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const int slot = slotOfCell(studio, cell);
    // Any state other than placed gets the mark for not placed.
    const PlacedState mark = studio.scharon[slot] == PlacedState::placed ? PlacedState::placed : PlacedState::notPlaced;
    bar.numbered("charonoff", cell).gotoAndStop(static_cast<int>(mark));
    if (slot != studio.spick) continue;
    bar["selx"].setPosition(bar.numbered("slotx", cell).position());
    bar["selx"].show();
  }
  bar["slotsx.slotsx"].setText(std::to_string(studio.studioslotshow) + "/2");
  bar["hintx"].setVisible(std::ranges::count(studio.scharon, PlacedState::placed) == 0);
}

void updateInfo(Clip& info, const StudioFields& studio) {
  const int steps = studio.scharscale[studio.spick];
  double shownScale = steps / kStepsShownAsOne;
  // Steps beyond 40 leave the gauge full, and negative ones leave it empty.
  info["barx"].setScale(1, std::clamp(steps / kStepsOfFullGauge, 0.0, 1.0));
  info["scalex"].setText("Scale " + Field(shownScale).text() + "x");
  info["rotx"].setText("Rot." + std::to_string(studio.scharrot[studio.spick]) + "°");
  info["namex"].setText(studio.studioname);
}

}  // namespace

void loadstudio(GameState& game) {
  arrangePanels(game);
  game.render.openslots = SlotIconMode::studioSlots;
  render::updatesloticons(game);
  updatestudiobg(game);
  // Reads the selected name anew too, so that updatestudio() below shows the current one.
  updateallstudiochar(game);
  updatestudio(game);
}

void readSelectedName(GameState& game) {
  // With no selection the last name stays, but the info panel is hidden then.
  if (game.studio.spick != 0) game.studio.studioname = characterIn(game, game.studio.spick).namex;
}

void placeRigs(GameState& game) {
  const StudioFields& studio = game.studio;
  std::vector<Clip*> frontToBack;
  // Going from the highest slot down settles ties: the stable sort keeps that order, so of two
  // rigs at the same y the higher slot is in front.
  for (int slot = kMainSlotCount; slot >= 1; --slot) {
    Clip& rig = rigOf(game, slot);
    const double scale = studio.scharscale[slot] * kScalePerStep;
    rig.setVisible(studio.scharon[slot] == PlacedState::placed);
    // A flip of -1 mirrors the rig by turning the sign of its horizontal scale alone.
    rig.setPlacing({.x = 1.0 * studio.scharxpos[slot],
                    .y = 1.0 * studio.scharypos[slot],
                    .rotation = 1.0 * studio.scharrot[slot],
                    .scaleX = scale * studio.scharflip[slot],
                    .scaleY = scale});
    frontToBack.push_back(&rig);
  }
  std::ranges::stable_sort(frontToBack, std::greater{}, &Clip::y);
  frontToBack.front()->parent()->restack(frontToBack);
}

void updatestudio(GameState& game) {
  placeRigs(game);
  updateBar(game.stage["scharui"], game.studio);
  if (game.studio.spick != 0) updateInfo(game.stage["scharinfo"], game.studio);
  showControls(game);
  savestudiostring(game);
}

void showControls(GameState& game) {
  // Derived from both flags, so a caller changes its flag first and then calls this.
  const bool browsing = game.studio.movemode == Flag::off && game.studio.viewmode == Flag::off;
  game.stage["scharui"].setVisible(browsing);
  game.stage["scharinfo"].setVisible(browsing && game.studio.spick != 0);
  game.stage["sblocker"].gotoAndStop(browsing ? shell::kPopupClosed : shell::kPopupOpen);
}

}  // namespace dollvane::studio
