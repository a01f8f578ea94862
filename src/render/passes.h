#pragma once

#include "state/groups/render.h"

namespace dollvane::render {

/// What one drawing of a character does. A pass that is left out leaves the rig as the last drawing left it.
struct Passes {
  /// A bust leaves the legs, the tails and the shadow alone.
  RigKind kind = RigKind::fullBody;
  bool items = true;
  bool colours = true;
  bool skews = true;
  bool restartAnimations = false;
  /// Every segment stands at its joint, unturned.
  bool plainPose = false;
  /// What the rig always wears is hidden too where its part has no item.
  bool wornOnly = false;

  bool fullBody() const { return kind == RigKind::fullBody; }
  bool operator==(const Passes&) const = default;
};

}  // namespace dollvane::render
