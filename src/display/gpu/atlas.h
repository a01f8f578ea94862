#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <map>
#include <vector>

#include "display/gpu/gl_clock.h"

namespace dollvane::display {

/// Pages of texture that many looks share, so that the looks on one page can be drawn in one go. A large look has a
/// page to itself.
class Atlas {
 public:
  struct Place {
    std::uint64_t page = 0;
    int x = 0;
    int y = 0;
  };
  struct Page {
    GLuint texture = 0;
    GLenum format = GL_RGBA;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
    /// Rows of looks of about one height, from the top: where each begins, how high it is, and how far it is filled.
    struct Shelf {
      int top, height, filled;
    };
    std::vector<Shelf> shelves;
    std::size_t bytes() const { return std::size_t{1} * width * height * (format == GL_RGBA ? 4 : 1); }
  };

  /// Pages of at most `side` texels square.
  explicit Atlas(int side);
  ~Atlas();
  Atlas(const Atlas&) = delete;

  /// Room for `width` by `height` texels of `format`, on a page that is transparent there, and of its own if `alone`;
  /// used in `frame`.
  Place place(int width, int height, GLenum format, bool alone, std::uint64_t frame, GlClock& gl);
  const Page& page(std::uint64_t id) const { return pages_.at(id); }
  /// Marks the page as used in `frame`; no page, no mark.
  void use(std::uint64_t id, std::uint64_t frame) {
    if (const auto found = pages_.find(id); found != pages_.end()) found->second.lastUsed = frame;
  }

  /// The least recently used pages that `frame` did not use, as many as take the bytes beyond `budget`.
  std::vector<std::uint64_t> leastRecentlyUsed(std::size_t budget, std::uint64_t frame) const;
  /// Lets go of the pages. The driver keeps a page that queued frames still draw from until they are drawn, which on
  /// a renderer that lags several frames behind holds as many pages again; so it first waits for them.
  void free(const std::vector<std::uint64_t>& ids, GlClock& gl);
  /// The pages that many looks share, but not the one that new looks go to.
  std::vector<std::uint64_t> sharedPages() const;
  std::size_t bytes() const { return bytes_; }

 private:
  std::uint64_t open(int width, int height, GLenum format, GlClock& gl);

  int side_;
  std::map<std::uint64_t, Page> pages_;
  std::uint64_t next_ = 1;
  std::uint64_t filling_ = 0;  ///< The page that new looks go to.
  std::size_t bytes_ = 0;
};

}  // namespace dollvane::display
