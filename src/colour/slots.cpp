/*
 * Maps the numbered slots of the colour page to the character fields that each one writes. A fixed
 * table holds one row per group of parts, and groupOf turns each row into a ColourGroup; the
 * groups for skin, tint, all hair and Color All are put together separately and stand in front.
 * The whole list is built at the first lookup and only read after that. Searches by slot number go
 * through this list, and colorchange then writes one text into all the fields of the slot it
 * finds.
 */
#include "colour/slots.h"

#include <algorithm>
#include <array>

#include "colour/colour.h"

namespace dollvane::colour {
namespace {

using enum PartId;
using Fields = std::vector<const CharacterField*>;

// Counted from 1, like roles and colours, so an index into roles is one less.
constexpr int kShade = 3;
constexpr int kLight = 5;  ///< The colour that only hair has.

/// A group that colours one part, and with it any that follow it. It has a slot for each colour of that part.
struct PartGroup {
  // The number of the base colour. The others follow on, so a lead part with four colours at 126
  // takes 126 to 129, and no other group may use those.
  int firstSlot;
  std::string_view title;
  int opacities;  ///< How many of its parts the opacity stepper edits.
  // The first part is the lead: its colour count and layers decide the slots and labels. A part
  // may stand in several rows, as sidehair2 does at 14 and 18, so that one side can be recoloured
  // after both.
  std::vector<PartId> parts;
  // Stands apart from the run that begins at firstSlot; 0 means that the group has no light slot.
  int lightSlot = 0;
};

// No two rows may begin with the same part, because colourSlotOf finds a row by its first one. So
// sleeve1 leads only the row at 142, although the shirt and jacket rows colour it too.
const std::vector<PartGroup>& partGroups() {
  // clang-format off
  static const std::vector<PartGroup> kGroups = {
    {4,   "Color Shadow",               1, {shadow}},
    {6,   "Color Rear Hair",            1, {rearhair}, 40},
    {10,  "Color Front Hair",           1, {fronthair}, 41},
    {14,  "Color Side Hair",            2, {sidehair1, sidehair2}, 298},
    {18,  "Color Right Side Hair",      1, {sidehair2}, 299},
    {22,  "Color Hair Tip",             1, {ahoge}, 300},
    {26,  "Color Back Hair",            1, {backhair}, 42},
    {30,  "Color Ponytails",            2, {ponytail1, ponytail2}, 43},
    {34,  "Color Right Ponytail",       1, {ponytail2}, 44},
    {38,  "Color Rear Hair Highlight",  0, {hairlight1, hairlight2}},
    {39,  "Color Front Hair Highlight", 0, {hairlight2}},
    {46,  "Color Eyes",                 2, {eyeshape1, eyeshape2}},
    {50,  "Color Right Eye",            1, {eyeshape2}},
    {54,  "Color Eyeballs",             2, {eyeball1, eyeball2}},
    {58,  "Color Right Eyeball",        1, {eyeball2}},
    {62,  "Color Pupils",               0, {pupil1, pupil2}},
    {64,  "Color Right Pupil",          0, {pupil2}},
    {66,  "Color Eye Highlights",       0, {eyelight1, eyelight2}},
    {67,  "Color Right Eye Highlight",  0, {eyelight2}},
    {68,  "Color Eyebrows",             0, {eyebrow1, eyebrow2}},
    {70,  "Color Right Eyebrow",        0, {eyebrow2}},
    {72,  "Color Nose",                 0, {nose}},
    {74,  "Color Mouth",                1, {mouth}},
    {78,  "Color Hat Front",            1, {hat1}},
    {82,  "Color Hat Behind",           1, {hat2}},
    {86,  "Color Other 1",              1, {other1}},
    {90,  "Color Other 2",              1, {other2}},
    {94,  "Color Other 3",              1, {other3}},
    {98,  "Color Other 4",              1, {other4}},
    {102, "Color Glasses Front",        1, {glasses1}},
    {106, "Color Glasses Behind",       1, {glasses2}},
    {110, "Color Face Acc. Front",      1, {faceacc1}},
    {114, "Color Face Acc. Behind",     1, {faceacc2}},
    {118, "Color Neck Front",           1, {scarf1}},
    {122, "Color Neck Behind",          1, {scarf2}},
    {126, "Color Shirt",                2, {shirt, shirtlength, sleeve1, sleeve2}},
    {130, "Color Shirt Length",         1, {shirtlength}},
    {134, "Color Jacket",               2, {jacket, jacketlength, sleeve1, sleeve2}},
    {138, "Color Jacket Length",        1, {jacketlength}},
    {142, "Color Sleeves",              2, {sleeve1, sleeve2}},
    {146, "Color Right Sleeve",         1, {sleeve2}},
    {150, "Color Gloves",               2, {glove1, glove2}},
    {154, "Color Right Glove",          1, {glove2}},
    {158, "Color Wrists",               2, {wrist1, wrist2}},
    {162, "Color Right Wrist",          1, {wrist2}},
    {166, "Color Shoulder Acc.",        2, {shoulderacc1, shoulderacc2}},
    {170, "Color Right Shoulder Acc.",  1, {shoulderacc2}},
    {174, "Color Pants",                2, {pants1, pants2}},
    {178, "Color Right Pants",          1, {pants2}},
    {182, "Color Socks",                2, {sock1, sock2}},
    {186, "Color Right Sock",           1, {sock2}},
    {190, "Color Shoes",                2, {shoe1, shoe2}},
    {194, "Color Right Shoe",           1, {shoe2}},
    {198, "Color Belt/Skirt",           1, {belt1}},
    {202, "Color Right Belt/Skirt",     1, {belt2}},
    {206, "Color Thigh Acc.",           2, {thighacc1, thighacc2}},
    {210, "Color Right Thigh Acc.",     1, {thighacc2}},
    {214, "Color Foot Acc.",            2, {footacc1, footacc2}},
    {218, "Color Right Foot Acc.",      1, {footacc2}},
    {222, "Color Left Prop",            1, {prop1}},
    {226, "Color Right Prop",           1, {prop2}},
    {230, "Color Cape Front",           1, {cape1}},
    {234, "Color Cape Behind",          1, {cape2}},
    {238, "Color Tail Front",           1, {tail1}},
    {242, "Color Tail Behind",          1, {tail2}},
    {246, "Color Wing Set 1",           2, {wing1, wing2}},
    {250, "Color Right Wing Set 1",     1, {wing2}},
    {254, "Color Wing Set 2",           2, {wing3, wing4}},
    {258, "Color Right Wing Set 2",     1, {wing4}},
    {262, "Color Shirt Logo",           0, {shirtlogo}},
    {263, "Color Hat Logo",             0, {hatlogo}},
    {264, "Color FX Front 1",           0, {fx1}},
    {268, "Color FX Behind 1",          0, {fx2}},
    {282, "Color Face Acc. 3",          0, {faceacc3}},
    {286, "Color Face Acc. 4",          0, {faceacc4}},
    {290, "Color FX Front 2",           0, {fx3}},
    {294, "Color FX Behind 2",          0, {fx4}},
    {301, "Color Ears",                 1, {ear1, ear2}},
    {305, "Color Right Ear",            1, {ear2}},
  };
  // clang-format on
  return kGroups;
}

// A colour beyond the list makes at() throw: an eye shape has four names, the other layers five.
// Lines and pupils depart from the usual names only in their second colour, an outline instead of
// a trim.
std::string_view labelOf(Layers layers, int colour) {
  constexpr std::array kUsual = {"Base", "Trim", "Shade", "Outline", "Light"};
  constexpr std::array kEye = {"Base", "Trim", "Outline", "Sclera"};
  if (layers == Layers::eyeShape) return kEye.at(colour - 1);
  if ((layers == Layers::line || layers == Layers::pupil) && colour == 2) return "Outline";
  return kUsual.at(colour - 1);
}

/// That colour of each of the parts that has one.
Fields fieldsOf(const std::vector<PartId>& parts, int colour) {
  // The colx attributes must be numbered in sequence, since colour 3 is looked up as colx1 + 2.
  const Attribute attribute{static_cast<int>(Attribute::colx1) + colour - 1};
  Fields fields;
  for (const PartId part : parts) {
    // A part without this colour is passed over, so the result can be shorter than the list of
    // parts, or empty. The order of the parts is kept, which puts the lead's field first, where
    // colourIn reads it.
    if (const CharacterField* field = findCharacterField(part, attribute)) fields.push_back(field);
  }
  return fields;
}

// Each name must be that of a real field, since the result of the lookup goes into the list as it
// is.
Fields named(std::initializer_list<std::string_view> names) {
  Fields fields;
  for (const std::string_view name : names) fields.push_back(findCharacterField(name));
  return fields;
}

std::vector<PartId> idsFrom(PartId first, PartId last) {
  std::vector<PartId> ids;
  for (const PartInfo& part : partsFrom(first, last)) ids.push_back(part.id);
  return ids;
}

ColourGroup groupOf(const PartGroup& row) {
  const PartInfo& lead = partInfo(row.parts.front());
  ColourGroup group{row.title, {}};
  // The cap keeps the light out of the run. If the rear hair has five colours, they would run from
  // 6 to 10, and 10 is already the base of the front hair; instead the fifth gets the row's light
  // slot, 40.
  for (int colour = 1; colour <= std::min(lead.colourCount(), kLight - 1); ++colour) {
    group.roles.push_back({row.firstSlot + colour - 1, labelOf(lead.layers, colour), fieldsOf(row.parts, colour)});
  }
  // Only the lead's light is written, unlike the colours above: slot 43 lights ponytail1 and
  // leaves ponytail2 to slot 44.
  if (row.lightSlot) group.roles.push_back({row.lightSlot, "Light", fieldsOf({lead.id}, kLight)});

  // The opacity is that of the shade layer, or of the only layer.
  ColourSlot& shade = group.roles.size() >= kShade ? group.roles[kShade - 1] : group.roles.front();
  // The reference points into roles, so no role may be added between taking it and this line. The
  // count takes parts from the front and must not exceed them: the shirt row's 2 picks shirt and
  // shirtlength and leaves out the sleeves, while 0 gives an empty list.
  shade.opacities.assign(row.parts.begin(), row.parts.begin() + row.opacities);
  return group;
}

// Three skin colours cover four ear colours, so the trim fills the ears' second and third, and the
// outline their fourth. The skin's own field leads each list because colourIn shows the first.
ColourGroup skinGroup() {
  return {
      "Skin Tone",
      {{kSkinSlot, "Base", named({"skincolx1", "ear1colx1", "ear2colx1"})},
       {kSkinSlot + 1, "Trim", named({"skincolx2", "nosecolx2", "ear1colx2", "ear1colx3", "ear2colx2", "ear2colx3"})},
       {kSkinSlot + 2, "Outline", named({"skincolx3", "ear1colx4", "ear2colx4"})}}};
}

ColourGroup allHairGroup() {
  const std::vector<PartId> hair = idsFrom(rearhair, ponytail2);
  ColourGroup group = groupOf({kAllHairSlot, "Color All Hair Color", static_cast<int>(hair.size()), hair});
  std::ranges::copy(fieldsOf({eyebrow1, eyebrow2}, 1), std::back_inserter(group.roles.front().fields));
  // This must run before the two roles below are added, while back() is still the last colour that
  // groupOf made.
  std::ranges::copy(fieldsOf({eyebrow1, eyebrow2}, 2), std::back_inserter(group.roles.back().fields));
  group.roles.push_back({kAllHairSlot + 4, "Light", fieldsOf({hairlight1, hairlight2}, 1)});
  // On this page "Light" is the first colour of the highlight parts, so the hair parts' own fifth
  // colour, "Light" on their single pages, goes by another name.
  group.roles.push_back({kAllHairSlot + 5, "Acc.", fieldsOf(hair, kLight)});
  return group;
}

ColourGroup colourAllGroup() {
  std::vector<PartId> parts = idsFrom(rearhair, fx2);
  for (const PartId spared : {hairlight1, hairlight2, eyelight1, eyelight2, nose, faceacc3, faceacc4}) {
    std::erase(parts, spared);
  }
  // The count is 0 because the loop below fills the opacities from a wider range: it runs on to
  // fx4 and takes in spared parts too, if they have an alpha. It writes to the third role, so the
  // lead, rearhair, needs at least three colours.
  ColourGroup group = groupOf({kColourAllSlot, "Color All", 0, parts});
  for (const PartInfo& part : partsFrom(rearhair, fx4)) {
    if (part.hasAlpha()) group.roles[kShade - 1].opacities.push_back(part.id);
  }
  return group;
}

// findGroup and findSlot hand out pointers into this list, so it must not change once built. Slot
// numbers have to be unique across the groups, as a search stops at the first match.
const std::vector<ColourGroup>& allGroups() {
  static const std::vector<ColourGroup> kGroups = [] {
    const ColourGroup tint{"Tint Character Color", {{kTintSlot, "Base", named({"tintcolx"})}}};
    std::vector<ColourGroup> groups = {skinGroup(), tint, allHairGroup(), colourAllGroup()};
    std::ranges::transform(partGroups(), std::back_inserter(groups), groupOf);
    return groups;
  }();
  return kGroups;
}

}  // namespace

// Counts the position in roles, not the distance from the first slot: with slots 6, 7, 8, 9 and
// 40, slot 40 is role 5.
int ColourGroup::roleOf(int slot) const {
  const auto found = std::ranges::find(roles, slot, &ColourSlot::number);
  return found == roles.end() ? 0 : static_cast<int>(found - roles.begin()) + 1;
}

const ColourGroup* findGroup(int slot) {
  for (const ColourGroup& group : allGroups()) {
    if (group.roleOf(slot)) return &group;
  }
  return nullptr;
}

const ColourSlot* findSlot(int slot) {
  const ColourGroup* group = findGroup(slot);
  // findGroup has already matched the slot, so roleOf gives at least 1 and the index cannot fall
  // below 0.
  return group ? &group->roles[group->roleOf(slot) - 1] : nullptr;
}

// An unknown slot changes nothing. The text is stored as given, with no check of its form.
void colorchange(Character& character, int slot, const std::string& hexc) {
  if (const ColourSlot* found = findSlot(slot)) {
    for (const CharacterField* field : found->fields) field->text(character) = hexc;
  }
}

// Gives 0 where the part has no such colour slot. Only a row that the part leads counts: colour 2
// of ponytail2 gives 35, from the row at 34, although the row at 30 holds it too. A part that
// leads no row uses the skin's slots if its layers are skin.
int colourSlotOf(PartId part, int colour) {
  const auto row = std::ranges::find(partGroups(), part, [](const PartGroup& group) { return group.parts.front(); });
  const int firstSlot = row != partGroups().end()               ? row->firstSlot
                        : partInfo(part).layers == Layers::skin ? kSkinSlot
                                                                : 0;
  const ColourGroup* group = findGroup(firstSlot);
  // The colour is taken as a position in roles, so colour 5 of a hair part with four ordinary
  // colours reaches its light slot.
  return group && colour >= 1 && colour <= std::ssize(group->roles) ? group->roles[colour - 1].number : 0;
}

}  // namespace dollvane::colour
