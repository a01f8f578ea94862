/*
 * Walks the customizer's asset pages, where each slot shows one part with arrows, an item picker,
 * an adjust button and colour swatches, and checks that each control acts on the right part. One
 * table lists the pages in the order in which the right button reaches them, and the walking and
 * swapping tests both follow it, so a row out of place makes the later ones fail too. The other
 * tests cover held arrows, item numbers out of range, paging in the picker and the glove's
 * thumbnail. Tests often write the character directly and then call the update hook to bring the
 * page in line.
 */
#include <algorithm>

#include "records/character_record.h"
#include "records/current_character.h"
#include "support/game_test.h"

namespace dollvane {
namespace {

using enum PartId;

/// The parts of slots 1 to 6, and the colour slot of the first swatch of each. The first page starts at slot 3.
struct AssetPage {
  // A page with fewer than six parts leaves its first slots empty: four parts stand in slots 3 to
  // 6.
  std::vector<PartId> parts;
  // Runs parallel to the parts. The further swatches of a slot follow on from this number.
  std::vector<int> colourSlots;
  // The numbers of the swap buttons that the page shows; those not listed must be hidden.
  std::vector<int> swapButtons;
};

// clang-format off
const AssetPage kAssetPages[] = {
  {{rearhair, fronthair, sidehair1, sidehair2},                      {6, 10, 14, 18},                {3}},
  {{ahoge, backhair, ponytail1, ponytail2, hairlight1, hairlight2},  {22, 26, 30, 34, 38, 39},       {2, 3}},
  {{eyeshape1, eyeshape2, eyeball1, eyeball2, pupil1, pupil2},       {46, 50, 54, 58, 62, 64},       {1, 2, 3}},
  {{eyelight1, eyelight2, eyebrow1, eyebrow2, mouth, nose},          {66, 67, 68, 70, 74, 72},       {1, 2}},
  {{hat1, hat2, other1, other2, other3, other4},                     {78, 82, 86, 90, 94, 98},       {1, 2, 3, 6, 7}},
  {{glasses1, glasses2, faceacc1, faceacc2, scarf1, scarf2},         {102, 106, 110, 114, 118, 122}, {1, 2, 3}},
  {{shirt, shirtlength, jacket, jacketlength, sleeve1, sleeve2},     {126, 130, 134, 138, 142, 146}, {3}},
  {{glove1, glove2, wrist1, wrist2, shoulderacc1, shoulderacc2},     {150, 154, 158, 162, 166, 170}, {1, 2, 3}},
  {{pants1, pants2, sock1, sock2, shoe1, shoe2},                     {174, 178, 182, 186, 190, 194}, {1, 2, 3}},
  {{belt1, belt2, thighacc1, thighacc2, footacc1, footacc2},         {198, 202, 206, 210, 214, 218}, {1, 2, 3}},
  {{prop1, prop2, cape1, cape2, tail1, tail2},                       {222, 226, 230, 234, 238, 242}, {1, 2, 3}},
  {{wing1, wing2, wing3, wing4, shirtlogo, hatlogo},                 {246, 250, 254, 258, 262, 263}, {1, 2, 4, 5}},
  {{faceacc3, faceacc4, fx1, fx2, fx3, fx4},                         {282, 286, 264, 268, 290, 294}, {1, 2, 3, 6, 7}},
};
// clang-format on

class AssetPages : public tests::GameTest {
 protected:
  void SetUp() override { run("newgame\ntap ui.hairbt"); }

  Character& character() { return game().character; }
  void tap(const std::string& button) { run("tap custx." + button); }

  /// Comes back from a sub-page without relying on its buttons.
  void returnTo(CustomizerPage page) {
    game().editor.custpage = page;
    game().hooks.updatecustinfo(game());
  }

  /// An arrow changes the part's item, and that of the right twin of a left part, and nothing else.
  void expectArrow(const std::string& arrow, PartId part, int item) {
    // Comparing the whole character with an edited copy catches a change to any other field.
    Character expected = character();
    expected[part].x = item;
    // Only a twin that comes later in the enumeration follows, so the arrow of a right part leaves
    // the left one alone. A part without a twin fails this test too, as an empty optional compares
    // less than any value.
    if (const auto twin = partInfo(part).twin; twin > part) expected[*twin].x = item;
    tap(arrow);
    EXPECT_EQ(character()[part].x, item) << arrow;
    EXPECT_TRUE(character() == expected) << arrow;
  }

