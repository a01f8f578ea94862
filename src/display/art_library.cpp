/*
 * Serves symbols, numbered pictures and phrases from the art folder, reading each when it is first
 * asked for and keeping the result. Symbols are kept by reference; pictures by folder, number,
 * piece and layer. All of it lives in `Contents`, whose documents and clip memo are shared by the
 * symbols.
 */
#include "display/art_library.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <tuple>

#include "display/art/drawing.h"
#include "display/art/phrase_table.h"
#include "display/art/symbol_reader.h"
#include "display/art_error.h"

namespace dollvane::display {
namespace {

/// One file of a numbered folder, and what has been made of it.
struct Item {
  std::string file;
  std::string name;
  // Made only when a piece or a layer is asked for; a whole file goes straight to a picture.
  std::optional<Drawing> drawing;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const Picture>> selections;
};

using Folder = std::map<int, Item>;

Folder listFolder(const std::string& artFolder, const std::string& folder) {
  Folder items;
  std::error_code missing;
  // With an error code given, a folder that cannot be opened yields no entries instead of
  // throwing, so it counts as empty.
  for (const auto& entry : std::filesystem::directory_iterator(artFolder + '/' + folder, missing)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string stem = entry.path().stem().string();
    const std::string file = folder + '/' + stem + ".svg";
    int number = 0;
    // "07-beret" gives 7 and "beret". A stem without leading digits leaves the number at 0 and is
    // refused, and at the end of the stem `dash` points to its closing null, which is not a dash.
    const char* dash = std::from_chars(stem.data(), stem.data() + stem.size(), number).ptr;
    if (number < 1 || *dash != '-') throw ArtError(file + ":1: expected a name like 07-beret.svg");
    const auto [other, added] = items.emplace(number, Item{file, dash + 1});
    // Numbers are compared, not spellings, so 7-cap.svg and 07-beret.svg clash.
    if (!added) throw ArtError(file + ":1: " + other->second.file + " has the same number");
  }
  return items;
}

}  // namespace

// Members are destroyed from last to first, so the symbols go before the memo and the documents
// that they were read through.
struct ArtLibrary::Contents {
  Documents documents;
  ClipMemo clips;
  std::map<std::string, Symbol> symbols;
  std::map<std::string, Folder> folders;
  std::optional<PhraseTable> phrases;

  Folder& folder(const std::string& name) {
    const auto known = folders.find(name);
    // The listing runs before `folders[name]` makes its entry, so one that throws is not
    // remembered as an empty folder.
    return known != folders.end() ? known->second : folders[name] = listFolder(documents.folder(), name);
  }

  /// An item's file is needed only while it is read, as its picture or drawing keeps all that it says; unless a
  /// symbol opened it, whose clips may still read from it.
  Picture read(Item& item, const ItemSource& source) {
    const bool opened = !documents.isOpen(item.file);
    const auto done = [&] {
      if (opened) documents.close(item.file);
    };
    if (source.piece.empty() && source.layer.empty()) {
      Picture picture = readPicture(documents.find(item.file));
      done();
      return picture;
    }
    if (!item.drawing) {
      item.drawing.emplace(documents.find(item.file));
      done();
    }
    return item.drawing->select(source.piece, source.layer);
  }
};

ArtLibrary::ArtLibrary(std::string folder, bool shareClips)
    : contents_(new Contents{Documents(std::move(folder)), ClipMemo(shareClips)}) {}

// Defined here because the unique_ptr can only delete `Contents` where that type is complete.
ArtLibrary::~ArtLibrary() = default;

const std::string& ArtLibrary::folder() const { return contents_->documents.folder(); }

const Symbol& ArtLibrary::symbol(const std::string& reference) {
  // A map never moves its values, so references handed out earlier stay good as more symbols are
  // added.
  auto& symbols = contents_->symbols;
  if (!symbols.contains(reference))
    symbols.emplace(reference, readSymbol(contents_->documents.find(reference), &contents_->clips));
  return symbols.at(reference);
}

int ArtLibrary::itemCount(const std::string& folder) {
  const Folder& items = contents_->folder(folder);
  // Gaps count: files numbered 1, 2 and 7 give 7.
  return items.empty() ? 0 : items.rbegin()->first;
}

std::string ArtLibrary::itemName(const std::string& folder, int number) {
  const Folder& items = contents_->folder(folder);
  return items.contains(number) ? items.at(number).name : "";
}

std::shared_ptr<const Picture> ArtLibrary::item(const ItemSource& source, int number) {
  Folder& items = contents_->folder(source.folder);
  // A number without a file falls back to the source's own choice, and if that has no file either,
  // there is no picture.
  const auto found = items.find(items.contains(number) ? number : source.fallback);
  if (found == items.end()) return nullptr;

  Item& item = found->second;
  // If reading throws, the entry stays null and the next call tries again. An empty picture is
  // kept although null is returned for it, so its file is not read twice.
  auto& picture = item.selections[{source.piece, source.layer}];
  if (!picture) picture = std::make_shared<Picture>(contents_->read(item, source));
  return picture->bounds().empty() ? nullptr : picture;
}

Phrase ArtLibrary::phrase(std::string_view key, int language) {
  if (!contents_->phrases) contents_->phrases.emplace(folder());
  return contents_->phrases->find(key, language);
}

int ArtLibrary::filesRead() const { return contents_->documents.filesRead(); }

std::uint64_t ArtLibrary::clipsShared() const { return contents_->clips.hits(); }

}  // namespace dollvane::display
