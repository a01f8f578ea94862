/*
 * Fills a Sheet with the cells for one request. addSubjects picks a method of Subjects by name,
 * and that method passes a drawing step to each, which calls it for the numbers that --from and
 * --to leave. Where dolls are shown, a step builds a character, changes it by item or pose and
 * hands it to addDoll; icons, backgrounds and gradients put their own symbols into the cells
 * instead. Numbers start at 1 throughout.
 */
#include "sheet/subjects.h"

#include <filesystem>
#include <random>
#include <set>

#include "records/built_in.h"
#include "records/character_line.h"
#include "records/character_record.h"
#include "render/draw_character.h"
#include "render/gloves.h"
#include "render/slot_icons.h"
#include "state/numbers.h"
#include "state/text.h"

namespace dollvane::sheet {
namespace {

using display::Box;

// Its 280 by 308 has the same proportions as the 200 by 220 that Sheet::add fits a frame into, so
// it fills the view both ways.
constexpr Box kWhole{-140, -296, 140, 12};
constexpr Box kBust{-85, -265, 85, -85};
constexpr Box kFace{-58, -225, 62, -112};
constexpr Box kHead{-115, -300, 115, -50};
constexpr Box kBody{-72, -150, 72, 8};
constexpr Box kStage{-300, -90, 800, 1040};

constexpr std::string_view kModel =
    "heightx 20; heighty 20; fronthair 1; rearhair 1; eyeshape 1; eyeball 1; pupil 1; eyelight 1; eyebrow 1; mouth 1; "
    "nose 1; shirt 1; pants 1; belt1 0; shoe 1";
/// Bright clothes on light skin, then black ones on dark skin.
constexpr std::string_view kSchemes[] = {
    "everycol 2F9E96 F7C04A 1B2A55 1E3F4A; haircol EF7A5C FFB07F 8C2244 6E2436 2F9E96; hairlightcol FFD9B5; "
    "skincol FFE6D6 F6C6B4 A8604F; eyeshapecol 40211C 6E2436 6E2436 FFFFFF; eyeballcol 2F9E96 1B6A70 9BF0C8 14404A; "
    "pupilcol 14404A 0B2630; eyebrowcol B8503C 6E2436; pantscol 4A5FA5 DCE6FF 1B1D4E 232B55; "
    "shoecol B8404D FFF6EA 40102A 5A1E2C; faceacc1col F58E9A FFF6EA 8C2244 A8604F",
    "everycol 34303F F2665E 000000 120F18; haircol 3D2A44 6A4A7C 000000 1C1222 F7C04A; hairlightcol 8A6299; "
    "skincol 9A6140 7E4A33 40211C; eyeshapecol 1C1222 40211C 40211C FFFFFF; eyeballcol B57A22 7A4A1C F7C04A 40211C; "
    "pupilcol 59301C 2A1410; eyebrowcol 3D2A44 1C1222; pantscol F4F4F8 8FB4F2 1B1D4E 55557A; "
    "shoecol F4F4F8 F2665E 1B1D4E 55557A"};
// Goes on after either scheme, for the colours that both share.
constexpr std::string_view kEveryScheme =
    "reset every; shirtlogocol F7C04A; eyelightcol FFFFFF; shadowcol 3B2450; shadowalpha 4; mouthcol DC6969 FFFFFF "
    "5A1424 6E2436";

void applyLines(Character& character, std::string_view lines) {
  for (const std::string_view untrimmed : split(lines, ";")) {
    const std::string_view line = trimmed(untrimmed);
    // Without a blank, find returns npos; cut down to the size, it makes the whole line the name
    // and leaves an empty value, where substr(npos) would throw. "hat1 3" splits into "hat1" and
    // "3".
    const std::size_t blank = std::min(line.find(' '), line.size());
    // Empty pieces are passed over, so a final semicolon or an empty --wear does no harm.
    if (!line.empty()) records::applyLine(character, line.substr(0, blank), trimmed(line.substr(blank)));
  }
}

Box frameFor(Family family) {
  // The comparisons rest on the order of the values in Family. A family added or moved there can
  // change its frame here.
  if (family >= Family::eyeshape && family <= Family::nose) return kFace;
  if (family == Family::glasses || family == Family::faceacc) return kFace;
  if (family == Family::backhair || family >= Family::prop) return family == Family::logo ? kBody : kWhole;
  // Families from prop on have returned already, so the last test catches only those from scarf up
  // to prop.
  if (family == Family::shadow || family == Family::hand || family >= Family::scarf) return kBody;
  return kHead;
}

// Holds references to the sheet, the art and the options, so an object must not outlive the
// addSubjects call that makes it.
class Subjects {
 public:
  Subjects(Sheet& sheet, display::ArtLibrary& art, const Options& options)
      : sheet_(sheet), art_(art), options_(options) {}

