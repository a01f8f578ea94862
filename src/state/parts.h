#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dollvane {

// clang-format off
/// The parts of a character, named by the stems of their fields. The order is that of the character record, so a
/// group of parts is a run: see partsFrom().
enum class PartId {
  headshape, ear1, ear2, shadow,
  hand1, hand2, arm1, arm2, shoulder1, shoulder2, thigh1, thigh2, foot1, foot2, head, body,
  rearhair, fronthair, sidehair1, sidehair2, ahoge, backhair, ponytail1, ponytail2, hairlight1, hairlight2,
  eyeshape1, eyeshape2, eyeball1, eyeball2, pupil1, pupil2, eyelight1, eyelight2, eyebrow1, eyebrow2, mouth, nose,
  hat1, hat2, other1, other2, other3, other4, glasses1, glasses2, faceacc1, faceacc2, scarf1, scarf2,
  shirt, shirtlength, jacket, jacketlength, sleeve1, sleeve2, glove1, glove2, wrist1, wrist2, shoulderacc1, shoulderacc2,
  pants1, pants2, sock1, sock2, shoe1, shoe2, belt1, belt2, thighacc1, thighacc2, footacc1, footacc2,
  prop1, prop2, cape1, cape2, tail1, tail2, wing1, wing2, wing3, wing4, shirtlogo, hatlogo,
  faceacc3, faceacc4, fx1, fx2, fx3, fx4,
};

/// A set of items that one or more parts choose from. Body segments have none.
enum class Family {
  headshape, ear, shadow, hand,
  rearhair, fronthair, sidehair, ahoge, backhair, ponytail, hairlight,
  eyeshape, eyeball, pupil, eyelight, eyebrow, mouth, nose,
  hat, other, glasses, faceacc, scarf,
  shirt, shirtlength, jacket, jacketlength, sleeve, glove, wrist, shoulderacc,
  pants, sock, shoe, belt, thighacc, footacc,
  prop, cape, tail, wing, logo, fx,
  none,
};
// clang-format on

inline constexpr int kPartCount = static_cast<int>(PartId::fx4) + 1;
inline constexpr int kFamilyCount = static_cast<int>(Family::none);

/// A field of a part, named by its suffix. A hair part's accessory colour counts as its `colx5`.
enum class Attribute { x, xpos, ypos, rot, xscale, yscale, alpha, skewx, skewy, colx1, colx2, colx3, colx4, colx5 };

/// 1 to 5 for a colour, 0 for any other attribute.
constexpr int colourNumber(Attribute attribute) {
  return attribute < Attribute::colx1 ? 0 : static_cast<int>(attribute) - static_cast<int>(Attribute::colx1) + 1;
}

/// What the layers `c1`, `c2`, ... of a part's clip are.
enum class Layers {
  segment,     ///< None: the part moves, scales and skews the clips that hold other parts.
  skin,        ///< The three skin colours.
  fourColour,  ///< Base, trim, shade and outline; a fifth layer keeps the colours of the art.
  hair,        ///< The same four, then the accessory colour; a sixth layer keeps the colours of the art.
  eyeShape,    ///< Base, trim, shade and an untinted outline; colour 4 is that of the sclera.
  line,        ///< Base and outline.
  pupil,       ///< Two colours, always opaque.
  flat,        ///< One layer of one colour.
  whole,       ///< None: the clip itself shows the item, in one colour.
};

/// Offsets in pixels, rotation in degrees, scales in twentieths (a negative one mirrors).
struct Placement {
  int xpos = 0;
  int ypos = 0;
  int rot = 0;
  int xscale = 20;
  int yscale = 20;
};

/// One row of the part table.
struct PartInfo {
  /// Bits of `fields`.
  enum : unsigned { kItem = 1, kPlacement = 2, kSkew = 4, kAlpha = 8 };

  PartId id;
  std::string_view stem;
  Family family;
  unsigned fields;
  /// The stepper's lowest item: 1 for what is always worn, else 0.
  int leastItem;
  /// The other part of a left and right pair.
  std::optional<PartId> twin;
  Layers layers;
  int layerCount;
  /// Drawn on full-body rigs only.
  bool lowerBody;
  /// The clips that hold its layers (or that a segment moves), as dotted paths from the rig's `char`.
  std::vector<std::string_view> clips;
  /// Where the adjust page's reset puts it.
  Placement defaults;

  bool hasItem() const { return fields & kItem; }
  bool hasPlacement() const { return fields & kPlacement; }
  bool hasSkew() const { return fields & kSkew; }
  bool hasAlpha() const { return fields & kAlpha; }
  /// How many colours of its own it has, 0 to 5.
  int colourCount() const;
  bool has(Attribute attribute) const;
};

/// Every part, in the order of PartId.
std::span<const PartInfo> partTable();
const PartInfo& partInfo(PartId id);
/// The rows from `first` to `last`, both included.
std::span<const PartInfo> partsFrom(PartId first, PartId last);
std::optional<PartId> findPart(std::string_view stem);

/// Its folder under art/parts, and the name of its maximum without "max".
std::string_view familyName(Family family);
std::optional<Family> findFamily(std::string_view name);

}  // namespace dollvane
