// The item picker: all the items of the part `changex`, twenty to a page.
#include "colour/colour.h"
#include "editor/pages.h"
#include "editor/panel.h"
#include "editor/stepper.h"
#include "editor/thumbnail.h"
#include "editor/touch_layer.h"
#include "editor/wardrobe.h"
#include "records/current_character.h"
#include "state/numbers.h"

namespace dollvane::editor {
namespace {

constexpr int kCellCount = 20;
constexpr double kDisabledOpacity = 0.35;

// Needs changex to name a part, so set-up fills it before any other use, and leaving the picker
// clears it last.
const PartInfo& picked(const GameState& game) { return partInfo(findPart(game.editor.changex).value()); }
int wornItem(const GameState& game) { return game.character[picked(game).id].x; }
bool wearsOne(const GameState& game) { return wornItem(game) > 0; }
// Item 0 means nothing worn, so a part whose least item is above 0 can be changed but not taken
// off.
bool removable(const GameState& game) { return wearsOne(game) && picked(game).leastItem == 0; }

// Cell 5 of page 3 holds item 2 * 20 + 5 = 45. The sum saturates, so a huge page number cannot
// wrap round to a negative item.
int itemInCell(const GameState& game, int cell) { return saturatedSum((game.editor.itempage - 1) * kCellCount, cell); }

void putOn(GameState& game, int item) {
  wear(game.character, picked(game).id, item);
  setPasses(game, Flag::off, Flag::off);
  redraw(game);
}

void pickCell(GameState& game, int cell) { putOn(game, itemInCell(game, cell)); }

void takeOff(GameState& game) {
  if (removable(game)) putOn(game, 0);
}

void turnItems(GameState& game, int by) {
  lightMarker(game, by < 0 ? 1 : 2);
  game.editor.itempage = stepped(game.editor.itempage, by, 1, game.editor.maxitempage);
  updatecustinfo(game);
}

void adjustItem(GameState& game) {
  if (!wearsOne(game)) return;
  // The adjust page goes back to oldcustpage. Drawing a sub-page leaves that field alone, so the
  // picker is still there to return to.
  game.editor.oldcustpage = CustomizerPage::itemPicker;
  openAdjust(game, picked(game).id);
}

void colourItem(GameState& game, int swatch) {
  if (!wearsOne(game)) return;
  game.editor.oldcustpage = CustomizerPage::itemPicker;
  openColours(game, colour::colourSlotOf(picked(game).id, swatch));
}

void itembackbtx(GameState& game) {
  // The page that it returns to stores the character.
  if (picked(game).family == Family::hand) records::saveposestring(game);
  // Looked up before changex is cleared, as picked depends on it.
  const CustomizerPage page = wardrobeRow(picked(game).id).page;
  game.editor.changex = game.editor.changex2 = "";
  showPage(game, page);
}

void drawCells(GameState& game) {
  display::Clip& marker = panel(game)["itemselx"];
  bool marked = false;
  for (int number = 1; number <= kCellCount; ++number) {
    display::Clip& cell = panel(game).numbered("itemx", number);
    const int item = itemInCell(game, number);
    // On the last page the cells past the limit disappear: with 45 items, page 3 shows cells 1 to
    // 5 and hides the rest.
    cell.setVisible(item <= game.editor.maxmax);
    if (!cell.visible()) continue;
    cell["numx"].setText(std::to_string(item));
    drawThumbnail(cell["thumb"], game.character, picked(game).id, item);
    if (item != game.editor.itemxx) continue;
    marker.setPosition(cell.position());
    marked = true;
  }
  // Hidden when the worn item is on another page, or when nothing is worn, since cells start at
  // item 1.
  marker.setVisible(marked);
}

}  // namespace

void setUpPickerPage(GameState& game) {
  display::Clip& page = panel(game);
  game.editor.changex = game.editor.oldchangex;
  // Whatever is picked here goes on both twins, so they start alike.
  wear(game.character, picked(game).id, wornItem(game));
  // Opens on the page that holds the worn item: counting the pages needed to reach item 45, twenty
  // to a page, gives page 3.
  game.editor.itempage = pagesFor(wornItem(game), kCellCount);
  page["itemadjustbt"].setVisible(picked(game).hasPlacement());
  page["itemshowa"].gotoAndStop(picked(game).hasPlacement() ? 1 : 2);

  TouchLayer buttons(page, "touchitembt");
  for (int cell = 1; cell <= kCellCount; ++cell)
    buttons.add("itemx" + std::to_string(cell) + ".bt", pickCell, game, cell);
  buttons.add("itemleftbt", turnItems, game, -1);
  buttons.add("itemrightbt", turnItems, game, +1);
  buttons.add("itemadjustbt", adjustItem, game);
  buttons.add("itemremovebt", takeOff, game);
  for (int swatch = 1; swatch <= swatchCount(picked(game).id); ++swatch) {
    buttons.add("itemcolors.cbt" + std::to_string(swatch), colourItem, game, swatch);
  }
  // Clears the light that an arrow switched on through lightMarker.
  page["touchitembt"].onRelease([&page] { page["itempicksel"].gotoAndStop("none"); });
  page["itembackbt"].onPress(itembackbtx, game);
}

void drawPickerPage(GameState& game) {
  display::Clip& page = panel(game);
  // These fields are refreshed before drawCells, which marks the cell equal to itemxx and hides
  // those above maxmax. turnItems later takes maxitempage as its upper bound.
  game.editor.itemxx = wornItem(game);
  game.editor.maxmax = game.limits.maxItem(picked(game).family);
  game.editor.maxitempage = pagesFor(game.editor.maxmax, kCellCount);
  setTitle(game, wardrobeRow(picked(game).id).title);
  page["itempickx.pagex"].setText(outOf(game.editor.itempage, game.editor.maxitempage));
  drawCells(game);
  drawSwatches(page["itemcolors"], game.character, picked(game).id);

  // Fading is only the look: the buttons still take presses, and adjustItem, colourItem and
  // takeOff make the same checks themselves.
  for (const char* button : {"itemadjustbt", "itemcolors"})
    page[button].setAlpha(wearsOne(game) ? 1 : kDisabledOpacity);
  page["itemremovebt"].setAlpha(removable(game) ? 1 : kDisabledOpacity);
}

}  // namespace dollvane::editor
