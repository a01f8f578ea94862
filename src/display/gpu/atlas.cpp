#include "display/gpu/atlas.h"

#include <algorithm>

namespace dollvane::display {
namespace {

/// Shelves are whole multiples of this high, so that looks of about one height share one.
constexpr int kShelfStep = 16;
/// A look higher or wider than this part of a page has one of its own: a shelf as high as half a page, say, would
/// mostly stay empty.
constexpr int kLargeShare = 4;

}  // namespace

Atlas::Atlas(int side) : side_(side) {}

Atlas::~Atlas() {
  for (const auto& [id, page] : pages_) glDeleteTextures(1, &page.texture);
}

std::uint64_t Atlas::open(int width, int height, GLenum format, GlClock& gl) {
  Page page{.format = format, .width = width, .height = height};
  gl.inside([&] {
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    // What lies between the looks is sampled at their edges, so it is cleared by the graphics processor rather than
    // sent.
    if (format != GL_RGBA) return;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
  });
  bytes_ += page.bytes();
  const std::uint64_t id = next_++;
  pages_.emplace(id, std::move(page));
  return id;
}

Atlas::Place Atlas::place(int width, int height, GLenum format, bool alone, std::uint64_t frame, GlClock& gl) {
  // Coverages and masks, which are few, and large looks each have a page of their own size, which is the whole of what
  // they send.
  if (alone || format != GL_RGBA || width > side_ / kLargeShare || height > side_ / kLargeShare) {
    const std::uint64_t id = open(width, height, format, gl);
    use(id, frame);
    return {id, 0, 0};
  }
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  // Looks are placed in the order in which they are first drawn, on the newest page, so that those drawn together
  // mostly share one.
  if (!filling_ || !pages_.contains(filling_)) filling_ = open(side_, side_, GL_RGBA, gl);
  Page& page = pages_.at(filling_);
  page.lastUsed = frame;
  for (Page::Shelf& shelf : page.shelves) {
    if (shelf.height < shelfHeight || shelf.height > shelfHeight * 3 / 2 || shelf.filled + width > page.width) continue;
    const Place place{filling_, shelf.filled, shelf.top};
    shelf.filled += width;
    return place;
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
  if (top + shelfHeight > page.height) {
    // Before the page is left for a new one, what is left of its shelves takes any look low enough.
    for (Page::Shelf& shelf : page.shelves) {
      if (shelf.height < shelfHeight || shelf.filled + width > page.width) continue;
      const Place place{filling_, shelf.filled, shelf.top};
      shelf.filled += width;
      return place;
    }
    filling_ = 0;
    return place(width, height, format, alone, frame, gl);
  }
  page.shelves.push_back({top, shelfHeight, width});
  return {filling_, 0, top};
}

std::vector<std::uint64_t> Atlas::leastRecentlyUsed(std::size_t budget, std::uint64_t frame) const {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> unused;
  for (const auto& [id, page] : pages_) {
    if (page.lastUsed != frame) unused.emplace_back(page.lastUsed, id);
  }
  std::ranges::sort(unused);
  std::vector<std::uint64_t> chosen;
  std::size_t bytes = bytes_;
  for (const auto& [lastUsed, id] : unused) {
    if (bytes <= budget) break;
    bytes -= pages_.at(id).bytes();
    chosen.push_back(id);
  }
  return chosen;
}

void Atlas::free(const std::vector<std::uint64_t>& ids, GlClock& gl) {
  if (ids.empty()) return;
  gl.inside([] { glFinish(); });
  for (const std::uint64_t id : ids) {
    const auto found = pages_.find(id);
    if (found == pages_.end()) continue;
    bytes_ -= found->second.bytes();
    gl.inside([&] { glDeleteTextures(1, &found->second.texture); });
    pages_.erase(found);
  }
}

std::vector<std::uint64_t> Atlas::sharedPages() const {
  std::vector<std::uint64_t> shared;
  for (const auto& [id, page] : pages_) {
    if (id != filling_ && page.format == GL_RGBA && page.width == side_ && page.height == side_) shared.push_back(id);
  }
  return shared;
}

}  // namespace dollvane::display
