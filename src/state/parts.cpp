/*
 * Describes the parts that a character is built from: the fields and colours that each has, the
 * clips that show it and how it stands by default. One constant table holds a row for each part;
 * partInfo and partsFrom reach rows by position, while findPart searches them by stem.
 * PartInfo::has and PartInfo::colourCount work out from a row which attributes apply to it.
 * Families, which several parts may share, have their own list of names, read by familyName and
 * searched by findFamily. Nothing here changes after it is built, so the lookups need no order of
 * calls.
 */
#include "state/parts.h"

#include <array>

namespace dollvane {
namespace {

// Which fields a part has, besides its colours.
constexpr unsigned kItem = PartInfo::kItem;
// These masks fill the `fields` column of the table, and PartInfo::has answers from them. Colours
// have no bit here, because their number follows from the `layers` column. The two masks below are
// cut out of this one, so a field added here also reaches the parts that use them.
constexpr unsigned kAll = kItem | PartInfo::kPlacement | PartInfo::kSkew | PartInfo::kAlpha;
constexpr unsigned kNoAlpha = kAll & ~PartInfo::kAlpha;
// Only the two shoulderacc rows use this: they can be moved, turned and scaled, and faded, but not
// skewed.
constexpr unsigned kNoSkew = kAll & ~PartInfo::kSkew;
// For clothes that have no placement of their own, such as shirts, sleeves, gloves, pants and
// socks. Several of them show in more than one clip: sleeve1 has a piece in the hand's clip and
// another in the shoulder's, and one item number serves both.
constexpr unsigned kFixed = kItem | PartInfo::kAlpha;
constexpr unsigned kHand = kItem | PartInfo::kPlacement;
// A segment is a limb, the head or the trunk. It has no item to choose, so its rows carry the
// family `none`, and it can only be placed and skewed. Its clips hold other parts: the clip
// "head.head" of the head begins the paths of the hats, the eyes and most of the hair.
constexpr unsigned kSegment = PartInfo::kPlacement | PartInfo::kSkew;

// Names for the table's true-or-false column, so that a row says which half of the body it counts
// toward. The clip does not decide this: pants1 has a piece in "body.body" and is still lower,
// while the belts are upper.
constexpr bool kUpper = false;
constexpr bool kLower = true;

// clang-format off
constexpr std::array<std::string_view, kFamilyCount + 1> kFamilyNames = {
  "headshape", "ear", "shadow", "hand",
  "rearhair", "fronthair", "sidehair", "ahoge", "backhair", "ponytail", "hairlight",
  "eyeshape", "eyeball", "pupil", "eyelight", "eyebrow", "mouth", "nose",
  "hat", "other", "glasses", "faceacc", "scarf",
  "shirt", "shirtlength", "jacket", "jacketlength", "sleeve", "glove", "wrist", "shoulderacc",
  "pants", "sock", "shoe", "belt", "thighacc", "footacc",
  "prop", "cape", "tail", "wing", "logo", "fx",
  "",
};
// clang-format on

}  // namespace

// The row of a part must stand at the position of its PartId, since partInfo uses the id as an
// index; a new part goes to the same place in both. Neighbouring rows matter too, because
// partsFrom hands out runs of them. A twin is named from both sides: ear1 names ear2, and ear2
// names ear1. The lowest item is 1 for hands, shirt and pants, and 0 elsewhere. Many second halves
// of a pair have a negative default `xscale`, which mirrors the art. The table is static, so spans
// and references into it stay valid until the program ends.
std::span<const PartInfo> partTable() {
  using enum PartId;
  using enum Layers;
  using F = Family;
  // clang-format off
  static const std::array<PartInfo, kPartCount> kTable = {{
    // id          stem            family           fields    least, twin      layers         body    clips, default placement
    // The figure
    {headshape,    "headshape",    F::headshape,    kItem,    0, {},           skin,       3, kUpper, {"head.head.headshape"}},
    {ear1,         "ear1",         F::ear,          kAll,     0, ear2,         fourColour, 4, kUpper, {"head.head.ear1"}},
    {ear2,         "ear2",         F::ear,          kAll,     0, ear1,         fourColour, 4, kUpper, {"head.head.ear2"}, {.xscale = -15}},
    {shadow,       "shadow",       F::shadow,       kAll,     0, {},           flat,       1, kLower, {"shadow"}},
    {hand1,        "hand1",        F::hand,         kHand,    1, {},           skin,       3, kUpper, {"handx.handx.handx.handx"}},
    {hand2,        "hand2",        F::hand,         kHand,    1, {},           skin,       3, kUpper, {"backhand.handx.handx.handx"}, {.xscale = -20}},
    {arm1,         "arm1",         F::none,         kSegment, 0, {},           segment,    0, kUpper, {"handx.handx"}},
    {arm2,         "arm2",         F::none,         kSegment, 0, {},           segment,    0, kUpper, {"backhand.handx"}},
    {shoulder1,    "shoulder1",    F::none,         kSegment, 0, {},           segment,    0, kUpper, {"shoulder.shoulder"}},
    {shoulder2,    "shoulder2",    F::none,         kSegment, 0, {},           segment,    0, kUpper, {"backshoulder.shoulder"}, {.xscale = -20}},
    {thigh1,       "thigh1",       F::none,         kSegment, 0, {},           segment,    0, kLower, {"thigh.thigh"}},
    {thigh2,       "thigh2",       F::none,         kSegment, 0, {},           segment,    0, kLower, {"backthigh.thigh"}},
    {foot1,        "foot1",        F::none,         kSegment, 0, {},           segment,    0, kLower, {"foot.foot"}},
    {foot2,        "foot2",        F::none,         kSegment, 0, {},           segment,    0, kLower, {"backfoot.foot"}},
    {head,         "head",         F::none,         kSegment, 0, {},           segment,    0, kUpper, {"head.head", "backhair.backhair"}},
    {body,         "body",         F::none,         kSegment, 0, {},           segment,    0, kUpper, {"body.body", "scarf.scarf", "belt.belt", "wings.wings", "cape.cape", "tail.tail"}},
    // Hair. The layer c7 of the rear and front hair holds its highlight.
    {rearhair,     "rearhair",     F::rearhair,     kAll,     0, {},           hair,       6, kUpper, {"head.head.rearhair"}},
    {fronthair,    "fronthair",    F::fronthair,    kAll,     0, {},           hair,       6, kUpper, {"head.head.fronthair.fronthair"}},
    {sidehair1,    "sidehair1",    F::sidehair,     kAll,     0, sidehair2,    hair,       5, kUpper, {"head.head.sidehair1.sidehair"}},
    {sidehair2,    "sidehair2",    F::sidehair,     kAll,     0, sidehair1,    hair,       5, kUpper, {"head.head.sidehair2.sidehair"}, {.xscale = -14}},
    {ahoge,        "ahoge",        F::ahoge,        kAll,     0, {},           hair,       5, kUpper, {"head.head.ahoge.ahoge"}},
    {backhair,     "backhair",     F::backhair,     kAll,     0, {},           hair,       5, kUpper, {"backhair.backhair.backhair.backhair"}},
    {ponytail1,    "ponytail1",    F::ponytail,     kAll,     0, ponytail2,    hair,       5, kUpper, {"backhair.backhair.ponytail1.ponytail"}},
    {ponytail2,    "ponytail2",    F::ponytail,     kAll,     0, ponytail1,    hair,       5, kUpper, {"backhair.backhair.ponytail2.ponytail"}, {.xscale = -14}},
    {hairlight1,   "hairlight1",   F::hairlight,    kNoAlpha, 0, {},           whole,      0, kUpper, {"head.head.rearhair.c7.c7"}},
    {hairlight2,   "hairlight2",   F::hairlight,    kNoAlpha, 0, {},           whole,      0, kUpper, {"head.head.fronthair.fronthair.c7.c7"}},
    // The face. An eye shape also shows in the clips sclera and maskx beside its own.
    {eyeshape1,    "eyeshape1",    F::eyeshape,     kAll,     0, eyeshape2,    eyeShape,   4, kUpper, {"head.head.eye1.eyeshape"}},
    {eyeshape2,    "eyeshape2",    F::eyeshape,     kAll,     0, eyeshape1,    eyeShape,   4, kUpper, {"head.head.eye2.eyeshape"}, {.xpos = 10, .xscale = -13}},
    {eyeball1,     "eyeball1",     F::eyeball,      kAll,     0, eyeball2,     fourColour, 4, kUpper, {"head.head.eye1.eyeball"}},
    {eyeball2,     "eyeball2",     F::eyeball,      kAll,     0, eyeball1,     fourColour, 4, kUpper, {"head.head.eye2.eyeball"}, {.xpos = -3, .xscale = -12}},
    {pupil1,       "pupil1",       F::pupil,        kNoAlpha, 0, pupil2,       pupil,      2, kUpper, {"head.head.eye1.eyeball.pupil"}},
    {pupil2,       "pupil2",       F::pupil,        kNoAlpha, 0, pupil1,       pupil,      2, kUpper, {"head.head.eye2.eyeball.pupil"}, {.xpos = -4, .xscale = -11}},
    {eyelight1,    "eyelight1",    F::eyelight,     kNoAlpha, 0, eyelight2,    whole,      0, kUpper, {"head.head.eye1.eyelight.eyelight"}},
    {eyelight2,    "eyelight2",    F::eyelight,     kNoAlpha, 0, eyelight1,    whole,      0, kUpper, {"head.head.eye2.eyelight.eyelight"}, {.xpos = -1, .xscale = 12}},
    {eyebrow1,     "eyebrow1",     F::eyebrow,      kNoAlpha, 0, eyebrow2,     line,       2, kUpper, {"head.head.eyebrow1"}},
    {eyebrow2,     "eyebrow2",     F::eyebrow,      kNoAlpha, 0, eyebrow1,     line,       2, kUpper, {"head.head.eyebrow2"}, {.xpos = 6, .xscale = -14}},
    {mouth,        "mouth",        F::mouth,        kAll,     0, {},           fourColour, 5, kUpper, {"head.head.mouth"}},
    {nose,         "nose",         F::nose,         kNoAlpha, 0, {},           line,       2, kUpper, {"head.head.nose"}},
    // Headwear
    {hat1,         "hat1",         F::hat,          kAll,     0, {},           fourColour, 5, kUpper, {"head.head.hat1"}},
    {hat2,         "hat2",         F::hat,          kAll,     0, {},           fourColour, 5, kUpper, {"head.head.hat2"}},
    {other1,       "other1",       F::other,        kAll,     0, {},           fourColour, 5, kUpper, {"head.head.other1"}},
    {other2,       "other2",       F::other,        kAll,     0, {},           fourColour, 5, kUpper, {"head.head.other2"}},
    {other3,       "other3",       F::other,        kAll,     0, {},           fourColour, 5, kUpper, {"head.head.other3"}},
    {other4,       "other4",       F::other,        kAll,     0, {},           fourColour, 5, kUpper, {"head.head.other4"}},
    {glasses1,     "glasses1",     F::glasses,      kAll,     0, {},           fourColour, 5, kUpper, {"head.head.glasses1"}},
    {glasses2,     "glasses2",     F::glasses,      kAll,     0, {},           fourColour, 5, kUpper, {"head.head.glasses2"}},
    {faceacc1,     "faceacc1",     F::faceacc,      kAll,     0, {},           fourColour, 5, kUpper, {"head.head.faceacc1"}},
    {faceacc2,     "faceacc2",     F::faceacc,      kAll,     0, {},           fourColour, 5, kUpper, {"head.head.faceacc2"}},
    {scarf1,       "scarf1",       F::scarf,        kAll,     0, {},           fourColour, 5, kUpper, {"scarf.scarf.scarf1"}},
    {scarf2,       "scarf2",       F::scarf,        kAll,     0, {},           fourColour, 5, kUpper, {"scarf.scarf.scarf2"}},
    // Upper clothes
    {shirt,        "shirt",        F::shirt,        kFixed,   1, {},           fourColour, 5, kUpper, {"body.body.shirt"}},
    {shirtlength,  "shirtlength",  F::shirtlength,  kAll,     0, {},           fourColour, 5, kUpper, {"belt.belt.shirt"}},
    {jacket,       "jacket",       F::jacket,       kFixed,   0, {},           fourColour, 5, kUpper, {"body.body.jacket"}},
    {jacketlength, "jacketlength", F::jacketlength, kAll,     0, {},           fourColour, 5, kUpper, {"belt.belt.jacket"}},
    {sleeve1,      "sleeve1",      F::sleeve,       kFixed,   0, sleeve2,      fourColour, 5, kUpper, {"handx.handx.sleeve", "shoulder.shoulder.sleeve"}},
    {sleeve2,      "sleeve2",      F::sleeve,       kFixed,   0, sleeve1,      fourColour, 5, kUpper, {"backhand.handx.sleeve", "backshoulder.shoulder.sleeve"}},
    {glove1,       "glove1",       F::glove,        kFixed,   0, glove2,       fourColour, 4, kUpper, {"handx.handx.handx.glove", "handx.handx.handx.handx.glove"}},
    {glove2,       "glove2",       F::glove,        kFixed,   0, glove1,       fourColour, 4, kUpper, {"backhand.handx.handx.glove", "backhand.handx.handx.handx.glove"}},
    {wrist1,       "wrist1",       F::wrist,        kAll,     0, wrist2,       fourColour, 5, kUpper, {"handx.handx.wrist"}},
    {wrist2,       "wrist2",       F::wrist,        kAll,     0, wrist1,       fourColour, 5, kUpper, {"backhand.handx.wrist"}},
    {shoulderacc1, "shoulderacc1", F::shoulderacc,  kNoSkew,  0, shoulderacc2, fourColour, 5, kUpper, {"shoulder.shoulder.shoulderacc"}},
    {shoulderacc2, "shoulderacc2", F::shoulderacc,  kNoSkew,  0, shoulderacc1, fourColour, 5, kUpper, {"backshoulder.shoulder.shoulderacc"}},
    // Lower clothes. The piece of pants1 in the body has no fifth layer.
    {pants1,       "pants1",       F::pants,        kFixed,   1, pants2,       fourColour, 5, kLower, {"thigh.thigh.pants", "foot.foot.pants", "body.body.pants"}},
    {pants2,       "pants2",       F::pants,        kFixed,   1, pants1,       fourColour, 5, kLower, {"backthigh.thigh.pants", "backfoot.foot.pants"}},
    {sock1,        "sock1",        F::sock,         kFixed,   0, sock2,        fourColour, 5, kLower, {"thigh.thigh.sock", "foot.foot.sock"}},
    {sock2,        "sock2",        F::sock,         kFixed,   0, sock1,        fourColour, 5, kLower, {"backthigh.thigh.sock", "backfoot.foot.sock"}},
    {shoe1,        "shoe1",        F::shoe,         kAll,     0, shoe2,        fourColour, 5, kLower, {"foot.foot.shoe"}},
    {shoe2,        "shoe2",        F::shoe,         kAll,     0, shoe1,        fourColour, 5, kLower, {"backfoot.foot.shoe"}},
    {belt1,        "belt1",        F::belt,         kAll,     0, {},           fourColour, 5, kUpper, {"belt.belt.belt1"}},
    {belt2,        "belt2",        F::belt,         kAll,     0, {},           fourColour, 5, kUpper, {"belt.belt.belt2"}},
    {thighacc1,    "thighacc1",    F::thighacc,     kAll,     0, thighacc2,    fourColour, 4, kLower, {"thigh.thigh.thighacc"}},
    {thighacc2,    "thighacc2",    F::thighacc,     kAll,     0, thighacc1,    fourColour, 4, kLower, {"backthigh.thigh.thighacc"}},
    {footacc1,     "footacc1",     F::footacc,      kAll,     0, footacc2,     fourColour, 4, kLower, {"foot.foot.footacc"}},
    {footacc2,     "footacc2",     F::footacc,      kAll,     0, footacc1,     fourColour, 4, kLower, {"backfoot.foot.footacc"}},
    // Extras
    {prop1,        "prop1",        F::prop,         kAll,     0, {},           fourColour, 5, kUpper, {"handx.handx.weapon"}, {.rot = 135}},
    {prop2,        "prop2",        F::prop,         kAll,     0, {},           fourColour, 5, kUpper, {"backhand.handx.weapon"}, {.xpos = 4, .ypos = 1, .rot = 245, .xscale = -20}},
    {cape1,        "cape1",        F::cape,         kAll,     0, {},           fourColour, 5, kUpper, {"cape.cape.cape1.cape"}},
    {cape2,        "cape2",        F::cape,         kAll,     0, {},           fourColour, 5, kUpper, {"cape.cape.cape2.cape"}},
    {tail1,        "tail1",        F::tail,         kAll,     0, {},           fourColour, 5, kLower, {"tail.tail.tail1.tail"}},
    {tail2,        "tail2",        F::tail,         kAll,     0, {},           fourColour, 5, kLower, {"tail.tail.tail2.tail"}},
    {wing1,        "wing1",        F::wing,         kAll,     0, wing2,        fourColour, 5, kUpper, {"wings.wings.wing1.wing"}},
    {wing2,        "wing2",        F::wing,         kAll,     0, wing1,        fourColour, 5, kUpper, {"wings.wings.wing2.wing"}, {.xpos = 20, .xscale = -14}},
    {wing3,        "wing3",        F::wing,         kAll,     0, wing4,        fourColour, 5, kUpper, {"wings.wings.wing3.wing"}},
    {wing4,        "wing4",        F::wing,         kAll,     0, wing3,        fourColour, 5, kUpper, {"wings.wings.wing4.wing"}, {.xpos = 20, .xscale = -14}},
    {shirtlogo,    "shirtlogo",    F::logo,         kAll,     0, {},           flat,       1, kUpper, {"body.body.logo"}},
    {hatlogo,      "hatlogo",      F::logo,         kAll,     0, {},           flat,       1, kUpper, {"head.head.logo"}},
    {faceacc3,     "faceacc3",     F::faceacc,      kAll,     0, {},           fourColour, 5, kUpper, {"head.head.faceacc3"}},
    {faceacc4,     "faceacc4",     F::faceacc,      kAll,     0, {},           fourColour, 5, kUpper, {"head.head.faceacc4"}},
    {fx1,          "fx1",          F::fx,           kAll,     0, {},           fourColour, 5, kUpper, {"fx1.fx1"}},
    {fx2,          "fx2",          F::fx,           kAll,     0, {},           fourColour, 5, kUpper, {"fx1.fx2"}},
    {fx3,          "fx3",          F::fx,           kAll,     0, {},           fourColour, 5, kUpper, {"fx2.fx1"}},
    {fx4,          "fx4",          F::fx,           kAll,     0, {},           fourColour, 5, kUpper, {"fx2.fx2"}},
  }};
  // clang-format on
  return kTable;
}

// Counts the colours that can be set, not the layers that are drawn, which the number beside
// `layers` in the table gives. The two often differ: a hat has five layers and four colours, the
// head shape has three layers and no colour of its own, and the rear hair has six layers and five
// colours.
int PartInfo::colourCount() const {
  // There is no default case, so that a compiler which checks switches over enums can point here
  // when a kind of layers is added.
  switch (layers) {
    case Layers::segment:
    case Layers::skin: return 0;
    case Layers::flat:
    case Layers::whole: return 1;
    case Layers::line:
    case Layers::pupil: return 2;
    case Layers::fourColour:
    case Layers::eyeShape: return 4;
    case Layers::hair: return 5;
  }
  // Reached only by a value that is none of the enumerators; running off the end of the function
  // would be undefined.
  return 0;
}

// Sorts the attribute into a group by its position in the enum, then asks whether the part has
// that group. Each `<=` covers whatever the tests above it have let through, so both the order of
// the tests and the order of the enumerators count. Take the shirt, whose mask is kFixed: x gives
// true, yscale false, alpha true and skewy false.
bool PartInfo::has(Attribute attribute) const {
  if (attribute == Attribute::x) return hasItem();
  if (attribute <= Attribute::yscale) return hasPlacement();
  if (attribute == Attribute::alpha) return hasAlpha();
  if (attribute <= Attribute::skewy) return hasSkew();
  // What is left is a colour. Number 5 passes for hair, which has five, and fails for a hat, which
  // has four. Segments and skin have a count of 0, so no colour numbered from 1 passes for them.
  return colourNumber(attribute) <= colourCount();
}

// Takes constant time and checks nothing: the id must be that of a row. The reference points into
// the table itself, so callers may keep it.
const PartInfo& partInfo(PartId id) { return partTable()[static_cast<std::size_t>(id)]; }

// Both ends are included, and `first` must not come after `last`. From hat1 to scarf2 gives the
// twelve rows of the headwear; the same id twice gives one row. Adding 1 to the address of the
// last row is valid even for fx4, where it marks the end of the table.
std::span<const PartInfo> partsFrom(PartId first, PartId last) { return {&partInfo(first), &partInfo(last) + 1}; }

// The stem must match whole and in the same case: "hat1" is found, but "hat" is only a family and
// gives nothing. Stems are unique in the table, so the first match is the only one. The search
// walks the rows one by one, so code that already holds an id should use partInfo.
std::optional<PartId> findPart(std::string_view stem) {
  for (const PartInfo& part : partTable()) {
    if (part.stem == stem) return part.id;
  }
  return std::nullopt;
}

// The list of names is indexed by the value of the family, so its order must follow the enum. A
// name may differ from the stems of its parts: shirtlogo and hatlogo both belong to "logo". The
// view points to constant text and never expires.
std::string_view familyName(Family family) { return kFamilyNames[static_cast<std::size_t>(family)]; }

std::optional<Family> findFamily(std::string_view name) {
  // Stops before the last entry, whose name is empty, so an empty text finds no family instead of
  // matching that one. "ear" is found at index 1; "ear1" is a part's stem and gives nothing.
  for (int index = 0; index < kFamilyCount; ++index) {
    if (familyName(Family{index}) == name) return Family{index};
  }
  return std::nullopt;
}

}  // namespace dollvane
