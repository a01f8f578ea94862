#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dollvane::display {

class Document;
class Documents;

/// An element of an art file, which knows where it stands so that it can be blamed.
class Element {
 public:
  Element(const Document& document, pugi::xml_node node) : document_(&document), node_(node) {}

  const pugi::xml_node& node() const { return node_; }
  std::string_view tag() const { return node_.name(); }
  Element sibling(pugi::xml_node node) const { return {*document_, node}; }
  bool has(const char* attribute) const { return node_.attribute(attribute); }
  /// Empty when the attribute is absent.
  std::string_view operator[](const char* attribute) const { return node_.attribute(attribute).value(); }
  /// `href`, with or without the old prefix.
  std::string_view href() const { return has("href") ? (*this)["href"] : (*this)["xlink:href"]; }

  /// The element that "#id", "file.svg#id" or "file.svg" means, seen from here.
  Element follow(std::string_view reference) const;
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  const Document* document_;
  pugi::xml_node node_;
};

/// One parsed art file.
class Document {
 public:
  Document(Documents& owner, std::string name, std::string text);

 private:
  friend class Element;
  friend class Documents;

  void indexIds(pugi::xml_node node);
  [[noreturn]] void failAt(std::ptrdiff_t offset, const std::string& problem) const;

  Documents& owner_;
  std::string name_;
  std::string text_;
  pugi::xml_document xml_;
  std::unordered_map<std::string_view, pugi::xml_node> ids_;
};

/// The files of the art folder that have been opened so far.
class Documents {
 public:
  explicit Documents(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  int filesRead() const { return filesRead_; }
  /// `reference` is relative to the art folder; a bad one is blamed on `asker`, if there is one.
  Element find(std::string_view reference, const Element* asker = nullptr);
  bool isOpen(const std::string& name) const { return open_.contains(name); }
  /// Lets go of a file that nothing needs any longer; its elements are then gone. Asked for again, it is read again.
  void close(const std::string& name) { open_.erase(name); }

 private:
  std::string folder_;
  int filesRead_ = 0;
  std::map<std::string, std::unique_ptr<Document>> open_;
};

}  // namespace dollvane::display
