/*
 * Opens art files on demand, indexes their ids and resolves references between them.
 * Element::follow turns a reference into a name within the art folder, and Documents::find loads
 * that file if it is not open yet and picks the root or the element with the id. Problems are
 * thrown as ArtError. Elements point into their Document, so it must stay open while they are
 * used.
 */
#include "display/art/document.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "display/art_error.h"

namespace dollvane::display {

Element Element::follow(std::string_view reference) const {
  if (reference.empty()) fail("<" + std::string(tag()) + "> refers to nothing");
  // In "x/b.svg", "#a" becomes "x/b.svg#a".
  if (reference.starts_with('#')) return document_->owner_.find(document_->name_ + std::string(reference), this);
  // Folding the path gives a file one key in open_ however it is reached: "../c.svg" seen from
  // "x/b.svg" becomes "c.svg".
  const auto beside = std::filesystem::path(document_->name_).parent_path() / reference;
  return document_->owner_.find(beside.lexically_normal().generic_string(), this);
}

void Element::fail(const std::string& problem) const { document_->failAt(node_.offset_debug(), problem); }

Document::Document(Documents& owner, std::string name, std::string text)
    : owner_(owner), name_(std::move(name)), text_(std::move(text)) {
  const pugi::xml_parse_result result = xml_.load_buffer(text_.data(), text_.size());
  if (!result) failAt(result.offset, result.description());
  indexIds(xml_.document_element());
}

// The keys are views of the id values inside xml_, so they last only as long as that tree.
void Document::indexIds(pugi::xml_node node) {
  if (const pugi::xml_attribute id = node.attribute("id"); id && !ids_.emplace(id.value(), node).second) {
    failAt(node.offset_debug(), "the id \"" + std::string(id.value()) + "\" is used twice");
  }
  for (const pugi::xml_node child : node.children()) indexIds(child);
}

void Document::failAt(std::ptrdiff_t offset, const std::string& problem) const {
  const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
  throw ArtError(name_ + ':' + std::to_string(1 + std::count(text_.begin(), end, '\n')) + ": " + problem);
}

Element Documents::find(std::string_view reference, const Element* asker) {
  // Does not return: either the asker throws or this does, so the code after a call may rely on
  // the file or id.
  const auto missing = [&](const std::string& problem) {
    if (asker) asker->fail(problem);
    throw ArtError(problem);
  };
  const std::size_t hash = reference.find('#');
  const std::string name(reference.substr(0, hash));

  auto document = open_.find(name);
  if (document == open_.end()) {
    std::ifstream file(folder_ + '/' + name, std::ios::binary);
    if (!file) missing("cannot read " + name);
    std::ostringstream text;
    text << file.rdbuf();
    // The document is built before it is stored, so a file that fails to parse leaves no entry
    // behind.
    document = open_.emplace(name, std::make_unique<Document>(*this, name, text.str())).first;
    ++filesRead_;
  }

  const Document& found = *document->second;
  if (hash == std::string_view::npos) return {found, found.xml_.document_element()};
  const auto id = found.ids_.find(reference.substr(hash + 1));
  if (id == found.ids_.end()) missing("there is no " + std::string(reference));
  return {found, id->second};
}

}  // namespace dollvane::display
