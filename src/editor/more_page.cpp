// Settings of the whole character: its motions, which skin shows, layer orders and opacities.
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/stepper.h"
#include "editor/touch_layer.h"

namespace dollvane::editor {
namespace {

enum class Effect { notAvailable, restartsMotion, plain };

/// The counter and the arrows of a setting are named after its stem.
struct Setting {
  std::string stem;
  int Character::*field;
  int least;
  int LimitFields::*most;  ///< Null for an opacity.
  Effect effect;

  int limit(const GameState& game) const { return most ? game.limits.*most : kOpaque; }
};

// clang-format off
/// In the order of the marker's frames.
const Setting kSettings[] = {
  {"blinkani",    &Character::blinkanix,    0, &LimitFields::maxblinkani,    Effect::notAvailable},
  {"fhairani",    &Character::fhairanix,    0, &LimitFields::maxfhairani,    Effect::restartsMotion},
  {"bhairani",    &Character::bhairanix,    0, &LimitFields::maxbhairani,    Effect::restartsMotion},
  {"capetailani", &Character::capetailanix, 0, &LimitFields::maxcapetailani, Effect::restartsMotion},
  {"wingsani",    &Character::wingsanix,    0, &LimitFields::maxwingsani,    Effect::restartsMotion},
  {"skindisplay", &Character::skindisplayx, 0, &LimitFields::maxskindisplay, Effect::restartsMotion},
  {"facelayer",   &Character::facelayerx,   1, &LimitFields::maxfacelayer,   Effect::plain},
  {"handlayer",   &Character::handlayerx,   1, &LimitFields::maxhandlayer,   Effect::plain},
  {"feetlayer",   &Character::feetlayerx,   1, &LimitFields::maxfeetlayer,   Effect::plain},
  {"coloralpha",  &Character::coloralphax,  0, nullptr,                      Effect::plain},
  {"linealpha",   &Character::linealphax,   0, nullptr,                      Effect::plain},
  {"allalpha",    &Character::allalphax,    0, nullptr,                      Effect::plain},
};
// clang-format on

void stepSetting(GameState& game, const Setting& setting, int by) {
  setPasses(game, Flag::off, Flag::off);
  const Step step{&(game.character.*setting.field), by, setting.least, setting.limit(game)};
  changego(game, setting.stem, {step}, [&game, &setting] {
    // At every step, so that a held arrow ends on the motion that the counter shows.
    if (setting.effect == Effect::restartsMotion) game.render.playani = Flag::on;
  });
}

}  // namespace

void setUpMorePage(GameState& game) {
  TouchLayer buttons(panel(game), "touchmorebt");
  int marker = 1;
  for (const Setting& setting : kSettings) {
    if (setting.effect == Effect::notAvailable) {
      for (const char* arrow : {"leftbt", "rightbt"}) buttons.add(setting.stem + arrow, notAvailableYet, game);
    } else {
      addArrows(buttons, setting.stem, marker, game, [&game, &setting](int by) { stepSetting(game, setting, by); });
    }
    marker += 2;
  }
}

void drawMorePage(GameState& game) {
  for (const Setting& setting : kSettings) {
    panel(game)[setting.stem + "x.numx"].setText(outOf(game.character.*setting.field, setting.limit(game)));
  }
}

}  // namespace dollvane::editor
