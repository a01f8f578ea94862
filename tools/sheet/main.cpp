/*
 * Writes one PNG from the command line, either a sheet of cells or a single art symbol. main pairs
 * the words after the first two into a map of flags, and write chooses the way: a name with ".svg"
 * in it goes to writeSymbol, anything else fills a Sheet through addSubjects. A wrong number of
 * words prints the usage and returns 2, and an exception is reported and returns 1.
 */
#include <iostream>
#include <map>

#include "display/painter.h"
#include "platform/folders.h"
#include "sheet/subjects.h"

namespace dollvane::sheet {
namespace {

constexpr const char* kUsage = R"(usage: dollvane-sheet WHAT OUT.png [options]

WHAT is a family such as hat, or poses, outfits (random ones), icons, backgrounds, gradients, cast or cast:NAME,NAME
  --from N, --to N   only these numbers; fewer cells are larger
  --scheme 1|2       bright clothes on light skin, or black ones on dark skin
  --model NAME       worn by this built-in character
  --wear "LINES"     lines of a character file, with semicolons between: "hat1 3; hat1col F2665E"
  --pose N, --seed N
  --view bust|whole

WHAT may also be a symbol of an art file, such as screens/shell/options.svg#optionsopen
  --frame N|LABEL, --ticks N, --screen WxH
)";

using Flags = std::map<std::string, std::string>;

// The flags are not const because looking up a missing one with [] inserts an empty text, which
// here stands for "not given".
void writeSymbol(display::ArtLibrary& art, const std::string& symbol, const std::string& file, Flags& flags) {
  platform::PixelSize screen{540, 1026};
  // Without the flag nothing is parsed and the size above stays.
  std::sscanf(flags["--screen"].c_str(), "%4dx%4d", &screen.width, &screen.height);
  display::Stage stage(art);
  stage.fitTo(screen);
  stage.open(symbol);
  if (const std::string& frame = flags["--frame"]; !frame.empty()) {
    // atoi gives 0 for a label such as "open", and the label is then looked up as a frame.
    const int number = std::atoi(frame.c_str());
    stage.root().gotoAndStop(number > 0 ? number : stage.root().frameOf(frame));
  }
  // Ticks come after the jump, so they count from the chosen frame.
  for (int ticks = std::atoi(flags["--ticks"].c_str()); ticks > 0; --ticks) stage.tick();
  display::PlainPainter().paint(stage).writePng(file);
}

void write(const std::string& what, const std::string& file, Flags flags) {
  display::ArtLibrary art(platform::artFolder());
  if (what.find(".svg") != what.npos) return writeSymbol(art, what, file, flags);

  Options options{.bust = flags["--view"] == "bust",
                  .whole = flags["--view"] == "whole",
                  .model = flags["--model"],
                  .wear = flags["--wear"]};
  // The pairs hold references, so the loop below writes straight into options.
  const std::pair<const char*, int&> numbers[] = {{"--from", options.from},
                                                  {"--to", options.to},
                                                  {"--scheme", options.scheme},
                                                  {"--pose", options.pose},
                                                  {"--seed", options.seed}};
  for (const auto& [flag, number] : numbers) {
    // The test has to come first: [] would insert an empty text, on which stoi throws, while a
    // flag not given must leave the default.
    if (flags.contains(flag)) number = std::stoi(flags[flag]);
  }
  Sheet sheet(art);
  addSubjects(sheet, art, what, options);
  sheet.write(file);
}

}  // namespace
}  // namespace dollvane::sheet

int main(int count, char** arguments) {
  using namespace dollvane::sheet;
  // The count includes the program's name, so two words and whole pairs of flags make it odd: 3,
  // 5, 7.
  if (count < 3 || count % 2 == 0) {
    std::cerr << kUsage;
    return 2;
  }
  Flags flags;
  for (int i = 3; i < count; i += 2) flags[arguments[i]] = arguments[i + 1];
  try {
    write(arguments[1], arguments[2], flags);
  } catch (const std::exception& error) {
    std::cerr << "dollvane-sheet: " << error.what() << '\n';
    return 1;
  }
}
