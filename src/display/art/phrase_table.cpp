/*
 * Loads the phrase table into memory once and then answers lookups by key and language, where a
 * missing translation falls back to the first language.
 */
#include "display/art/phrase_table.h"

#include <fstream>
#include <sstream>

#include "display/art_error.h"

namespace dollvane::display {

PhraseTable::PhraseTable(const std::string& artFolder) {
  std::ifstream file(artFolder + "/phrases.tsv");
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream row(line);
    std::string key;
    std::vector<std::string> cells;
    std::getline(row, key, '\t');
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);

    // The first row with cells sets the columns. Later rows may be shorter, since find falls back,
    // but not longer.
    if (languages_.empty()) {
      languages_ = cells;
    } else if (cells.empty() || cells.size() > languages_.size() || !rows_.emplace(key, cells).second) {
      throw ArtError("phrases.tsv:" + std::to_string(number) + ": expected a new key and a cell for each language");
    }
  }
}

Phrase PhraseTable::find(std::string_view key, int language) const {
  const auto row = rows_.find(key);
  if (row == rows_.end()) throw ArtError("phrases.tsv has no row \"" + std::string(key) + '"');
  const std::vector<std::string>& cells = row->second;
  // Languages count from 1. With the cells "Yes" and an empty one, language 2 gives "Yes" together
  // with the first language's code.
  const bool translated = language >= 1 && language <= std::ssize(cells) && !cells[language - 1].empty();
  const int column = translated ? language - 1 : 0;
  return {cells[column], languages_[column]};
}

}  // namespace dollvane::display
