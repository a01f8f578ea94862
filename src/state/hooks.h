#pragma once

namespace dollvane {

struct GameState;

/// The few calls that go up the layers. app/ fills them in; one that is left out does nothing.
struct Hooks {
  using Hook = void (*)(GameState&);
  static void nothing(GameState&) {}

  /// Puts entry `slot` of the category `presettypepage` into `pdata`.
  Hook pickpresetgo = nothing;
  /// Puts unit `slot` into `udata`.
  Hook pickunitgo = nothing;
};

}  // namespace dollvane
