/*
 * Keeps one fixed table that ties the listed parts to an editor page and to their titles, and
 * answers lookups by part and by page from it. Lookup by part walks the rows, but lookup by page
 * bisects them, so the rows of a page must stay together and the pages must follow the order of
 * CustomizerPage. Within a page, the order of the rows is the order of the slots. Giving an item
 * to a part works apart from the table: it asks partInfo for a twin and may write the item to that
 * part too.
 */
#include "editor/wardrobe.h"

#include <algorithm>

namespace dollvane::editor {
namespace {

using enum PartId;
using P = CustomizerPage;

// clang-format off
constexpr WardrobeRow kWardrobe[] = {
  {headshape,     P::body,   "Head Shape"},
  {ear1,          P::body,   "Ears",                       "Left Ear"},
  {ear2,          P::body,   "Ears",                       "Right Ear"},
  {shadow,        P::body,   "Shadow",                     "Shadow"},
  {hand1,         P::pose,   "Hand Left"},
  {hand2,         P::pose,   "Hand Right"},
  {rearhair,      P::hair1,  "Rear Hair",                  "Rear Hair"},
  {fronthair,     P::hair1,  "Front Hair",                 "Front Hair"},
  {sidehair1,     P::hair1,  "Side Hair Left & Right",     "Side Hair"},
  {sidehair2,     P::hair1,  "Side Hair Right",            "Right Side Hair"},
  {ahoge,         P::hair2,  "Hair Tip",                   "Ahoge"},
  {backhair,      P::hair2,  "Back Hair",                  "Back Hair"},
  {ponytail1,     P::hair2,  "Ponytail Left & Right",      "Ponytails"},
  {ponytail2,     P::hair2,  "Ponytail Right",             "Right Ponytail"},
  {hairlight1,    P::hair2,  "Back Hair Highlight",        "Rear Hair Highlight"},
  {hairlight2,    P::hair2,  "Front Hair Highlight",       "Front Hair Highlight"},
  {eyeshape1,     P::face1,  "Eye Shape Left & Right",     "Eyes"},
  {eyeshape2,     P::face1,  "Eye Shape Right",            "Right Eye"},
  {eyeball1,      P::face1,  "Eyeball Left & Right",       "Eyeballs"},
  {eyeball2,      P::face1,  "Eyeball Left & Right",       "Right Eyeball"},
  {pupil1,        P::face1,  "Pupil Left & Right",         "Pupils"},
  {pupil2,        P::face1,  "Pupil Left & Right",         "Right Pupil"},
  {eyelight1,     P::face2,  "Eye Highlight Left/Right",   "Eye Highlights"},
  {eyelight2,     P::face2,  "Eye Highlight Right",        "Right Eye Highlight"},
  {eyebrow1,      P::face2,  "Eyebrows Left & Right",      "Eyebrows"},
  {eyebrow2,      P::face2,  "Eyebrow Right",              "Right Eyebrow"},
  {mouth,         P::face2,  "Mouth",                      "Mouth"},
  {nose,          P::face2,  "Nose",                       "Nose"},
  {hat1,          P::head1,  "Hat Front",                  "Hat Front"},
  {hat2,          P::head1,  "Hat Behind",                 "Hat Behind"},
  {other1,        P::head1,  "Other 1",                    "Other 1"},
  {other2,        P::head1,  "Other 2",                    "Other 2"},
  {other3,        P::head1,  "Other 3",                    "Other 3"},
  {other4,        P::head1,  "Other 4",                    "Other 4"},
  {glasses1,      P::head2,  "Glasses Front",              "Glasses Front"},
  {glasses2,      P::head2,  "Glasses Behind",             "Glasses Behind"},
  {faceacc1,      P::head2,  "Face Acc. Front",            "Face Acc. Front"},
  {faceacc2,      P::head2,  "Face Acc. Behind",           "Face Acc. Behind"},
  {scarf1,        P::head2,  "Neck Front",                 "Neck Front"},
  {scarf2,        P::head2,  "Neck Behind",                "Neck Behind"},
  {shirt,         P::upper1, "Shirt"},
  {shirtlength,   P::upper1, "Shirt Length",               "Shirt Length"},
  {jacket,        P::upper1, "Jacket"},
  {jacketlength,  P::upper1, "Jacket Length",              "Jacket Length"},
  {sleeve1,       P::upper1, "Sleeves Left & Right"},
  {sleeve2,       P::upper1, "Sleeve Right"},
  {glove1,        P::upper2, "Gloves Left & Right"},
  {glove2,        P::upper2, "Glove Right"},
  {wrist1,        P::upper2, "Wrists Left & Right",        "Left Wrist"},
  {wrist2,        P::upper2, "Wrist Right",                "Right Wrist"},
  {shoulderacc1,  P::upper2, "Shoulder Acc. Left & Right", "Left Shoulder Acc."},
  {shoulderacc2,  P::upper2, "Shoulder Acc. Right",        "Right Shoulder Acc."},
  {pants1,        P::lower1, "Pants Left & Right"},
  {pants2,        P::lower1, "Pants Right"},
  {sock1,         P::lower1, "Socks Left & Right"},
  {sock2,         P::lower1, "Sock Right"},
  {shoe1,         P::lower1, "Shoes Left & Right",         "Left Shoe"},
  {shoe2,         P::lower1, "Shoe Right",                 "Right Shoe"},
  {belt1,         P::lower2, "Belt Front",                 "Belt Front"},
  {belt2,         P::lower2, "Belt Behind",                "Belt Behind"},
  {thighacc1,     P::lower2, "Thigh Acc. Left & Right",    "Left Thigh Acc."},
  {thighacc2,     P::lower2, "Thigh Acc. Right",           "Right Thigh Acc."},
  {footacc1,      P::lower2, "Foot Acc. Left & Right",     "Left Foot Acc."},
  {footacc2,      P::lower2, "Foot Acc. Right",            "Right Foot Acc."},
  {prop1,         P::extra1, "Prop Left",                  "Left Prop"},
  {prop2,         P::extra1, "Prop Right",                 "Right Prop"},
  {cape1,         P::extra1, "Cape Front",                 "Cape Front"},
  {cape2,         P::extra1, "Cape Behind",                "Cape Behind"},
  {tail1,         P::extra1, "Tail Front",                 "Tail Front"},
  {tail2,         P::extra1, "Tail Behind",                "Tail Behind"},
  {wing1,         P::extra2, "Wings Set 1",                "Wing Set 1"},
  {wing2,         P::extra2, "Wings Set 1 - Right",        "Right Wing 1"},
  {wing3,         P::extra2, "Wings Set 2",                "Wing Set 2"},
  {wing4,         P::extra2, "wings Set 2 - Right",        "Right Wing 2"},
  {shirtlogo,     P::extra2, "Shirt Logo",                 "Shirt Logo"},
  {hatlogo,       P::extra2, "Hat Logo",                   "Hat Logo"},
  {faceacc3,      P::extra3, "Face Acc. Behind",           "Face Acc. 3"},
  {faceacc4,      P::extra3, "Face Acc. Behind",           "Face Acc. 4"},
  {fx1,           P::extra3, "FX • 1",                     "FX Front 1"},
  {fx2,           P::extra3, "FX • 2",                     "FX Front 2"},
  {fx3,           P::extra3, "FX • 3",                     "FX Behind 1"},
  {fx4,           P::extra3, "FX • 4",                     "FX Behind 2"},
};
// clang-format on

}  // namespace

// Compares the part with one row after another, so this lookup does not depend on the order of the
// table. Precondition: the part has a row, because the iterator found is dereferenced directly.
// The reference points into a table that lives as long as the program, so a caller may keep it.
const WardrobeRow& wardrobeRow(PartId part) { return *std::ranges::find(kWardrobe, part, &WardrobeRow::part); }

// Returns a view into the table, not a copy. For P::pose it starts at hand1, the fifth row, and
// ends before rearhair, the seventh, which gives the two hands. A page without rows gets an empty
// span, since both searches then stop at the same place.
std::span<const WardrobeRow> wardrobeOf(CustomizerPage page) {
  // Both searches look at the page alone and rely on ascending pages. A row added under the wrong
  // neighbours could be left out of its page or make the search miss others.
  return {std::ranges::lower_bound(kWardrobe, page, {}, &WardrobeRow::page),
          std::ranges::upper_bound(kWardrobe, page, {}, &WardrobeRow::page)};
}

// Pairs work in one direction: of two twins, the one that comes earlier in PartId leads and the
// later one follows. If the twins had the values 5 and 6, part 5 would give 6, and part 6 would
// give nothing.
std::optional<PartId> followerOf(PartId part) {
  const std::optional<PartId> twin = partInfo(part).twin;
  // An empty optional compares less than any value, so a part without a twin fails this test as
  // well and needs no check of its own. Reordering PartId so that a right part came before its
  // left one would reverse who follows whom.
  return twin > part ? twin : std::nullopt;
}

// Changing a leading part overwrites whatever its follower wore, while changing the follower
// leaves the leader as it is. To get an uneven pair, the left item therefore has to be given first
// and the right one after it. The item number is stored as it comes, without a range check.
void wear(Character& character, PartId part, int item) {
  character[part].x = item;
  if (const auto follower = followerOf(part)) character[*follower].x = item;
}

}  // namespace dollvane::editor
