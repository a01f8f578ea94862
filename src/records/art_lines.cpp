/*
 * Walks a text file of the art folder line by line and hands each key and its rest to a callback,
 * turning the callback's complaints into errors that point at the line.
 */
#include "records/art_lines.h"

#include <fstream>

#include "display/art_error.h"
#include "state/text.h"

namespace dollvane::records {

void readLines(const std::string& art, const std::string& file,
               const std::function<void(std::string_view key, std::string_view rest)>& apply) {
  std::ifstream stream(art + "/" + file);
  if (!stream) throw display::ArtError(file + ": there is no such file");
  std::string text;
  // Skipped lines count too, so the number matches what a text editor shows.
  for (int number = 1; std::getline(stream, text); ++number) {
    const std::string_view line = trimmed(text);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string_view key = words(line).front();
    try {
      // Both views point into `text`, which the next line overwrites, so `apply` must copy
      // whatever it keeps.
      apply(key, trimmed(line.substr(key.size())));
    } catch (const std::invalid_argument& mistake) {
      throw display::ArtError(file + ":" + std::to_string(number) + ": " + mistake.what());
    }
  }
}

}  // namespace dollvane::records
