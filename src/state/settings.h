#pragma once

#include <string>

namespace dollvane {

/// What differs from one edition of the game to another. cmake/Settings.cmake has an option for each.
struct Settings {
  /// The web service. With all four addresses empty, the game runs one of its own.
  std::string feedVersionUrl;
  std::string feedUrl;
  std::string uploadUrl;
  std::string downloadUrl;

  std::string communityLink;
  std::string assetFolderLink;

  std::string rewardedAdUnit;
  std::string interstitialAdUnit;

  /// Carried in the account record.
  std::string accountPassword;

  /// Whether the window composes its frames with OpenGL ES where a graphics processor renders them. Off for now: the
  /// GL path still takes far more memory than the CPU painter.
  bool composeOnGpu = false;
};

/// The settings that this program was built with.
Settings builtSettings();

}  // namespace dollvane
