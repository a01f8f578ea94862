#pragma once

#include <string>

#include "state/flag.h"
#include "state/numbered.h"

namespace dollvane {

/// Where the record reader takes its text from.
enum class CharacterSource {
  currentSlot = 1,
  mainSlot = 3,
  storageSlot = 4,
  preset = 5,
  importedCode = 6,
  typedCode = 7,
  catalogueUnit = 8,
  featured = 9,
  drawnUnit = 10,
  undo = 11,
};

/// Which part of a record a partial read applies.
enum class CopyScope { all = 1, hair, eyes, face, headwear, outfit, upper, lower, extras, pose };
enum class CopyColourMode { shapesAndColours = 1, shapesOnly, coloursOnly };

inline constexpr int kMainSlotCount = 16;
inline constexpr int kStorageSlotCount = 300;
inline constexpr int kOwnPoseCount = 300;

/// How much of one kind of stored data came back from a damaged store.
enum class Recovered { whole = 1, fromCopy = 2, lost = 3, none = 4 };  ///< `lost`: some of it; `none`: all of it.

/// What came back when the store was found damaged at this start, for the message that says so once.
struct StoreDamage {
  Flag untold = Flag::off;
  Flag fileSetAside = Flag::off;  ///< The damaged file was kept aside; otherwise it was missing.
  /// The characters that came back, blank slots not counted, and those among them from the kept copy.
  int characters = 0;
  int charactersFromCopy = 0;
  /// The slots that could not be read, whatever they held.
  int charactersLost = 0;
  Recovered characterRecords = Recovered::whole;
  Recovered poses = Recovered::whole;
  Recovered colours = Recovered::whole;
  Recovered account = Recovered::whole;  ///< Gems, progress and settings.
  Recovered studio = Recovered::whole;
  Recovered history = Recovered::whole;  ///< The export history and the drawn units.
};

/// The stored characters and poses, and what steers their readers. The current slot is in the account.
struct RecordFields {
  Numbered<std::string, kMainSlotCount> charstring;
  Numbered<std::string, kStorageSlotCount> slotstring;
  /// The player's own poses, then the built-in library, which is never stored.
  Numbered<std::string, 500> posestring;
  /// Stored and loaded, and read by nothing else.
  Numbered<std::string, 80> friendstring;

  int oldslot = 1;  ///< The current slot's number, put aside while others are read.
  CharacterSource chartype = CharacterSource::currentSlot;
  Flag docopy = Flag::off;  ///< Read only what `copystyle` and `colorstyle` choose.
  CopyScope copystyle = CopyScope::all;
  CopyColourMode colorstyle = CopyColourMode::shapesAndColours;

  int posepick = 1;  ///< The pose to read next.
  std::string typeposecode;

  StoreDamage damage;
  Flag saveRefused = Flag::off;  ///< The last forced write was refused, and the player has been told.
};

}  // namespace dollvane
