#pragma once

#include <string>

#include "state/numbered.h"

namespace dollvane {

enum class SavedGame { none = 1, marked = 2 };
enum class SlotKind { main = 1, storage = 2 };
enum class QualityMode { normal = 1, low = 2 };
enum class ScreenLayout { portrait = 1, landscape = 2, wide = 3 };

inline constexpr int kLanguageCount = 22;
inline constexpr int kMaxVolume = 10;

/// The fields of the account record: progress and options. Loading brings each into its range.
struct AccountFields {
  SavedGame firsttime = SavedGame::none;
  std::string accname = "Player";

  /// The current slot.
  int slot = 1;
  SlotKind slotmain = SlotKind::main;

  int gems = 0;
  int stars = 0;
  int totalpulls = 0;
  int total6stars = 0;
  /// Member 1 is the tutorial's step, 0 before it has started. The others are only carried.
  Numbered<int, 10> tutorialx;

  int lang = 1;
  int musicvolume = 7;
  int sfxvolume = 7;
  QualityMode lag = QualityMode::normal;
  ScreenLayout layout = ScreenLayout::portrait;

  /// The home background: picture, music track (0 is none), gradient, and the opacities and colours of the two
  /// gradient layers and the flat layer.
  int bg = 1;
  int bgmusic = 1;
  int bggrad = 1;
  Numbered<int, 3> bggradalpha = {10, 10, 0};
  Numbered<std::string, 3> bgcol = {"A7F9FF", "F6AFFF", "CCBEFF"};

  /// The number of the studio record in use.
  int studiobgslot = 1;

  // Stored and loaded, and read by nothing else. resetFields() fills the texts.
  std::string accountx;
  std::string passx;
  std::string friendcode;  ///< "friend" in the registry.
  std::string secretid;
  std::string fsmall;
  int accicon = 1;
  int hax = 1;
  int gemtimer = 0;
  int gemsecond = 0;
  int gemminute = 0;
  int gemhour = 0;
  int gemplus = 0;
  int dailylogin = 0;
  int dailytotal = 1;
  int dailyday = 1;
  int dailycycle = 1;
};

}  // namespace dollvane