  // Tries each control of one slot and comes back to the same page after each, since the next
  // button is looked up on that page.
  void walkSlot(int slot, PartId part, int colourSlot) {
    const CustomizerPage page = game().editor.custpage;
    const PartInfo& info = partInfo(part);
    const std::string card = "asset" + std::to_string(slot);
    SCOPED_TRACE(info.stem);

    const int most = game().limits.maxItem(info.family);
    // Starting at the least item makes both arrows cross the ends: left wraps to the greatest
    // item, and right wraps back to the least.
    character()[part].x = info.leastItem;
    expectArrow(card + ".leftbt", part, most);
    EXPECT_EQ(get("custx." + card + ".numx:text"), std::to_string(most));
    expectArrow(card + ".rightbt", part, info.leastItem);

    tap(card + ".itembt");
    tap("itemx1.bt");
    EXPECT_EQ(character()[part].x, 1);
    tap("itembackbt");
    // Stops here if the picker did not lead back, as the taps below would then reach another
    // page's controls.
    ASSERT_EQ(game().editor.custpage, page);

    // The button has to be missing, not merely hidden, for a part without a placement.
    ASSERT_EQ(stage().find("custx." + card + ".adjustbt") != nullptr, info.hasPlacement());
    if (info.hasPlacement()) {
      tap(card + ".adjustbt");
      EXPECT_EQ(game().editor.custpage, CustomizerPage::adjust);
      EXPECT_EQ(game().editor.adjustx, partInfo(part).stem);
      returnTo(page);
    }

    // All four swatches are looked up, so that one beyond the part's colour count is caught. With
    // a first colour slot of 78, swatch 3 has to open slot 80.
    for (int swatch = 1; swatch <= 4; ++swatch) {
      const std::string button = "colpick" + std::to_string(slot) + ".cbt" + std::to_string(swatch);
      ASSERT_EQ(stage().find("custx." + button) != nullptr, swatch <= info.colourCount());
      if (swatch > info.colourCount()) continue;
      tap(button);
      EXPECT_EQ(game().editor.custpage, CustomizerPage::colours);
      EXPECT_EQ(game().colour.choosecolor, colourSlot + swatch - 1);
      returnTo(page);
    }
  }
};

TEST_F(AssetPages, EveryButtonOfEverySlotActsOnItsOwnPart) {
  for (const AssetPage& page : kAssetPages) {
    const int firstSlot = 7 - static_cast<int>(page.parts.size());
    for (std::size_t i = 0; i < page.parts.size(); ++i) {
      walkSlot(firstSlot + static_cast<int>(i), page.parts[i], page.colourSlots[i]);
    }
    tap("ui.rightbt");
  }
  // The step after the last row reaches the profile page, so the table leaves out no asset page at
  // its end.
  EXPECT_EQ(game().editor.custpage, CustomizerPage::profile);
}

TEST_F(AssetPages, EachSwapButtonExchangesTheSlotsThatItJoinsAndStoresThem) {
  // Counted from 1, like the buttons' names. The first three join neighbours in a row, the other
  // four join a slot with the one two further on.
  const Numbered<std::pair<int, int>, 7> kSlotsJoined = {{1, 2}, {3, 4}, {5, 6}, {1, 3}, {2, 4}, {3, 5}, {4, 6}};
  for (const AssetPage& page : kAssetPages) {
    // Turns a slot into an index, counted from the end: with four parts, slot 3 is index 0 and
    // slot 6 is index 3. A slot that the page leaves empty would fall outside the list, so this is
    // called only once the button is known to be offered.
    const auto partIn = [&](int slot) { return page.parts[slot + page.parts.size() - 7]; };
    for (int number = 1; number <= kSlotsJoined.size(); ++number) {
      const std::string button = "switchbt" + std::to_string(number);
      SCOPED_TRACE(get("custx.ui.namex:text") + " " + button);
      const bool offered = std::ranges::count(page.swapButtons, number) > 0;
      ASSERT_EQ(stage()["custx." + button].visible(), offered);
      if (!offered) continue;

      const PartId first = partIn(kSlotsJoined[number].first);
      const PartId second = partIn(kSlotsJoined[number].second);
      const PartInfo& info = partInfo(first);
      // Every value differs between the two parts, so each field shows by itself whether it was
      // exchanged.
      character()[first] = {.x = 1, .xpos = 11, .alpha = 3, .colx = {"A1", "A2", "A3", "A4", "A5"}};
      character()[second] = {.x = 2, .xpos = 22, .alpha = 4, .colx = {"B1", "B2", "B3", "B4", "B5"}};
      tap(button);

      const Part& now = character()[first];
      const bool onTheHead = game().editor.custpage <= CustomizerPage::face2;
      EXPECT_EQ(now.x, 2);
      EXPECT_EQ(character()[second].x, 1);
      // Positions change places only for parts with a placement, and only on pages after the
      // second face page; on the earlier ones they stay with their slot.
      EXPECT_EQ(now.xpos, info.hasPlacement() && !onTheHead ? 22 : 11);
      EXPECT_EQ(now.alpha, 3);
      // Looks at the last colour that the part uses, up to the fourth. The fifth colour and the
      // alpha stay where they were.
      EXPECT_EQ(now.colx[std::min(info.colourCount(), 4)][0], 'B');
      EXPECT_EQ(now.colx[5], "A5");
      // The swap must reach the stored record at once, without a separate save.
      EXPECT_EQ(records::currentSlotRecord(game()), records::writeCharacter(character()));
    }
    tap("ui.rightbt");
  }
}

TEST_F(AssetPages, AHeldArrowSpeedsUp) {
  // High enough that the count cannot wrap while the arrow is held.
  game().limits.maxItem(Family::rearhair) = 99;
  run("set rearhairx 0\npress custx.asset3.rightbt");
  std::vector<int> steppedOn;
  for (int frame = 1; frame <= 24; ++frame) {
    run("tick 1");
    // The item starts at 0 and goes up by one a step, so it exceeds the number of steps noted only
    // on a frame with a new step.
    if (character()[rearhair].x > static_cast<int>(steppedOn.size())) steppedOn.push_back(frame);
  }
  // The waits shrink from 6 frames to 5, 4, 3 and 2, and then stay at 2.
  EXPECT_EQ(steppedOn, (std::vector{1, 7, 12, 16, 19, 21, 23}));
}

TEST_F(AssetPages, AnItemOutOfRangeStepsAndOpensInThePickerSafely) {
  // The greatest int lies on a page without items, so neither a tile nor the marker shows, and
  // paging right returns to page 1. The arrows wrap from either extreme instead of adding to it.
  run(R"(set rearhairx 2147483647
         tap custx.asset3.itembt
         expect custx.itemx1:visible 0
         expect custx.itemselx:visible 0
         tap custx.itemrightbt
         expect itempage 1
         tap custx.itembackbt
         tap custx.asset3.rightbt
         expect rearhairx 0
         set rearhairx -2147483648
         tap custx.asset3.leftbt)");
  EXPECT_EQ(get("rearhairx"), get("maxrearhair"));
}

TEST_F(AssetPages, ThePickerOpensOnTheItemWornAndPagesRound) {
  run(R"(set maxrearhair 45
         set rearhairx 40
         tap custx.asset3.itembt
         expect custx.itempickx.pagex:text 2/3)");
  // With 20 tiles a page, item 40 is the last tile of page 2, and 45 items make 3 pages.
  EXPECT_EQ(stage()["custx.itemselx"].position(), stage()["custx.itemx20"].position());
  // Tile 7 of page 2 is item 27. Page 3 holds items 41 to 45, so its sixth tile is hidden and a
  // tap there must leave 27 worn; paging on from there returns to page 1.
  run(R"(tap custx.itemx7.bt
         expect rearhairx 27
         tap custx.itemrightbt
         expect custx.itemselx:visible 0
         expect custx.itemx5:visible 1
         expect custx.itemx6:visible 0
         tap custx.itemx6.bt
         expect rearhairx 27
         tap custx.itemrightbt
         expect itempage 1
         tap custx.itemremovebt
         expect rearhairx 0
         tap custx.itemadjustbt
         tap custx.itemcolors.cbt1
         expect custpage 19)");
}

TEST_F(AssetPages, AGloveSlotWithoutAGloveShowsTheBareForearm) {
  run("set wrist1x 0\ntap custx.ui.upperbt\ntap custx.ui.rightbt\nexpect custpage 12");
  const struct {
    int glove;
    bool handShown;
    // The hand's frame is compared only where the hand is shown, so the 0 in the first row is
    // never read.
    int handFrame, forearmFrame;
  } cases[] = {{0, false, 0, 21}, {5, true, 21, 1}, {4, true, 1, 21}, {1, true, 1, 1}};
  for (const auto& [glove, handShown, handFrame, forearmFrame] : cases) {
    SCOPED_TRACE(glove);
    character()[glove1].x = glove;
    game().hooks.updatecustinfo(game());
    const display::Clip& thumb = stage()["custx.asset1.thumb"];
    // Even with no glove the slot does not count as empty, because the forearm is still drawn. The
    // wrist slot, set to 0 above, does show its empty sign.
    EXPECT_FALSE(thumb["none"].visible());
    EXPECT_EQ(thumb["holder.glove.xx1"].visible(), handShown);
    if (handShown) {
      EXPECT_EQ(thumb["holder.glove.xx1.c1"].frame(), handFrame);
    }
    EXPECT_TRUE(thumb["holder.glove.xx2"].visible());
    EXPECT_EQ(thumb["holder.glove.xx2.c1"].frame(), forearmFrame);
  }
  EXPECT_TRUE(stage()["custx.asset3.thumb.none"].visible());
}

}  // namespace
}  // namespace dollvane