  void family(Family family) {
    const std::string folder = "parts/" + std::string(familyName(family));
    // Gloves are counted by a constant of the renderer, other families by the items in their art
    // folder.
    each(family == Family::glove ? render::kGloveCount : art_.itemCount(folder), [&](int number) {
      Character character = model();
      wear(character, family, number);
      addDoll(captionOf(folder, number), character, frameFor(family));
    });
  }

  void poses() {
    each(poseCount(), [&](int number) {
      Character character = model();
      // Read after model has finished, so each cell's own pose goes on over one given with --pose.
      records::readPose(records::builtInPose(art_.folder(), number), character);
      addDoll(std::to_string(number), character, kWhole);
    });
  }

  void outfits() {
    // The generator's sequence is fixed by the standard, and the plain remainder below adds
    // nothing that varies between libraries, so a seed repeats its outfits as long as the art
    // stays the same. Cells draw from it in turn: --to leaves the earlier outfits alone, but
    // --from 5 gives cell 5 the draws that cell 1 would have had.
    std::mt19937 random(options_.seed);
    // Gives 1 to most. An empty folder counts as one item, which avoids a remainder by zero.
    const auto upTo = [&](int most) { return 1 + static_cast<int>(random() % std::max(most, 1)); };
    const std::set<Family> rare = {Family::hat,         Family::other,    Family::glasses, Family::faceacc,
                                   Family::scarf,       Family::cape,     Family::tail,    Family::wing,
                                   Family::fx,          Family::prop,     Family::logo,    Family::jacketlength,
                                   Family::shoulderacc, Family::thighacc, Family::footacc};
    each(24, [&](int number) {
      // The number shifts the scheme, so neighbouring cells alternate: with --scheme 1, cell 1
      // gets the second scheme and cell 2 the first.
      Character character = model(number);
      for (int index = 0; index < kFamilyCount; ++index) {
        const Family family{index};
        // Only a rare family draws here, and it goes on in one case of four; otherwise it keeps
        // what the model has. Another draw added or removed changes all later outfits of a seed.
        if (rare.contains(family) && upTo(4) > 1) continue;
        wear(character, family, upTo(art_.itemCount("parts/" + std::string(familyName(family)))));
      }
      records::readPose(records::builtInPose(art_.folder(), upTo(poseCount())), character);
      addDoll(std::to_string(number), character, kWhole);
    });
  }

  /// `names` is a list with commas; empty, it is every built-in character.
  void cast(std::string_view names) {
    std::vector<std::string> files = textFiles("characters");
    // Chosen names keep the order and repeats they were typed with, and --from and --to then count
    // positions in that list.
    if (const auto chosen = split(names, ","); !names.empty()) files.assign(chosen.begin(), chosen.end());
    each(static_cast<int>(files.size()), [&](int number) {
      Character character;
      records::readCharacter(records::builtInCharacter(art_.folder(), files[number - 1]), character);
      addDoll(files[number - 1], character, kWhole);
    });
  }

  void icons() {
    each(art_.itemCount("doll/icons"), [&](int number) {
      Character character = model();
      // drawSlotIcon is given no number of its own; the icon reaches it through the character.
      character.iconx = number;
      render::drawSlotIcon(sheet_.add(captionOf("doll/icons", number), "doll/icon.svg#icon", {-42, -46, 42, 46}),
                           character);
    });
  }

  void backgrounds() {
    each(art_.itemCount("backgrounds"), [&](int number) {
      sheet_.add(captionOf("backgrounds", number), "doll/sheet.svg#background", kStage).gotoAndStop(number);
    });
  }

