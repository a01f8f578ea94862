/*
 * Writes small drawings into a sketch, opens them and checks the clips, pictures and pixels that
 * come out. The tests cover messages for mistakes, the sizes, words and numbers that a use hands
 * to a symbol, the sharing of clips between uses, and items split into layers. Sharing is checked
 * from both sides: equal uses must give the same picture object, and uses that differ in paint,
 * size or frames must not be confused. The last test walks through the art of the game itself.
 */
#include <gmock/gmock.h>

#include "display/art_error.h"
#include "display/painter.h"
#include "display/sketch.h"
#include "display/symbol.h"

namespace dollvane::display {
namespace {

TEST(Art, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g><rect></g>", "mismatch"},
      {"<path d='M0,0 L5'/>", "expected a number"},
      {"<rect fill='pinkish'/>", "colour"},
      {"<use href='#nothing'/>", "there is no"},
      {"<use href='gone.svg'/>", "cannot read gone.svg"},
      {"<g id='self'><use href='#self'/></g>", "itself"},
      {"<image/>", "not supported"},
      {"<g data-nmae='typo'/>", "data-nmae"},
      {"<g data-frames='3'><g data-on='4'/></g>", "from 1 to 3"},
      {"<g data-frames='3'><g data-keys='1: size=2'/></g>", "scale"},
  };
  for (const auto& [content, problem] : cases) {
    // A new sketch for each case, so that one mistake cannot affect the next.
    tests::Sketch sketch;
    const auto open = [&, content = content] { sketch.open(std::string("\n") + content); };
    EXPECT_THAT(open, testing::ThrowsMessage<ArtError>(
                          testing::AllOf(testing::StartsWith("sketch.svg:3: "), testing::HasSubstr(problem))));
  }
}

TEST(Art, AWidgetTakesItsSizeAndWordsFromEachUse) {
  tests::Sketch sketch;
  sketch.write("ui/kit.svg", R"svg(<symbol id="button">
                                     <rect width="calc(100% - 10px)" height="100%"/>
                                     <text data-name="label" data-slot="label" x="50%" y="20"/>
                                   </symbol>)svg");
  Clip& root = sketch.open(R"svg(<use href="ui/kit.svg#button" data-name="slot#" data-repeat="3 2 100 50" x="5"
                                      width="90" height="40" data-set-label="Slot #"/>)svg");
  // The repeat reads as three copies, two to a row, 100 apart across and 50 down. The third starts
  // the second row, at x 5 + 0 and y 0 + 50.
  EXPECT_EQ(root["slot3"].position(), (Point{5, 50}));
  // The width is the 90 of the use less 10, so percentages are taken from each use and not from
  // the sheet.
  EXPECT_EQ(root["slot2"].bounds(), (Box{0, 0, 80, 40}));
  EXPECT_EQ(root["slot2.label"].text(), "Slot 2");
}

TEST(Art, ADollDrawnInManyPlacesIsReadOnceForEachPaintAroundIt) {
  tests::Sketch sketch;
  sketch.write("doll.svg", R"svg(<g id="doll"><g data-name="body"><rect width="10" height="10"/></g></g>
                                 <g id="tagged"><text data-name="tag" data-slot="tag" y="20"/></g>
                                 <g id="parted"><g data-name="part#"><rect width="4" height="4"/></g></g>
                                 <g id="framed"><g data-name="frame"><use data-slot="face"/></g></g>
                                 <g id="face"><text data-name="words">Face #</text></g>)svg");
  Clip& root = sketch.open(R"svg(<use href="doll.svg#doll" data-name="a"/>
                                 <g transform="translate(20 0)"><use href="doll.svg#doll" data-name="b"/></g>
                                 <g fill="#f00"><use href="doll.svg#doll" data-name="red"/></g>
                                 <use href="doll.svg#doll" data-name="row#" data-repeat="2 2 0 20"/>
                                 <use href="doll.svg#tagged" data-name="tag#" data-repeat="2 2 0 40" data-set-tag="Doll #"/>
                                 <use href="doll.svg#tagged" data-name="hash#" data-repeat="2 2 0 40" data-set-tag="#5"/>
                                 <use href="doll.svg#doll" data-name="odd#" data-repeat="2 2 0 40" data-set-tag="#5"/>
                                 <use href="doll.svg#parted" data-name="parted#" data-repeat="2 2 0 60"/>
                                 <use href="doll.svg#framed" data-name="framed#" data-repeat="2 2 0 80"
                                      data-set-face="doll.svg#face"/>)svg");
  // Compares addresses, not looks: equal pointers mean that the doll was read once and its picture
  // reused.
  const auto bodyOf = [&](const char* doll) { return root[std::string(doll) + ".body"].picture(); };
  // Moving a doll leaves its picture as it is, so the shifted group may share. A fill around it
  // would be inherited by the shape, so the red one may not.
  EXPECT_EQ(bodyOf("a"), bodyOf("b"));
  EXPECT_EQ(bodyOf("a"), bodyOf("row2"));
  EXPECT_NE(bodyOf("a"), bodyOf("red")) << "the paint around it is another";
  // What a copy numbers is its own.
  EXPECT_EQ(root["tag2.tag"].text(), "Doll 2");
  // The number sign in "#5" is replaced by the copy's number, 2, and the 5 stays.
  EXPECT_EQ(root["hash2.tag"].text(), "25");
  EXPECT_EQ(root["framed2.frame.words"].text(), "Face 2") << "what fills a slot inside numbers too";
  EXPECT_NE(bodyOf("odd2"), nullptr) << "a text like a reference fills a slot that the doll does not have";
  // The number sign inside the shared drawing also follows the copy, so the second copy holds
  // part2 and not part1.
  EXPECT_EQ(root["parted2.part2"].bounds(), (Box{0, 0, 4, 4}));
}

TEST(Art, SharedClipsLookAsIfEachWereReadOnItsOwn) {
  // Paints the same scene with sharing on or off. The image is returned by value because the
  // painter and the sketch are gone by then.
  const auto paint = [](bool shareClips) {
    tests::Sketch sketch(shareClips);
    sketch.stage.fitTo({270, 500});
    sketch.write("doll.svg", R"svg(<g id="doll"><g data-name="body"><rect width="50%" height="60" fill="#0a9"/></g></g>
                                   <g id="tagged"><use href="#doll" data-name="doll" width="100"/>
                                     <g data-name="tag" data-on="shut"><text data-slot="tag" y="90">?</text></g></g>)svg");
    sketch.open(R"svg(<use href="doll.svg#doll" data-name="a" width="200"/>
                      <use href="doll.svg#doll" data-name="c" width="200" y="150"/>
                      <g transform="translate(0 300)" fill="#f00"><use href="doll.svg#doll" data-name="b" width="200"/></g>
                      <g data-frames="2" data-labels="shut:1" transform="translate(300 0)">
                        <use href="doll.svg#tagged" data-name="row#" data-repeat="3 1 0 120" data-set-tag="Doll #"/>
                      </g>
                      <g data-frames="2" data-labels="open:1 shut:2" transform="translate(300 500)">
                        <use href="doll.svg#tagged" data-name="row#" data-repeat="3 1 0 120" data-set-tag="Doll #"/>
                      </g>)svg");
    const Image image = PlainPainter().paint(sketch.stage);
    return std::pair(image, sketch.art.clipsShared());
  };
  const auto [shared, hits] = paint(true);
  const auto [alone, none] = paint(false);
  // Without a hit, both runs would have read everything separately and the equal pixels would
  // prove nothing.
  EXPECT_GT(hits, 0u);
  EXPECT_EQ(none, 0u);
  EXPECT_EQ(shared.pixels, alone.pixels);
}

TEST(Art, ADollIsSharedOnlyWhereItsSizeAndFramesAreTheSame) {
  tests::Sketch sketch;
  sketch.write("doll.svg", R"svg(<g id="doll"><g data-name="body"><rect width="50%" height="10"/></g></g>
                                 <g id="blinking"><g data-name="eye"><g data-name="lid" data-on="shut"><rect width="4" height="4"/></g></g></g>
                                 <g id="tagged"><use href="#doll" data-name="doll"/></g>)svg");
  Clip& root = sketch.open(R"svg(<use href="doll.svg#doll" data-name="narrow" width="40"/>
                                 <use href="doll.svg#doll" data-name="wide" width="80"/>
                                 <g data-name="early" data-frames="3" data-labels="shut:1">
                                   <use href="doll.svg#blinking" data-name="doll"/></g>
                                 <g data-name="late" data-frames="3" data-labels="open:1 shut:3">
                                   <use href="doll.svg#blinking" data-name="doll"/></g>
                                 <use href="doll.svg#tagged" data-name="tagged" data-set-tag="#5"/>)svg");
  // Half of 40 and half of 80: the same doll must be measured anew for each width.
  EXPECT_EQ(root["narrow.body"].bounds().width(), 20);
  EXPECT_EQ(root["wide.body"].bounds().width(), 40);
  // The label is looked up in the timeline around the doll. Both groups stand at frame 1, which is
  // shut in the first but only open in the second, so the lid exists in one and not in the other.
  EXPECT_NE(root["early.doll.eye"].find("lid"), nullptr);
  EXPECT_EQ(root["late.doll.eye"].find("lid"), nullptr);
  // A slot filled with a text that only looks like a reference, around a doll that numbers nothing of its own.
  EXPECT_NE(root["tagged.doll"].find("body"), nullptr);
}

TEST(Art, StackedLayersLookAsTheItemWasDrawn) {
  tests::Sketch sketch;
  sketch.write("hats/02-bow.svg", R"svg(<rect class="c4" width="40" height="10"/>
                                        <rect class="c1" x="20" width="40" height="10"/>
                                        <rect class="c3" opacity="0.25" x="10" width="5" height="10"/>)svg");
  Clip& hat = sketch.open(R"svg(<g data-name="hat" data-items="hats" data-layers="c1 c3 c4"/>)svg")["hat"];
  // The items are numbered by their file names, so the bow is frame 2 although it is the only file
  // in the folder.
  for (const auto& layer : hat.children()) layer->gotoAndStop(2);
  hat["c1"].setTint(0xFF0000);
  hat["c4"].setTint(0x0000FF);

  PlainPainter painter;
  const Image& image = painter.paint(sketch.stage);
  // At x 12 the shapes of c4 and c3 overlap. The shade is translucent, so it must not cut a hole
  // into c4, which is stacked above it and stays fully blue.
  EXPECT_EQ(image.pixels[12], 0xFF0000FF) << "the shade hides nothing";
  // At x 30 the shape of c1 was drawn after that of c4. Stacking by layer alone would show blue,
  // so the covered part has to be taken out of c4 to let the red through.
  EXPECT_EQ(image.pixels[30], 0xFFFF0000) << "a later shape hides an earlier one of a higher layer";
  EXPECT_EQ(hat["c1"].frameCount(), 2);
  hat["c1"].gotoAndStop(3);
  // A frame past the last item shows no picture instead of staying on the last one.
  EXPECT_EQ(hat["c1"].picture(), nullptr);
}

TEST(Art, AnItemKeepsAllThatItsFileSaidOnceTheFileIsLetGo) {
  tests::Sketch sketch;
  sketch.write("hats/01-cap.svg", R"svg(<linearGradient id="shine"><stop stop-color="#f00"/></linearGradient>
                                        <g id="brim"><rect class="c1" width="40" height="10" fill="url(#shine)"/></g>
                                        <rect class="c2" y="20" width="40" height="10"/>)svg");
  sketch.write("hats/02-bow.svg", R"svg(<g id="knot"><rect class="c1" width="9" height="9"/></g>)svg");
  Clip& root = sketch.open(R"svg(<g data-name="hat" data-items="hats" data-layers="c1 c2"/>
                                 <use data-name="knot" href="hats/02-bow.svg#knot"/>)svg");
  // Taken after opening, so that only the files read for items count from here on.
  const int opened = sketch.art.filesRead();
  for (const auto& layer : root["hat"].children()) layer->gotoAndStop(1);
  // The gradient is defined elsewhere in the cap's file, so the layer must hold it itself once
  // that file is closed.
  EXPECT_EQ(root["hat.c1"].picture()->shapes().front().fill->gradient->stops.front().colour, 0xFF0000);
  EXPECT_NE(root["hat.c2"].picture(), nullptr);
  // Both layers asked for the cap, yet it was read once.
  EXPECT_EQ(sketch.art.filesRead(), opened + 1);

  // The screen opened the bow's file, so reading the bow as an item leaves it open for the knot's clips.
  for (const auto& layer : root["hat"].children()) layer->gotoAndStop(2);
  EXPECT_NE(root["hat.c1"].picture(), nullptr);
  EXPECT_EQ(sketch.art.filesRead(), opened + 1);
  // Going back to the frame and painting makes the knot use its file's art again, which would fail
  // had the item's reading closed that file.
  root["knot"].gotoAndStop(1);
  EXPECT_NE(PlainPainter().paint(sketch.stage).pixels.front(), 0u);
}

void readWhole(ArtLibrary& art, const Symbol& symbol, std::set<const Symbol*>& read) {
  // Stops at a symbol seen before. Symbols are used in many places, and without this the walk
  // would repeat their whole content each time.
  if (!read.insert(&symbol).second) return;
  if (symbol.text && !symbol.text->phrase.empty()) art.phrase(symbol.text->phrase, 1);
  if (symbol.items) {
    const int count = art.itemCount(symbol.items->folder);
    EXPECT_GT(count, 0) << symbol.items->folder;
    // Items count from 1 up to and including the count, so a gap in the numbering turns up as an
    // empty name.
    for (int number = 1; number <= count; ++number) {
      EXPECT_NE(art.itemName(symbol.items->folder, number), "") << symbol.items->folder << " lacks " << number;
      art.item(*symbol.items, number);
    }
  }
  for (const Placement& child : symbol.children) readWhole(art, child.symbol.get(), read);
}

TEST(Art, EveryFileOfTheGameLoads) {
  ArtLibrary art(platform::artFolder());
  // Shared by all files, so art that several of them use is walked once.
  std::set<const Symbol*> read;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art.folder())) {
    if (entry.path().extension() != ".svg") continue;
    // The check is made file by file, so one bad drawing does not keep the others from being
    // tried. The library expects paths relative to its folder, while the iterator gives full ones.
    EXPECT_NO_THROW(readWhole(art, art.symbol(entry.path().lexically_relative(art.folder()).string()), read));
  }
}

}  // namespace
}  // namespace dollvane::display
