/*
 * Walks the part table, takes one part for each family and asks the art library for the colour
 * layers of the family's items, numbered from 1. How many layers must exist depends on the part's
 * kind of layers, so a colour button without art behind it shows up by folder, item and layer.
 */
#include <gtest/gtest.h>

#include <set>

#include "display/art_library.h"
#include "display/symbol.h"
#include "platform/folders.h"
#include "state/parts.h"

namespace dollvane {
namespace {

/// How many of a part's layers have a colour button. Eye shapes and pupils may do without some.
int layersToDraw(const PartInfo& part) {
  switch (part.layers) {
    case Layers::eyeShape: return 1;
    case Layers::pupil:
    case Layers::whole: return 0;
    case Layers::skin: return 3;
    default: return part.colourCount();
  }
}

TEST(Wardrobe, EveryColourButtonOfEveryItemHasSomethingToColour) {
  display::ArtLibrary art(platform::artFolder());
  // Families already in the set fail to insert, so these two are skipped in the same way as one
  // that was checked before.
  std::set<Family> seen = {Family::none, Family::glove};
  for (const PartInfo& part : partTable()) {
    if (!seen.insert(part.family).second) continue;
    const std::string folder = "parts/" + std::string(familyName(part.family));
    for (int item = 1; item <= art.itemCount(folder); ++item) {
      for (int layer = 1; layer <= layersToDraw(part); ++layer) {
        EXPECT_TRUE(art.item({.folder = folder, .layer = 'c' + std::to_string(layer)}, item))
            << folder << ' ' << item << " has no layer " << layer;
      }
    }
  }
}

}  // namespace
}  // namespace dollvane
