#include "editor/wardrobe.h"

#include <algorithm>

namespace dollvane::editor {
namespace {

using enum PartId;
using P = CustomizerPage;

// clang-format off
constexpr WardrobeRow kWardrobe[] = {
  {headshape,     P::body,   "Head Shape"},
  {ear1,          P::body,   "Ears"},
  {ear2,          P::body,   "Ears"},
  {shadow,        P::body,   "Shadow"},
  {hand1,         P::pose,   "Hand Left"},
  {hand2,         P::pose,   "Hand Right"},
  {rearhair,      P::hair1,  "Rear Hair"},
  {fronthair,     P::hair1,  "Front Hair"},
  {sidehair1,     P::hair1,  "Side Hair Left & Right"},
  {sidehair2,     P::hair1,  "Side Hair Right"},
  {ahoge,         P::hair2,  "Hair Tip"},
  {backhair,      P::hair2,  "Back Hair"},
  {ponytail1,     P::hair2,  "Ponytail Left & Right"},
  {ponytail2,     P::hair2,  "Ponytail Right"},
  {hairlight1,    P::hair2,  "Back Hair Highlight"},
  {hairlight2,    P::hair2,  "Front Hair Highlight"},
  {eyeshape1,     P::face1,  "Eye Shape Left & Right"},
  {eyeshape2,     P::face1,  "Eye Shape Right"},
  {eyeball1,      P::face1,  "Eyeball Left & Right"},
  {eyeball2,      P::face1,  "Eyeball Left & Right"},
  {pupil1,        P::face1,  "Pupil Left & Right"},
  {pupil2,        P::face1,  "Pupil Left & Right"},
  {eyelight1,     P::face2,  "Eye Highlight Left/Right"},
  {eyelight2,     P::face2,  "Eye Highlight Right"},
  {eyebrow1,      P::face2,  "Eyebrows Left & Right"},
  {eyebrow2,      P::face2,  "Eyebrow Right"},
  {mouth,         P::face2,  "Mouth"},
  {nose,          P::face2,  "Nose"},
  {hat1,          P::head1,  "Hat Front"},
  {hat2,          P::head1,  "Hat Behind"},
  {other1,        P::head1,  "Other 1"},
  {other2,        P::head1,  "Other 2"},
  {other3,        P::head1,  "Other 3"},
  {other4,        P::head1,  "Other 4"},
  {glasses1,      P::head2,  "Glasses Front"},
  {glasses2,      P::head2,  "Glasses Behind"},
  {faceacc1,      P::head2,  "Face Acc. Front"},
  {faceacc2,      P::head2,  "Face Acc. Behind"},
  {scarf1,        P::head2,  "Neck Front"},
  {scarf2,        P::head2,  "Neck Behind"},
  {shirt,         P::upper1, "Shirt"},
  {shirtlength,   P::upper1, "Shirt Length"},
  {jacket,        P::upper1, "Jacket"},
  {jacketlength,  P::upper1, "Jacket Length"},
  {sleeve1,       P::upper1, "Sleeves Left & Right"},
  {sleeve2,       P::upper1, "Sleeve Right"},
  {glove1,        P::upper2, "Gloves Left & Right"},
  {glove2,        P::upper2, "Glove Right"},
  {wrist1,        P::upper2, "Wrists Left & Right"},
  {wrist2,        P::upper2, "Wrist Right"},
  {shoulderacc1,  P::upper2, "Shoulder Acc. Left & Right"},
  {shoulderacc2,  P::upper2, "Shoulder Acc. Right"},
  {pants1,        P::lower1, "Pants Left & Right"},
  {pants2,        P::lower1, "Pants Right"},
  {sock1,         P::lower1, "Socks Left & Right"},
  {sock2,         P::lower1, "Sock Right"},
  {shoe1,         P::lower1, "Shoes Left & Right"},
  {shoe2,         P::lower1, "Shoe Right"},
  {belt1,         P::lower2, "Belt Front"},
  {belt2,         P::lower2, "Belt Behind"},
  {thighacc1,     P::lower2, "Thigh Acc. Left & Right"},
  {thighacc2,     P::lower2, "Thigh Acc. Right"},
  {footacc1,      P::lower2, "Foot Acc. Left & Right"},
  {footacc2,      P::lower2, "Foot Acc. Right"},
  {prop1,         P::extra1, "Prop Left"},
  {prop2,         P::extra1, "Prop Right"},
  {cape1,         P::extra1, "Cape Front"},
  {cape2,         P::extra1, "Cape Behind"},
  {tail1,         P::extra1, "Tail Front"},
  {tail2,         P::extra1, "Tail Behind"},
  {wing1,         P::extra2, "Wings Set 1"},
  {wing2,         P::extra2, "Wings Set 1 - Right"},
  {wing3,         P::extra2, "Wings Set 2"},
  {wing4,         P::extra2, "wings Set 2 - Right"},
  {shirtlogo,     P::extra2, "Shirt Logo"},
  {hatlogo,       P::extra2, "Hat Logo"},
  {faceacc3,      P::extra3, "Face Acc. Behind"},
  {faceacc4,      P::extra3, "Face Acc. Behind"},
  {fx1,           P::extra3, "FX • 1"},
  {fx2,           P::extra3, "FX • 2"},
  {fx3,           P::extra3, "FX • 3"},
  {fx4,           P::extra3, "FX • 4"},
};
// clang-format on

}  // namespace

const WardrobeRow& wardrobeRow(PartId part) { return *std::ranges::find(kWardrobe, part, &WardrobeRow::part); }

std::span<const WardrobeRow> wardrobeOf(CustomizerPage page) {
  const auto rows = std::ranges::equal_range(kWardrobe, page, {}, &WardrobeRow::page);
  return {rows.begin(), rows.end()};
}

std::optional<PartId> followerOf(PartId part) {
  const std::optional<PartId> twin = partInfo(part).twin;
  return twin > part ? twin : std::nullopt;
}

void wear(Character& character, PartId part, int item) {
  character[part].x = item;
  if (const auto follower = followerOf(part)) character[*follower].x = item;
}

}  // namespace dollvane::editor
