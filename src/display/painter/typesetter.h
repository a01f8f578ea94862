#pragma once

#include <map>
#include <memory>
#include <string>

#include "display/text_field.h"

namespace dollvane::display {

/// Shapes texts and turns them into outlines, so that the rest of the painter knows only pictures.
class Typesetter {
 public:
  /// Unless it `remembers`, it sets each text anew.
  explicit Typesetter(bool remembers = true);
  ~Typesetter();

  /// The same style and words give the same picture again, as long as they are in use.
  std::shared_ptr<const Picture> set(const std::shared_ptr<const TextStyle>& style, const TextField& field);
  bool remembers() const { return remembers_; }
  /// How many times a text was not set anew, since it was made.
  std::uint64_t hits() const { return hits_; }

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  bool remembers_;
  std::uint64_t hits_ = 0;
  std::map<std::pair<std::shared_ptr<const TextStyle>, std::string>, std::shared_ptr<const Picture>> known_;
};

}  // namespace dollvane::display
