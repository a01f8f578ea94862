#pragma once

#include <string>

#include "state/flag.h"

namespace dollvane {

enum class SceneId {
  none = 0,
  opening = 1,
  title = 3,
  home = 4,
  featured = 5,
  life = 6,
  wenza = 7,
  collection = 8,
  results = 9,
  studio = 10,
};

enum class SoundEffect {
  none = 0,
  click = 1,
  cancel = 2,
  shine = 3,
  change = 4,
  reveal = 5,
  starNormal = 6,
  star5 = 7,
  star6 = 8,
  lucky5 = 9,
  lucky6 = 10,
};

enum class TextEntryPurpose {
  none = 0,
  accountName = 1,
  characterName = 2,
  creatorName = 3,
  birthday = 4,
  age = 5,
  profile = 6,
  importId = 7,
  offlineCode = 8,
  pronouns = 9,
  poseCode = 10,
};

/// Scenes, sound and the shared dialogs.
struct ShellFields {
  std::string versionname = "Alpha Test";
  std::string vver = "v.0.87 x64";
  /// The screen's long side divided by its short side.
  double phonesize = 1;

  SceneId mapx = SceneId::opening;  ///< The scene on show.
  SceneId goscene = SceneId::none;  ///< The scene asked for next.
  Flag endopening = Flag::off;      ///< The loading fade has started.
  Flag reachend = Flag::off;        ///< The title's animation is over.

  int musicpick = 0;  ///< The track; 0 is silence.
  SoundEffect sfx = SoundEffect::none;

  TextEntryPurpose typingpick = TextEntryPurpose::none;
  int totalspace = 0;  ///< The bars in the code last typed.
};

}  // namespace dollvane
