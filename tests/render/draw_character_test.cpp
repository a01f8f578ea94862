/*
 * Each test changes fields of a doll, draws it onto a rig and reads the result back from the rig's
 * clips. The fixture opens the rig and draws once before a test body runs, so a test sees the
 * effect of a second or later drawing on clips that already exist. The doll and the stage keep
 * their state from one drawing to the next within a test, and loops either undo their change or
 * rely on rows not disturbing each other. The later tests use random changes and compare the rig
 * with a path lookup, with a freshly drawn rig, or with the painted pixels.
 */
#include "render/draw_character.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>

#include "display/art_library.h"
#include "display/painter.h"
#include "display/stage.h"
#include "platform/folders.h"
#include "render/rig_clips.h"
#include "state/character_fields.h"

namespace dollvane::render {
namespace {

using display::Clip;

struct Rig : testing::Test {
  Rig() {
    stage.open(kRigSymbol);
    stage.root().setPosition(250, 600);
    // Item 1 in every part gives each one something to show; tests start from this dressed doll,
    // not from an empty one.
    for (const PartInfo& part : partTable()) doll[part.id].x = 1;
    draw();
  }
  void draw(const Passes& passes = {}) { drawCharacter(stage.root(), doll, passes); }
  Clip& at(const std::string& path) { return stage["char." + path]; }
  void set(const std::string& field, int value) { findCharacterField(field)->number(doll) = value; }

  // Children are listed from back to front, so whichever of the two is met first lies behind. The
  // answer is also false when neither is there, so a false alone does not prove that the clips
  // exist.
  bool inFront(const std::string& container, const std::string& front, const std::string& back) {
    Clip& parent = stage[container];
    for (const auto& child : parent.children()) {
      if (child->name() == front || child->name() == back) return child->name() == back;
    }
    return false;
  }

