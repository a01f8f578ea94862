#pragma once

#include <map>
#include <string>
#include <vector>

#include "display/art_library.h"

namespace dollvane::display {

/// phrases.tsv: a first row of language codes, then a key and its translations to a row. "#" starts a comment row.
class PhraseTable {
 public:
  explicit PhraseTable(const std::string& artFolder);

  Phrase find(std::string_view key, int language) const;

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>, std::less<>> rows_;
};

}  // namespace dollvane::display
