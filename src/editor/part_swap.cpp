#include "editor/part_swap.h"

#include <algorithm>

#include "editor/panel.h"
#include "editor/thumbnail.h"
#include "editor/wardrobe.h"

namespace dollvane::editor {
namespace {

constexpr int kButtonCount = 7;

struct Swap {
  int button;
  PartId first;
  PartId second;
};

using enum PartId;

// clang-format off
/// A line to a page. Buttons 1 to 3 join the two slots of a row, 4 and 5 the upper two rows, 6 and 7 the lower two.
constexpr Swap kSwaps[] = {
  {3, sidehair1, sidehair2},
  {2, ponytail1, ponytail2}, {3, hairlight1, hairlight2},
  {1, eyeshape1, eyeshape2}, {2, eyeball1, eyeball2},   {3, pupil1, pupil2},
  {1, eyelight1, eyelight2}, {2, eyebrow1, eyebrow2},
  {1, hat1, hat2},           {2, other1, other2},       {3, other3, other4}, {6, other1, other3}, {7, other2, other4},
  {1, glasses1, glasses2},   {2, faceacc1, faceacc2},   {3, scarf1, scarf2},
  {3, sleeve1, sleeve2},
  {1, glove1, glove2},       {2, wrist1, wrist2},       {3, shoulderacc1, shoulderacc2},
  {1, pants1, pants2},       {2, sock1, sock2},         {3, shoe1, shoe2},
  {1, belt1, belt2},         {2, thighacc1, thighacc2}, {3, footacc1, footacc2},
  {1, prop1, prop2},         {2, cape1, cape2},         {3, tail1, tail2},
  {1, wing1, wing2},         {2, wing3, wing4},         {4, wing1, wing3},   {5, wing2, wing4},
  {1, faceacc3, faceacc4},   {2, fx1, fx2},             {3, fx3, fx4},       {6, fx1, fx3},       {7, fx2, fx4},
};
// clang-format on

/// Hair and face parts stay where they are, since their placement is what puts them on their side of the head.
bool takesItsPlacement(PartId part) { return part >= hat1 && partInfo(part).hasPlacement(); }

void switchgo(GameState& game, Swap swap) {
  Part& first = game.character[swap.first];
  Part& second = game.character[swap.second];
  std::swap(first.x, second.x);
  for (int colour = 1; colour <= swatchCount(swap.first); ++colour) std::swap(first.colx[colour], second.colx[colour]);
  if (takesItsPlacement(swap.first)) {
    for (int Part::*field :
         {&Part::xpos, &Part::ypos, &Part::rot, &Part::xscale, &Part::yscale, &Part::skewx, &Part::skewy}) {
      std::swap(first.*field, second.*field);
    }
  }
  keepWholeCharacter(game);
}

}  // namespace

void checkswitch(GameState& game) {
  for (int number = 1; number <= kButtonCount; ++number) {
    const Swap* swap = std::ranges::find_if(kSwaps, [&](const Swap& each) {
      return each.button == number && wardrobeRow(each.first).page == game.editor.custpage;
    });
    display::Clip& button = panel(game).numbered("switchbt", number);
    button.setVisible(swap != std::end(kSwaps));
    if (button.visible()) button.onPress(switchgo, game, *swap);
  }
}

}  // namespace dollvane::editor