  void gradients() {
    each(art_.itemCount("gradients"), [&](int number) {
      const display::Clip& gradient = sheet_.add(captionOf("gradients", number), "doll/sheet.svg#gradient", kStage);
      // The frame is set on the gradient's direct children, not on the symbol itself as for
      // backgrounds.
      for (const auto& layer : gradient.children()) layer->gotoAndStop(number);
    });
  }

 private:
  template <class Add>
  void each(int count, Add add) {
    // Both ends are cut to the numbers that exist: with 40 items, --from 38 --to 50 gives 38, 39
    // and 40. A --from above the count adds no cells and is no error.
    for (int number = std::max(1, options_.from); number <= std::min(count, options_.to); ++number) add(number);
  }

  std::string captionOf(const std::string& folder, int number) {
    return std::to_string(number) + ' ' + art_.itemName(folder, number);
  }

  std::vector<std::string> textFiles(const std::string& folder) const {
    // A directory is listed in no particular order; the set sorts the names, so that a number
    // means the same character on each run.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(art_.folder() + '/' + folder)) {
      if (entry.path().extension() == ".txt") names.insert(entry.path().stem().string());
    }
    return {names.begin(), names.end()};
  }

  // Callers ask for every pose from 1 to this count, so the built-in poses have to be numbered
  // without a gap.
  int poseCount() const { return static_cast<int>(textFiles("poses").size()); }

  // The order of the steps decides what wins: first the base character, then clothes and colours,
  // then the pose, and last --wear, which can change any of them.
  Character model(int schemeShift = 0) const {
    Character character;
    const bool own = !options_.model.empty();
    records::readCharacter(records::builtInCharacter(art_.folder(), own ? options_.model : "blank"), character);
    // A character named with --model keeps its own clothes and colours, so --scheme has no effect
    // on it.
    if (!own) {
      applyLines(character, kModel);
      // The 1U makes the sum unsigned, so the remainder is a valid index for any scheme: 3 comes
      // round to the first, and 0 wraps to the largest unsigned value and gives the second.
      applyLines(character, kSchemes[(options_.scheme - 1U + schemeShift) % std::size(kSchemes)]);
      applyLines(character, kEveryScheme);
    }
    if (options_.pose > 0) records::readPose(records::builtInPose(art_.folder(), options_.pose), character);
    applyLines(character, options_.wear);
    return character;
  }

  /// Puts the item on the family's first part and on its twin; hands and hair lights come in twos as well.
  static void wear(Character& character, Family family, int item) {
    for (const PartInfo& part : partTable()) {
      if (part.family != family) continue;
      character[part.id].x = item;
      if (part.twin) character[*part.twin].x = item;
      // Leaving here keeps the family's further parts as the model had them, so the order of
      // partTable decides which part shows the item.
      if (family != Family::hand && family != Family::hairlight) return;
    }
  }

  void addDoll(const std::string& caption, const Character& character, const Box& frame) {
    // --view goes before the frame a caller asks for, in every sheet of dolls.
    const Box& shown = options_.bust ? kBust : options_.whole ? kWhole : frame;
    render::drawCharacter(sheet_.add(caption, render::kRigSymbol, shown), character);
  }

  Sheet& sheet_;
  display::ArtLibrary& art_;
  const Options& options_;
};

}  // namespace

void addSubjects(Sheet& sheet, display::ArtLibrary& art, const std::string& what, const Options& options) {
  Subjects subjects(sheet, art, options);
  // Families are tried first, so one that shared a name with a word below would hide it.
  if (const auto family = findFamily(what)) return subjects.family(*family);
  if (what == "poses") return subjects.poses();
  if (what == "outfits") return subjects.outfits();
  if (what == "icons") return subjects.icons();
  if (what == "backgrounds") return subjects.backgrounds();
  if (what == "gradients") return subjects.gradients();
  if (what == "cast") return subjects.cast("");
  // The text from substr lasts until the whole return expression is done, so the view that cast
  // receives stays valid while it runs.
  if (what.starts_with("cast:")) return subjects.cast(what.substr(5));
  throw std::runtime_error("there is no sheet of \"" + what + '"');
}

}  // namespace dollvane::sheet
