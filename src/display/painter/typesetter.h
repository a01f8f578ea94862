#pragma once

#include <map>
#include <memory>
#include <string>

#include "display/text_field.h"

namespace dollvane::display {

/// Shapes texts and turns them into outlines, so that the rest of the painter knows only pictures.
class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  /// The same style and words give the same picture again, as long as they are in use.
  std::shared_ptr<const Picture> set(const std::shared_ptr<const TextStyle>& style, const TextField& field);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  std::map<std::pair<std::shared_ptr<const TextStyle>, std::string>, std::shared_ptr<const Picture>> known_;
};

}  // namespace dollvane::display
