#pragma once

#include "state/character.h"
#include "state/groups/account.h"
#include "state/groups/colour.h"
#include "state/groups/community.h"
#include "state/groups/editor.h"
#include "state/groups/home.h"
#include "state/groups/limits.h"
#include "state/groups/presets.h"
#include "state/groups/records.h"
#include "state/groups/render.h"
#include "state/groups/shell.h"
#include "state/groups/studio.h"
#include "state/groups/wenza.h"
#include "state/hooks.h"
#include "state/settings.h"

namespace dollvane::platform {
class Platform;
}
namespace dollvane::display {
class Stage;
}

namespace dollvane {

/// Every field of the game, grouped by owner. A member's initialiser is its start value. To let scripts reach a new
/// field by name, add it to its group's list in state/fields.cpp.
struct GameFields {
  AccountFields account;
  ShellFields shell;
  RecordFields records;
  /// The character being worked on. Reading any record replaces it.
  Character character;
  RenderFields render;
  LimitFields limits;
  HomeFields home;
  EditorFields editor;
  ColourFields colour;
  PresetFields presets;
  WenzaFields wenza;
  StudioFields studio;
  CommunityFields community;
};

/// The one game object: the fields, and the way to everything outside them. What the art places on the screen is not
/// among the fields; it is reached by its path from `stage.root()`.
struct GameState : GameFields {
  GameState(platform::Platform& platform, display::Stage& stage, Settings settings = builtSettings(), Hooks hooks = {});
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  platform::Platform& platform;
  display::Stage& stage;
  Settings settings;
  Hooks hooks;
};

/// Gives every field its start value and draws a new account's random ids, at start-up and after a delete-all.
void resetFields(GameState& game);

}  // namespace dollvane
