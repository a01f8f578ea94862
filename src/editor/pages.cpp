#include "editor/pages.h"

#include <utility>

#include "editor/panel.h"

namespace dollvane::editor {
namespace {

// clang-format off
constexpr PageFrame kPresets  {"presets",      "presetsel",   setUpPresetsPage,  drawPresetsPage};
constexpr PageFrame kBody     {"body",         "bodysel",     setUpBodyPage,     drawBodyPage};
constexpr PageFrame kPose     {"pose",         "posesel2",    setUpPosePage,     drawPosePage};
constexpr PageFrame kMore     {"more",         "moresel",     setUpMorePage,     drawMorePage};
constexpr PageFrame kAssets   {"assets",       "assetsel",    setUpAssetPage,    drawAssetPage};
constexpr PageFrame kProfile  {"profile",      "profilesel",  setUpProfilePage,  drawProfilePage};
constexpr PageFrame kPicker   {"itempick",     "itempicksel", setUpPickerPage,   drawPickerPage};
constexpr PageFrame kAdjust   {"adjust",       "adjustsel",   setUpAdjustPage,   drawAdjustPage};
constexpr PageFrame kExchange {"importexport", "",            setUpExchangePage, drawExchangePage};
// The colour feature has scripts of its own on this frame and on "colors2".
constexpr PageFrame kColours  {"colors",       "",            Hooks::nothing,    Hooks::nothing};

/// In the order of CustomizerPage. A camera that shows the head shows the tallest hats whole, which reach 250 of the
/// doll's units above its feet: on a screen of the design's shape it shows 262 or more. In portrait the doll stands
/// above the panel (at vertical step 9 its feet are just over the panel's edge), except on the upper and lower pages,
/// which frame the clothes. In landscape the hair and face pages are close-ups: their zoom step is the largest size,
/// and the camera stands the head in the middle of the room beside the panel wherever the pose puts it, smaller where
/// the widest heads and the tallest hats would not fit at that step.
const Page kPages[] = {
  // frame    title           portrait 4:3     16:9
  {kPresets,  "Presets",      {{1, 9}, {4, 6}, {4, 6}}},
  {kBody,     "Body 1/3",     {{1, 9}, {4, 6}, {4, 6}}},
  {kPose,     "Body 2/3",     {{1, 9}, {4, 6}, {4, 6}}},
  {kMore,     "Body 3/3",     {{1, 9}, {4, 6}, {4, 6}}},
  {kAssets,   "Hair 1/2",     {{4, 5}, {4, 3}, {6, 2}}, true},
  {kAssets,   "Hair 2/2",     {{4, 5}, {4, 3}, {6, 2}}, true},
  {kAssets,   "Face 1/2",     {{4, 5}, {4, 3}, {6, 2}}, true},
  {kAssets,   "Face 2/2",     {{4, 5}, {4, 3}, {6, 2}}, true},
  {kAssets,   "Head 1/2",     {{4, 5}, {4, 6}, {4, 6}}},
  {kAssets,   "Head 2/2",     {{4, 5}, {4, 6}, {4, 6}}},
  {kAssets,   "Upper 1/2",    {{4, 7}, {4, 6}, {4, 6}}},
  {kAssets,   "Upper 2/2",    {{4, 7}, {4, 6}, {4, 6}}},
  {kAssets,   "Lower 1/2",    {{6, 9}, {4, 6}, {4, 6}}},
  {kAssets,   "Lower 2/2",    {{6, 9}, {4, 6}, {4, 6}}},
  {kAssets,   "Extra 1/3",    {{1, 9}, {4, 6}, {4, 6}}},
  {kAssets,   "Extra 2/3",    {{1, 9}, {4, 6}, {4, 6}}},
  {kAssets,   "Extra 3/3",    {{1, 9}, {4, 6}, {4, 6}}},
  {kProfile,  "Profile",      {{1, 9}, {4, 6}, {4, 6}}},
  {kPicker},
  {kAdjust},
  {kColours},
  {kExchange, "Import & Export"},
};
// clang-format on

void arrive(GameState& game, const PageFrame& frame) {
  const CustomizerPage page = game.editor.custpage;
  // The import and export page keeps the profile page's snapshot, so that an import can be undone.
  const bool undoable = isMainPage(page) || page == CustomizerPage::importExport;
  panel(game)["slotx"].setVisible(undoable);
  panel(game)["undox"].setVisible(undoable);
  if (!frame.marker.empty()) panel(game)[frame.marker].gotoAndStop("none");
  if (isMainPage(page)) saveundostring(game);
  game.editor.confirmed = Flag::off;
  frame.setUp(game);
}

}  // namespace

const Page& pageInfo(CustomizerPage page) { return kPages[static_cast<int>(page) - 1]; }

void addPageScripts(GameState& game) {
  const PageFrame* last = nullptr;
  for (const Page& page : kPages) {
    if (&page.frame == std::exchange(last, &page.frame)) continue;
    game.stage.scripts().add("customizer", std::string(page.frame.label),
                             [&game, &page](display::Clip&) { arrive(game, page.frame); });
  }
}

}  // namespace dollvane::editor
