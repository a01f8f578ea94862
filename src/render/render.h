#pragma once

#include "render/draw_character.h"
#include "render/slot_icons.h"
#include "state/game_state.h"

namespace dollvane::render {

/// Draws the working character, with the passes that the render flags ask for, onto the rig that the scene and the
/// selectors (`specialslot`, `changepreset`, `loadthumbnail`, `unitstype`, `ii`, `slot`) choose.
void updatechar(GameState& game);
/// The passes that the render flags ask for.
Passes passesAsked(const RenderFields& flags);

/// While it lives, characters other than the working one can be read and drawn, such as those placed ahead of the page
/// that shows them: it puts back the working character, the render flags, where characters are read from and the
/// slot, which is where the game saves, as they were.
class WorkingCharacterKept {
 public:
  explicit WorkingCharacterKept(GameState& game)
      : game_(game),
        character_(game.character),
        flags_(game.render),
        source_(game.records.chartype),
        slot_(game.account.slot) {}
  ~WorkingCharacterKept() {
    game_.account.slot = slot_;
    game_.records.chartype = source_;
    game_.render = flags_;
    game_.character = character_;
  }
  WorkingCharacterKept(const WorkingCharacterKept&) = delete;
  WorkingCharacterKept& operator=(const WorkingCharacterKept&) = delete;

 private:
  GameState& game_;
  const Character character_;
  const RenderFields flags_;
  const CharacterSource source_;
  const int slot_;
};

/// Sets the render flags to draw everything.
void requestFullRedraw(GameState& game, RigKind kind = RigKind::fullBody);

/// Counts the items of every family in the art.
void getmaxclothes(GameState& game);

}  // namespace dollvane::render
