#pragma once

#include <array>
#include <string>

#include "state/numbered.h"
#include "state/parts.h"

namespace dollvane {

/// The fields of one part. Its row of the part table says which of them it really has. A record may put any whole
/// number into any of them, so do arithmetic on them in reals or with state/numbers.h.
struct Part {
  int x = 0;  ///< The item number; 0 is none.
  int xpos = 0;
  int ypos = 0;
  int rot = 0;
  int xscale = 20;
  int yscale = 20;
  int alpha = 0;  ///< The opacity of the shade layer, in twentieths.
  int skewx = 0;
  int skewy = 0;
  /// Hexadecimal texts. The fields with odd names are here too: `hairacccolx3` is colour 5 of the back hair,
  /// `eyelightcolx2` colour 1 of the second eye light, and `shadowcolx` colour 1 of the shadow.
  Numbered<std::string, 5> colx;

  void place(const Placement& at) {
    xpos = at.xpos;
    ypos = at.ypos;
    rot = at.rot;
    xscale = at.xscale;
    yscale = at.yscale;
  }

  bool operator==(const Part&) const = default;
};

/// Everything that a character record holds. state/character_fields.h lists the same fields by name and position.
struct Character {
  std::string namex = "Dolly";
  std::string creatorx = "Creatory";
  std::string birthdayx = "4/23";
  std::string agex = "20";
  std::string pronounsx = "They/Them";
  std::string profilex = "Character Bio";

  int iconx = 1;
  int fontx = 1;
  int heightxx = 1;
  int heightyx = 1;

  // Which animation each group of parts plays; 0 is none.
  int blinkanix = 0;
  int fhairanix = 0;
  int bhairanix = 0;
  int capetailanix = 0;
  int wingsanix = 0;

  // Which pieces of skin show, and how the clips are stacked.
  int skindisplayx = 0;
  int facelayerx = 1;
  int handlayerx = 1;
  int feetlayerx = 1;
  int poselayerx = 0;

  // The opacities of the colour layers, of the outlines and of the whole, in twentieths.
  int coloralphax = 20;
  int linealphax = 20;
  int allalphax = 20;

  int tintcharx = 0;  ///< How strongly `tintcolx` covers the whole character, in twentieths.
  std::string tintcolx;
  Numbered<std::string, 3> skincolx;

  int posex = 1;  ///< The number of the player's pose that it uses.

  // Carried by the record and read by nothing.
  int extra1x = 0;
  int extra2x = 0;
  int extra3x = 0;
  int extra4x = 0;

  std::array<Part, kPartCount> parts;

  Part& operator[](PartId id) { return parts[static_cast<std::size_t>(id)]; }
  const Part& operator[](PartId id) const { return parts[static_cast<std::size_t>(id)]; }

  bool operator==(const Character&) const = default;
};

}  // namespace dollvane
