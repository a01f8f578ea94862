/*
 * Lets a finger stroke across a grid of fixed colours and applies each cell it reaches. A press on
 * the layer `mouseclicka` starts a check that runs on every tick, and the release ends it. The
 * number of the last cell applied is kept in `checkcolor`, which keeps a resting finger from
 * applying the same colour again and again.
 */
#include "colour/palette.h"

#include "colour/character_colour.h"
#include "display/stage.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::colour {
namespace {

using display::Clip;

// Sixteen rows of 21: round the hue circle on one line, then the warm tones and the greys on the next.
// clang-format off
constexpr std::string_view kPaletteColours =
  "F7FFE2 E8FFE2 D7FFEA E0FFFE E0F4FF DEECFF E0E1FF EBE0FF F5D9FF FFDBEF FFDEDE FFE7D9 FFFBDE "
  "FCFFCD FFF9E7 FFF3E7 FFF0E7 FFDEC4 ECF0FF EEE9FF FFFFFF "
  "E8FFC2 CBFFD0 B1FFDA C2FDFF BDE3FF BBD4FF BCBBFF D4BDFF EDBDFF FFBBDC FFC2C2 FFD9C2 FFF7C2 "
  "FFFAB6 FFF5D4 FFEBD2 FFE2D4 F0B088 B4BFCD AAA7CB ECECEC "
  "D7FF95 9DFF95 91FFB9 8EFBFF 8ACEFF 8AAEFF 8589FF A487FF FF93EC FF93BC FF8383 FFAA80 FFF087 "
  "FFF3A1 FFE4BB F3DABC F7CCB7 DEA275 93A1B1 7F7EA6 D4D4D4 "
  "B5FF3C 51FF38 3CFF99 3CFFF9 3FC4FF 3A82FF 4638FF 8C3FFF FF48DF FF3C87 FF3F3F FF9441 FFEB58 "
  "FCEF89 F7D4AA FFBF98 D4AE91 C49067 646D7B 525270 B8B8B8 "
  "BBEE00 04F50D 00F582 01ECE5 01B9E5 036AF7 1604FC 7807FF FF0BD4 F50655 FF0000 FF760B FFFC02 "
  "F0DA72 F7D095 FFBB7B BB9178 9F7554 474F5B 303146 989898 "
  "A8D403 02D00A 00C467 00BDB7 0093B6 0256C9 1003C2 6605D9 C908A7 D00447 BF0000 D94A05 E2E000 "
  "ECC258 EEC07A FFB266 A17261 855944 2F3848 232535 7B7B7B "
  "79A600 01A307 00984F 00918C 007591 01449F 0C0295 4F03AA A10686 A30337 9F0000 AD3A03 B8B700 "
  "DBA846 DEB25D F3A050 8A624F 664430 4D2020 224D26 585858 "
  "508002 007904 006B37 006461 00566B 003274 08016D 3A027E 770463 720226 7B0000 832B01 8E8D00 "
  "C29831 C6903D E28740 6B4637 513121 4D223C 1E4D3C 333333 "
  "3A5403 004F02 004322 00413F 003F4F 00224F 040041 24014F 510244 4D0119 540000 541B00 6B6B00 "
  "A6701E AA6D23 B1522F 562D25 46291B 41224D 19484D 191919 "
  "1E2C00 052700 002A15 002322 00232C 00132C 020025 14002C 270021 2A000D 310000 351100 3A3A00 "
  "984E14 874C12 803723 3A1F17 27170F 24214D 1B384D 020202 "
  "D4DEB2 B1DEB5 AFDEC5 ADDED9 ABCBDE A9B6DE B2AEDB C0B2DB D0B4DB DBB2C6 DBB0B0 DBBCAC DBD5AA "
  "D9DBBE E9DBC0 E9D3C0 F5EAE2 CDB6AB 5D65B1 B15482 844580 "
  "C0CB8E 93CB8B 8BCBA6 86CBC5 87B6CB 82A1CB 8993CB 988DCB C591CB CB8DA8 CB8989 CB9B84 CBC686 "
  "BFBE93 D0C0A2 C6B4A3 D4C6BC AF9988 5C47BD 9F396B 924ABE "
  "A4AA6E 71AA6D 6EAA8E 6EA8AA 6D97AA 6B89AA 6D72AA 806AAA AA6BA9 AA657F AA5F5F AA7860 B19A63 "
  "A19E78 B6A687 A39482 9F8F86 8A6E5E 43338A A6434C 6B388A "
  "7B8052 558052 52806F 537E80 527085 57678C 57598C 68568C 8C5888 8C5467 8C4A4A 8C664F 9A8E54 "
  "8C9167 938769 7E705F 796D68 694F43 83A5E0 4C97D9 5478E0 "
  "575B3A 3B5838 3B5D51 3B595B 394E5D 414D69 3D3E62 483B62 643F61 643C4A 582E2E 5F4536 6D653B "
  "707453 74674B 54473C 514943 513D34 7780E0 49B3B6 4BB68F "
  "2E311E 223320 22352E 213233 202D35 252C3C 24253A 2E263F 432A41 3A232B 3A1E1E 33251D 433E24 "
  "4F513A 413626 382B23 352E2B 332621 6C71A4 9ED466 75B137 ";
// clang-format on

constexpr int kReleasedFrame = 1;
constexpr int kPressedFrame = 2;

/// Calls `visit(number, cell, colour text)` for every cell of the grid.
template <class Visit>
void forEachCell(Clip& grid, Visit visit) {
  // Split on the first call only. The function is a template, so each kind of visitor keeps a list
  // of its own.
  static const std::vector<std::string_view> kColours = words(kPaletteColours);
  int number = 0;
  for (const std::string_view colour : kColours) {
    ++number;
    // Numbers start at 1 and follow the order of the text, so the 22nd colour, E8FFC2, belongs to
    // `colorbt` 22. Tinting and applying both go through here, which keeps the colour a cell shows
    // the same as the one it gives.
    visit(number, grid.numbered("colorbt", number), colour);
  }
}

// Runs on each tick of a stroke and looks for the finger among all the cells.
void colorloop(GameState& game) {
  Clip& grid = game.stage["custx.colorbox"];
  forEachCell(grid, [&](int number, Clip& cell, std::string_view colour) {
    // A stroke from cell 5 to cell 6 applies two colours, however long it rests on either. Zero
    // matches no cell, so resetting `checkcolor` to 0, as a change of role does, lets the same
    // cell be applied again.
    if (number == game.colour.checkcolor || !cell.underFinger()) return;
    game.colour.checkcolor = number;
    grid["coloron"].show();
    // The marker lies in the same grid as the cells, so a cell's position fits it unchanged.
    grid["coloron"].setPosition(cell.position());
    applyToCharacter(game, std::string(colour));
  });
}

// The release is heard by the whole stage and may come after the page has gone, so the layer is
// looked up afresh and may be absent. The handler is removed either way.
void endStroke(GameState& game) {
  game.stage.releases.remove("palette");
  if (Clip* layer = game.stage.find("custx.mouseclicka")) {
    layer->gotoAndStop(kReleasedFrame);
    layer->onTick(nullptr);
  }
}

// The press itself applies nothing; the first tick after it does. The stroke listens for the
// release on the stage, so it also ends when the finger is lifted outside the layer.
void startStroke(GameState& game) {
  Clip& layer = game.stage["custx.mouseclicka"];
  layer.gotoAndStop(kPressedFrame);
  layer.onTick([&game] { colorloop(game); });
  game.stage.releases.add("palette", [&game] { endStroke(game); });
}

}  // namespace

void setUpPalette(GameState& game, Clip& customizer) {
  // Forgets the cell used on an earlier visit, so that it can be chosen again at once.
  game.colour.checkcolor = 0;
  Clip& grid = customizer["colorbox"];
  forEachCell(grid, [](int, Clip& cell, std::string_view colour) { cell.setTint(colourFromHex(colour)); });
  grid["coloron"].hide();
  // One layer takes the press for the whole grid, and `colorloop` then works out which cell is
  // meant.
  customizer["mouseclicka"].onPress(startStroke, game);
}

}  // namespace dollvane::colour