  // Must stay above the stage, which is built from it: members are constructed in the order of
  // declaration and destroyed in reverse.
  display::ArtLibrary art{platform::artFolder()};
  display::Stage stage{art};
  Character doll;
};

TEST_F(Rig, EveryFieldOfAPartChangesThatPartsClips) {
  for (const CharacterField& field : characterFields()) {
    if (!field.part || field.name.ends_with("logoalpha")) continue;
    const Character before = doll;
    const std::string_view path = partInfo(*field.part).clips[0];
    // A shear, and the white of an eye, lie one clip further out.
    const bool outer = field.attribute == Attribute::skewx || field.attribute == Attribute::skewy ||
                       partInfo(*field.part).layers == Layers::eyeShape;
    // Cutting at the last dot turns a path such as head.head.sidehair2.sidehair into
    // head.head.sidehair2, the clip that holds the layers.
    const Clip& clip = stage["char"][outer ? path.substr(0, path.rfind('.')) : path];
    // A clip from another branch of the rig, whose revision must stand still; it shows that a
    // change to one part does not touch the rest.
    const Clip& stranger = at(path.starts_with("head") ? "body" : "head");
    const auto revisions = std::pair(clip.revision(), stranger.revision());

    // The casts to void give both branches one type, as the assignments yield an int and a string.
    // Adding 3 makes a number differ from its old value whatever that was.
    field.kind == CharacterField::Kind::number ? void(field.number(doll) += 3) : void(field.text(doll) = "123456");
    draw();
    EXPECT_NE(clip.revision(), revisions.first) << field.name;
    EXPECT_EQ(stranger.revision(), revisions.second) << field.name;
    // Drawing the restored doll here keeps the way back out of the next field's count, since its
    // revisions are taken only after this.
    doll = before;
    draw();
  }
}

TEST_F(Rig, ColoursAndOpacitiesReachTheirLayers) {
  const std::pair<const char*, const char*> colours[] = {{"hat2colx3", "head.head.hat2.c3"},
                                                         {"sleeve2colx1", "backshoulder.shoulder.sleeve.c1"},
                                                         {"pants1colx4", "body.body.pants.c4"},
                                                         {"eyeshape2colx4", "head.head.eye2.sclera"},
                                                         {"hairacccolx3", "backhair.backhair.backhair.backhair.c5"},
                                                         {"hairlightcolx2", "head.head.fronthair.fronthair.c7.c7"},
                                                         {"skincolx3", "backhand.handx.handx.c3"},
                                                         {"fx3colx2", "fx2.fx1.c2"}};
  for (const auto& [field, path] : colours) {
    // Fewer than six digits are read as the low end of the number, so FF is 0x0000FF, a pure blue
    // at full strength.
    findCharacterField(field)->text(doll) = "FF";
    draw();
    EXPECT_EQ(at(path).tint(), display::Tint::towards(0x0000FF, 1)) << field;
  }
  // Colour 3 of the hat and colour 4 of the eye were set above, so these neighbouring layers show
  // that a colour does not spill over.
  EXPECT_EQ(at("head.head.hat2.c5").tint(), display::Tint{});
  EXPECT_EQ(at("head.head.eye2.eyeshape.c4").tint(), display::Tint{});

  const std::pair<const char*, const char*> opacities[] = {{"ear2alpha", "head.head.ear2.c3"},
                                                           {"shadowalpha", "shadow.c1"},
                                                           {"linealphax", "head.head.nose.c2"},
                                                           {"linealphax", "foot.foot.skinx.c3"},
                                                           {"coloralphax", "body.body.shirt.c2"}};
  for (const auto& [field, path] : opacities) {
    set(field, 5);
    draw();
    // Opacity counts in twentieths: 5 / 20 = 0.25. The 20 set afterwards is full opacity again, so
    // that a shared field such as linealphax does not carry over into the next row.
    EXPECT_EQ(at(path).alpha(), 0.25) << field;
    set(field, 20);
  }
}

TEST_F(Rig, PlacementGoesOnTheLayersAndShearOnTheirHolder) {
  // Fields not named here go back to their defaults, because the whole part is replaced.
  doll[PartId::sidehair2] = {.x = 2, .xpos = 7, .rot = 30, .xscale = -14, .skewx = 30};
  doll[PartId::glove1].x = 5;
  doll[PartId::hand1] = {.x = 3, .rot = 40, .xscale = 10};
  draw({.plainPose = true});
  // Scales count in twentieths too, so -14 gives -0.7, a mirrored and narrower piece, and the
  // untouched height stays 1. The shear is missing here because it belongs to the clip one further
  // out, checked next.
  EXPECT_EQ(at("head.head.sidehair2.sidehair.c5").placing(), (display::Placing{7, 0, 30, -0.7, 1}));
  EXPECT_EQ(at("head.head.sidehair2").matrix().a, 0.8336);
  EXPECT_NEAR(at("head.head.sidehair2").matrix().c, 1.260158, 1e-6);
  // The glove was given an item but no placement: its 0.5 is the hand's xscale, 10 / 20. The
  // hand's rotation of 40 does not appear on this clip.
  EXPECT_EQ(at("handx.handx.handx.handx.glove").placing(), (display::Placing{0, 0, 0, 0.5, 1}));
  EXPECT_EQ(at("handx.handx.handx.handx.glove.c4").frame(), 23);
  EXPECT_EQ(at("handx.handx.handx.glove.c1").frame(), 1);
}

TEST_F(Rig, TheLayerOrdersRestack) {
  const struct {
    const char* field;
    int order;
    const char *container, *front, *back;
  } cases[] = {{"facelayerx", 2, "char.head.head", "eye1", "fronthair"},
               {"facelayerx", 8, "char.head.head", "ear1", "rearhair"},
               {"handlayerx", 2, "char.backhand.handx", "weapon", "sleeve"},
               {"feetlayerx", 3, "char.backfoot.foot", "pants", "shoe"},
               {"poselayerx", 4, "char", "backhand", "head"}};
  for (const auto& [field, order, container, front, back] : cases) {
    // The value 99 is no order the rig knows and must put the pair the other way round. Each row
    // thus proves both that its order restacks and that the restacking does not stick.
    for (const int value : {order, 99}) {
      set(field, value);
      draw();
      EXPECT_EQ(inFront(container, front, back), value == order) << field << ' ' << value;
    }
  }
}

TEST_F(Rig, TailsFollowTheWingFieldAndWingsTheSkinField) {
  doll.wingsanix = 2;
  doll.skindisplayx = 1;
  draw({.restartAnimations = true});
  // Asking the clip for the label's frame keeps the test independent of where the label lies on
  // the timeline.
  EXPECT_EQ(at("tail.tail.tail1").frame(), at("tail.tail.tail1").frameOf("ani2"));
  EXPECT_EQ(at("wings.wings.wing2").frame(), at("wings.wings.wing2").frameOf("bani1"));
  EXPECT_FALSE(at("cape.cape.cape1").playing());
  // The same skindisplayx of 1 hides this layer of the hand but leaves the foot's first layer
  // showing.
  EXPECT_FALSE(at("handx.handx.handx.handx.c1").visible());
  EXPECT_TRUE(at("foot.foot.skinx.c1").visible());
}

TEST_F(Rig, ABustLeavesTheLegsAloneAndAColourChangeRebuildsNothing) {
  // The first painting loads the art and builds the pictures; without it, the files read and the
  // picture compared below would have no settled baseline.
  display::Painter().paint(stage);
  const auto legs = at("foot").revision();
  const auto hat = at("head.head.hat1.c1").picture();
  const int files = art.filesRead();

  doll[PartId::shoe1].x = doll[PartId::hat1].x = 2;
  doll.skincolx[1] = doll[PartId::hat1].colx[1] = "ABCDEF";
  // The shoe and the hat have new items, but the bust leaves the foot alone and items = false
  // holds back the hat's. Only the colours are applied, which needs neither a new picture nor
  // another file.
  draw({.kind = RigKind::bust, .items = false});
  display::Painter().paint(stage);
  EXPECT_EQ(at("foot").revision(), legs);
  EXPECT_EQ(at("head.head.hat1.c1").picture(), hat);
  EXPECT_EQ(art.filesRead(), files);
}

TEST_F(Rig, WhatIsFoundOnceIsWhatThePathsFindAfterEveryDrawing) {
  // Hats that close and open add the cover and take it away, animations place and remove clips, and the orders
  // restack; the items and orders are those that the game offers.
  std::mt19937 random(5);
  // Gives 0 to most, both included. The seed is fixed, so a failing round comes back on the next
  // run.
  const auto pick = [&](int most) { return static_cast<int>(random() % (most + 1)); };
  for (int round = 0; round < 30; ++round) {
    for (const PartInfo& part : partTable()) doll[part.id].x = pick(4);
    for (const char* field : {"facelayerx", "handlayerx", "feetlayerx", "poselayerx"}) set(field, pick(10));
    for (const char* field : {"fhairanix", "bhairanix", "capetailanix", "wingsanix"}) set(field, pick(6));
    draw({.kind = round % 3 ? RigKind::fullBody : RigKind::bust, .restartAnimations = round % 2 == 0});
    // Up to five frames pass before the comparison, since playing can place and remove clips after
    // the drawing has finished.
    for (int frame = pick(5); frame > 0; --frame) stage.tick();

    Clip& rig = stage["char"];
    RigClips& found = RigClips::of(rig);
    for (const PartInfo& part : partTable()) {
      for (std::size_t path = 0; path < part.clips.size(); ++path) {
        const Layered& shown = found.part(part, path);
        Clip& clip = rig[part.clips[path]];
        // Addresses are compared, not looks: a remembered clip that was replaced by an identical
        // one must still fail.
        ASSERT_EQ(&shown.clip(), &clip) << part.clips[path] << " in round " << round;
        // Layers that a clip lacks count as well: both lookups must then give null.
        for (int layer = 1; layer <= 9; ++layer) {
          ASSERT_EQ(shown.layer(layer), clip.find("c" + std::to_string(layer))) << part.clips[path] << " " << layer;
        }
      }
    }
    for (const char* path : {"head.head", "backhair.backhair", "foot.foot"}) {
      ASSERT_EQ(&found[path].clip(), &rig[path]) << path << " in round " << round;
    }
  }
}

/// Everything that a drawing sets, clip by clip, where the two trees are alike. A helmet's cover, which is hidden, lies
/// behind the stacked clips once they were stacked again after it came, and in front of them before.
void expectAlike(const Clip& drawn, const Clip& whole, const std::string& where) {
  EXPECT_EQ(drawn.frame(), whole.frame()) << where;
  EXPECT_EQ(drawn.matrix(), whole.matrix()) << where;
  EXPECT_EQ(drawn.visible(), whole.visible()) << where;
  EXPECT_EQ(drawn.alpha(), whole.alpha()) << where;
  EXPECT_EQ(drawn.tint(), whole.tint()) << where;
  // Puts the cover last in both lists, so that only its place in the stack is ignored; the cover
  // itself is still compared.
  const auto inOrder = [](const Clip& clip) {
    std::vector<const Clip*> children;
    for (const auto& child : clip.children()) {
      if (child->name() != "cover") children.push_back(child.get());
    }
    if (const Clip* cover = clip.find("cover")) children.push_back(cover);
    return children;
  };
  const std::vector<const Clip*> drawnChildren = inOrder(drawn), wholeChildren = inOrder(whole);
  // Leaves only this call, before the loop could index past the shorter list. The test itself goes
  // on, which is why it asks HasFailure afterwards.
  ASSERT_EQ(drawnChildren.size(), wholeChildren.size()) << where;
  for (std::size_t index = 0; index < drawnChildren.size(); ++index) {
    const Clip& child = *drawnChildren[index];
    expectAlike(child, *wholeChildren[index], where + '.' + (child.name().empty() ? "?" : child.name()));
  }
}

TEST_F(Rig, ARigDrawnPartByPartEndsAsOneDrawnWhole) {
  // Each of these draws all that a character decides, so that a new rig given the same drawing must end alike.
  const Passes kinds[] = {{}, {.plainPose = true}, {.wornOnly = true}, {.plainPose = true, .wornOnly = true}};
  const auto fields = characterFields();
  // Besides a part's own fields, these change what its layers show, and these the parts around them.
  const char* kShared[] = {"coloralphax", "linealphax", "skincolx1",  "skincolx3", "skindisplayx", "facelayerx",
                           "handlayerx",  "poselayerx", "feetlayerx", "glove2x",   "hand1x",       "hat1xpos"};
  // It closes over the hair, which a cover then masks.
  constexpr int kSpaceHelmet = 21;
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    // And now and then one of those alone.
    if (round % 7 == 5) doll[PartId::hat1].x = doll[PartId::hat1].x == kSpaceHelmet ? 0 : kSpaceHelmet;
    if (round % 7 == 6) doll.skindisplayx = (doll.skindisplayx + 1) % 6;
    // Rounds 5 and 6 of each seven make no other change, so the helmet or the skin display is
    // tested alone; the others make 0 to 3.
    for (int change = round % 7 >= 5 ? 0 : random() % 4; change > 0; --change) {
      const CharacterField& field =
          random() % 3 ? fields[random() % fields.size()] : *findCharacterField(kShared[random() % std::size(kShared)]);
      // One time in five, a field that belongs to a part resets that whole part instead, its item
      // included.
      if (random() % 5 == 0 && field.part) {
        doll[*field.part] = {};
      } else if (field.kind == CharacterField::Kind::number) {
        field.number(doll) = static_cast<int>(random() % 6);
      } else {
        field.text(doll) = random() % 2 ? "F0A" : "123456";
      }
    }
    // The condition is the whole of the or: a kind is picked only in rounds 0 and 1 of each seven,
    // and then one time in three. Every other round uses the plain first entry.
    const Passes& passes = kinds[random() % 3 || round % 7 >= 2 ? 0 : random() % std::size(kinds)];
    // Now and then something else changes the rig between drawings.
    if (round % 7 == 3) {
      // The clip is hidden behind the drawing's back while the doll still wants it shown, so the
      // next drawing must notice and show it again.
      doll[PartId::headshape].x = 1;
      at("head.head.headshape").hide();
    }
    draw(passes);

    // A new stage has no earlier drawing to build on. Its root is not moved to 250, 600, so the
    // comparison starts at char, below the root.
    display::Stage fresh{art};
    fresh.open(kRigSymbol);
    drawCharacter(fresh.root(), doll, passes);
    expectAlike(stage["char"], fresh["char"], "char");
    if (HasFailure()) FAIL() << "in round " << round;
  }
}

TEST_F(Rig, NoNumberCanBreakTheDrawing) {
  constexpr int kWild[] = {INT_MIN, -100000, -52, -1, 0, 1, 21, 52, 3000, 100000, INT_MAX};
  std::mt19937 random(3);
  display::Painter painter;
  const Character sane = doll;
  for (int round = 0; round < 40; ++round) {
    doll = sane;
    for (const CharacterField& field : characterFields()) {
      // In round 0 the remainder is always 0 and every number goes wild; by round 39 it is about
      // one in 40, which lets single fields act among sane ones.
      if (field.kind != CharacterField::Kind::number || random() % (round + 1)) continue;
      field.number(doll) = kWild[random() % std::size(kWild)];
    }
    draw({.restartAnimations = true});
    stage.tick();
    painter.paint(stage);
    const auto& pixels = painter.image().pixels;
    // The top byte of a pixel is its opacity, so if even the smallest value reaches 0xFF000000,
    // the whole image is opaque, whatever its colours.
    ASSERT_GE(*std::min_element(pixels.begin(), pixels.end()), 0xFF000000) << "a hole in round " << round;
  }
}

}  // namespace
}  // namespace dollvane::render
