/*
 * Puts the rig's clips in front of or behind each other by the character's layer numbers. The
 * orders are written as texts of clip names, split once into lists on the first call and kept for
 * later ones. `stackClips` turns each number into an index, picks a list, and `stack` has the
 * clips of one container restacked in that order. Face and body lists have a second half derived
 * from the first, so their indexes depend on how those halves are joined.
 */
#include "render/stacking.h"

#include <algorithm>
#include <span>

#include "display/clip.h"
#include "render/rig_clips.h"
#include "state/text.h"

namespace dollvane::render {
namespace {

// Every order lists its clips from the front to the back.

/// Face orders 6 to 10 are these again, with the near ear brought forward to just behind the near side hair.
constexpr std::string_view kFaceOrders[] = {
    "other1 logo hat1 ahoge other2 hat2 glasses1 eyebrow1 eyebrow2 fronthair other3 glasses2 sidehair1 faceacc1 eye1 "
    "eye2 rearhair faceacc3 ear1 nose mouth faceacc2 faceacc4 headshape sidehair2 ear2 other4",
    "other1 logo hat1 ahoge other2 hat2 glasses1 eyebrow1 eyebrow2 eye1 eye2 fronthair other3 glasses2 sidehair1 "
    "faceacc1 rearhair faceacc3 ear1 nose mouth faceacc2 faceacc4 headshape sidehair2 ear2 other4",
    "other1 logo hat1 ahoge other2 hat2 glasses1 eyebrow1 eyebrow2 fronthair other3 glasses2 sidehair1 faceacc1 "
    "rearhair faceacc3 ear1 nose mouth eye1 eye2 faceacc2 faceacc4 headshape sidehair2 ear2 other4",
    "other1 other2 other3 other4 logo hat1 hat2 ahoge glasses1 glasses2 eyebrow1 eyebrow2 fronthair sidehair1 "
    "faceacc1 faceacc2 eye1 eye2 rearhair ear1 nose mouth faceacc3 faceacc4 headshape sidehair2 ear2",
    "other1 other2 other3 other4 logo hat1 hat2 ahoge glasses1 glasses2 eyebrow1 eyebrow2 eye1 eye2 fronthair "
    "sidehair1 faceacc1 faceacc2 rearhair ear1 nose mouth faceacc3 faceacc4 headshape sidehair2 ear2",
};

// Orders 2 and 4 put the weapon in front of the arm, the others behind it; orders 3 and 4 put the
// wrist in front of the sleeve.
constexpr std::string_view kHandOrders[] = {
    "sleeve wrist handx weapon",
    "weapon sleeve wrist handx",
    "wrist sleeve handx weapon",
    "weapon wrist sleeve handx",
};

// Each order names the same 19 clips. The first eight move the arms, shoulders, head and scarf
// among the rest; the ninth brings `fx2` to the front, and the tenth sends `fx1` to the back.
constexpr std::string_view kPoseOrders[] = {
    "fx1 handx head scarf shoulder belt foot thigh body backfoot backthigh backhand backshoulder wings tail cape "
    "backhair shadow fx2",
    "fx1 head scarf backhand handx shoulder belt foot thigh body backfoot backthigh backshoulder wings tail cape "
    "backhair shadow fx2",
    "fx1 handx shoulder head scarf belt foot thigh body backfoot backthigh backhand backshoulder wings tail cape "
    "backhair shadow fx2",
    "fx1 backhand handx head scarf shoulder belt foot thigh body backfoot backthigh backshoulder wings tail cape "
    "backhair shadow fx2",
    "fx1 head scarf shoulder belt foot thigh body backfoot backthigh backhand backshoulder handx wings tail cape "
    "backhair shadow fx2",
    "fx1 backhand head scarf handx shoulder belt foot thigh body backfoot backthigh backshoulder wings tail cape "
    "backhair shadow fx2",
    "fx1 scarf head handx shoulder belt foot thigh body backfoot backthigh backhand backshoulder wings tail cape "
    "backhair shadow fx2",
    "fx1 backhand backshoulder head scarf handx shoulder belt foot thigh body backfoot backthigh wings tail cape "
    "backhair shadow fx2",
    "fx1 fx2 handx head scarf shoulder belt foot thigh body backfoot backthigh backhand backshoulder wings tail cape "
    "backhair shadow",
    "handx head scarf shoulder belt foot thigh body backfoot backthigh backhand backshoulder wings tail cape backhair "
    "shadow fx1 fx2",
};

// These names are taken out of the body orders for a bust, so the lists for a bust do not mention
// them at all.
constexpr std::string_view kNotInBust[] = {"thigh", "backthigh", "foot", "backfoot", "tail", "shadow"};

constexpr std::string_view kShoeOverPants = "footacc shoe pants sock skinx";
constexpr std::string_view kPantsOverShoe = "footacc pants shoe sock skinx";
/// The front foot's, then the back foot's.
constexpr std::string_view kFeetOrders[][2] = {{kShoeOverPants, kShoeOverPants},
                                               {kPantsOverShoe, kPantsOverShoe},
                                               {kShoeOverPants, kPantsOverShoe},
                                               {kPantsOverShoe, kShoeOverPants}};

using Names = std::vector<std::string_view>;

// Turns a layer number, counted from 1, into an index. Of 10 orders, 4 gives index 3, while 0, -2
// and 11 give index 0. The test for 1 or more comes first, so that a negative number is not cast
// to a huge unsigned one.
std::size_t indexOf(int order, std::size_t count) {
  return order >= 1 && static_cast<std::size_t>(order) <= count ? order - 1 : 0;
}

// The lists hold views, not copies, of the names, so the orders passed in must outlive them. The
// constants above last as long as the program.
template <std::size_t count>
std::vector<Names> wordsOf(const std::string_view (&orders)[count]) {
  std::vector<Names> lists;
  for (const std::string_view order : orders) lists.push_back(words(order));
  return lists;
}

/// Face orders 1 to 10.
std::vector<Names> faceOrders() {
  std::vector<Names> lists = wordsOf(kFaceOrders);
  // Counts over the constant and not over `lists`, which grows in the loop.
  for (std::size_t index = 0; index < std::size(kFaceOrders); ++index) {
    // A copy, since the plain order must stay in the list, and since `push_back` may move the
    // elements that a reference would point to.
    Names names = lists[index];
    std::erase(names, "ear1");
    // In order 1, "sidehair1 faceacc1 ... ear1 nose" becomes "sidehair1 ear1 faceacc1 ... nose".
    // Each face order must name `sidehair1`: without it the search gives the end, and one past
    // that is no valid place to insert.
    names.insert(std::find(names.begin(), names.end(), "sidehair1") + 1, "ear1");
    lists.push_back(std::move(names));
  }
  return lists;
}

/// The body orders as they are, then as a bust has them.
std::vector<Names> bodyOrders() {
  // The result has the ten full orders at indexes 0 to 9 and their bust forms, in the same
  // sequence, at 10 to 19.
  std::vector<Names> lists = wordsOf(kPoseOrders);
  for (std::size_t index = 0; index < std::size(kPoseOrders); ++index) {
    Names names = lists[index];
    for (const std::string_view name : kNotInBust) std::erase(names, name);
    lists.push_back(std::move(names));
  }
  return lists;
}

/// `container` is a path from the rig, or empty for the rig itself.
void stack(RigClips& rig, std::string_view container, const Names& names) {
  const std::span<display::Clip* const> clips = rig.children(container, names);
  (container.empty() ? rig.rig() : rig[container].clip()).restack(clips);
}

}  // namespace

void stackClips(RigClips& rig, const Character& character, const Passes& passes) {
  static const std::vector<Names> kFaces = faceOrders();
  static const std::vector<Names> kArms = wordsOf(kHandOrders);
  static const std::vector<Names> kBodies = bodyOrders();
  static const std::vector<Names> kFeet[] = {wordsOf(kFeetOrders[0]), wordsOf(kFeetOrders[1]), wordsOf(kFeetOrders[2]),
                                             wordsOf(kFeetOrders[3])};

  // Order 7 is index 6, which is order 2 with the ear moved.
  stack(rig, "head.head", kFaces[indexOf(character.facelayerx, kFaces.size())]);

  // Both arms share one order, so a weapon in front on one is in front on the other.
  const Names& arm = kArms[indexOf(character.handlayerx, kArms.size())];
  stack(rig, "handx.handx", arm);
  stack(rig, "backhand.handx", arm);

  // The number is checked against the ten written orders, not the twenty lists, so that 11 falls
  // back to the first order and does not reach a bust. Order 3 gives index 2 for a full body and
  // 12 for a bust.
  const std::size_t body = indexOf(character.poselayerx, std::size(kPoseOrders));
  stack(rig, "", kBodies[passes.fullBody() ? body : body + std::size(kPoseOrders)]);

  // A bust has no feet in its order, and without the items pass the feet keep the stacking they
  // had.
  if (!passes.fullBody() || !passes.items) return;
  // Order 3, for example, has the shoe over the pants on the front foot and the pants over the
  // shoe on the back one.
  const auto& feet = kFeet[indexOf(character.feetlayerx, std::size(kFeetOrders))];
  stack(rig, "foot.foot", feet[0]);
  stack(rig, "backfoot.foot", feet[1]);
}

}  // namespace dollvane::render
