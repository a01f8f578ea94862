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
};

/// The settings that this program was built with.
Settings builtSettings();

}  // namespace dollvane
