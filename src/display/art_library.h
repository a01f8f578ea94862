#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dollvane::display {

class Picture;
struct ItemSource;
struct Symbol;

struct Phrase {
  std::string text;
  std::string language;
};

/// The folder art/, read bit by bit as it is asked for. Whatever is wrong in it is thrown as an ArtError.
class ArtLibrary {
 public:
  /// Without `shareClips`, a clip placed again in the same surroundings is read again rather than shared.
  explicit ArtLibrary(std::string folder, bool shareClips = true);
  ~ArtLibrary();

  const std::string& folder() const;

  /// "screens/home/home.svg#scene", or a whole file. The symbol lives as long as the library.
  const Symbol& symbol(const std::string& reference);

  /// The highest number among the files NN-name.svg of a folder such as "parts/hat".
  int itemCount(const std::string& folder);
  /// The name in that file's name; empty if there is no such file.
  std::string itemName(const std::string& folder, int number);
  /// Null when that frame draws nothing.
  std::shared_ptr<const Picture> item(const ItemSource& source, int number);

  /// A row of phrases.tsv in a language counted from 1. An empty cell, or an unknown language, gives the first.
  Phrase phrase(std::string_view key, int language);

  /// How many files have been parsed so far.
  int filesRead() const;
  /// How many times a clip was shared rather than read again.
  std::uint64_t clipsShared() const;

 private:
  struct Contents;
  std::unique_ptr<Contents> contents_;
};

}  // namespace dollvane::display
