// Character and pose records, from the reader through the rig to the painter.
#include <memory>

#include "display/art_library.h"
#include "display/painter.h"
#include "display/stage.h"
#include "fuzz/input.h"
#include "fuzz/targets.h"
#include "platform/folders.h"
#include "records/character_record.h"
#include "render/draw_character.h"

namespace dollvane::fuzz {
namespace {

Character characterOf(std::string_view record) {
  Character character;
  records::readCharacter(record, character);
  return character;
}

/// One doll on a small screen.
class Easel {
 public:
  Easel() {
    stage_.open("doll/sheet.svg#page");
    stage_.fitTo({100, 190});
  }

  void show(const Character& character) {
    const std::string record = records::writeCharacter(character);
    // Compares the texts of two writes, not the input: a damaged record may be read as something
    // else, but what is written from it must survive another reading unchanged.
    require(records::writeCharacter(characterOf(record)) == record, "a character is read back as it was written");

    render::drawCharacter(rig(), character, {.restartAnimations = true});
    painter_.paint(stage_);
    stage_.tick();
    // The result is dropped; the call is there to run the hit test on whatever the record
    // produced.
    stage_.root().topmostAt(kFeet);
    painter_.paint(stage_);
  }

 private:
  static constexpr display::Point kFeet{250, 700};

  // The first call adds the doll, and later ones find it by name, so one rig is redrawn for input
  // after input.
  display::Clip& rig() {
    if (display::Clip* rig = stage_.find("doll")) return *rig;
    display::Clip& rig = stage_.root().add(render::kRigSymbol, "doll");
    rig.setPlacing({.x = kFeet.x, .y = kFeet.y, .scaleX = 2, .scaleY = 2});
    return rig;
  }

  // The stage is built from the library, so the library has to be declared first.
  display::ArtLibrary art_{platform::artFolder()};
  display::Stage stage_{art_};
  display::Painter painter_;
};

}  // namespace

Target characterTarget() {
  // The easel is made once with the target, and copies of the closure share it.
  return [easel = std::make_shared<Easel>()](std::string_view input) {
    easel->show(characterOf(edited(soundRecord(), input)));
  };
}

Target poseTarget() {
  return [easel = std::make_shared<Easel>()](std::string_view input) {
    Character character = characterOf(soundRecord());
    // Only the pose text is edited here; it is read over a character that came from the sound
    // record.
    records::readPose(edited(records::writePose(character), input), character);
    easel->show(character);
  };
}

}  // namespace dollvane::fuzz
