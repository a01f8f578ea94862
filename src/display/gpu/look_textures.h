#pragma once

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "display/gpu/atlas.h"
#include "display/gpu/gl_clock.h"
#include "display/painter/brush.h"

namespace dollvane::display {

/// A picture, or the coverage of a stencil, painted once in its own coordinates and kept on a page of the atlas: at
/// about twice the scale at which it is shown, or, while it is shown upright and still, exactly as it is shown, pixel
/// for pixel.
struct LookTexture {
  GLuint name = 0;  ///< The page's texture; 0 until it is uploaded.
  int width = 0;
  int height = 0;
  /// Takes its own coordinates to its texels; it scales without turning, and mirrors where the look is shown mirrored.
  Matrix toTexels;
  /// Painted as it is shown, so that each texel is a pixel of the screen wherever it is shown by whole pixels from
  /// where it was painted.
  bool exact = false;
  /// Only the part of it that lay on the screen, as it stood, was painted.
  bool clipped = false;
  Atlas::Place place;
  int pageWidth = 0;
  int pageHeight = 0;
  bool alone = false;  ///< On a page of its own.
  std::uint64_t lastUsed = 0;

  /// Texels to one unit of its own coordinates, the larger way.
  double scale() const { return std::max(std::abs(toTexels.a), std::abs(toTexels.d)); }
  /// Takes its texels back to its own coordinates.
  Matrix fromTexels() const { return toTexels.inverse(); }
  /// The part of its own coordinates that it covers.
  Box area() const { return fromTexels() * Box{0, 0, 1.0 * width, 1.0 * height}; }
  /// Where it lies on its page, from 0 to 1 across.
  Box onPage() const {
    return {1.0 * place.x / pageWidth, 1.0 * place.y / pageHeight, 1.0 * (place.x + width) / pageWidth,
            1.0 * (place.y + height) / pageHeight};
  }
  std::size_t bytes() const;

  // What it shows, kept alive so that no other art takes its address; and until it is uploaded, its pixels.
  std::shared_ptr<const Picture> picture;
  std::shared_ptr<const Stencil> stencil;
  Surface pixels;
};

/// The textures of the looks that the frames show, each painted by Cairo the first time that it is shown at its scale.
/// A look that is only moved, turned or faded is never painted again.
class LookTextures {
 public:
  /// It keeps about `budget` bytes of textures, and more while a single frame needs them.
  explicit LookTextures(std::size_t budget);
  ~LookTextures();
  LookTextures(const LookTextures&) = delete;

  /// What the frames show: of a large look that stands upright, mostly off it, only the part on it is painted.
  void setScreen(const Box& screen) { screen_ = screen; }
  /// Whether a look shares its page: one that covers what is drawn through it has a page to itself, so that beyond its
  /// edges lies nothing.
  enum Page { shared, alone };

  /// The texture of the picture as it is shown through `matrix`; a new one is empty until `paintNew`.
  LookTexture& of(const std::shared_ptr<const Picture>& picture, const Matrix& matrix, std::uint64_t frame,
                  Page page = shared);
  /// The texture of what the stencil lets through, shown through `matrix`; the same.
  LookTexture& of(const std::shared_ptr<const Stencil>& stencil, const Matrix& matrix, std::uint64_t frame);

  /// Paints the new textures on up to `threads` threads, and uploads them for `frame`. Returns the bytes sent; adds the
  /// CPU time of the other threads to `helpersMs`, and that of the uploads to `gl`.
  std::size_t paintNew(platform::Quality quality, unsigned threads, std::uint64_t frame, double& helpersMs,
                       GlClock& gl);
  /// Paints and uploads for `frame`, on up to `threads` threads, as many of the new textures as fit in the room left
  /// within the budget, the largest first, and begins none after `deadline`; forgets the others, which are asked for
  /// again when they are shown. Returns how many it painted; adds their bytes to `sent`, and times as `paintNew` does.
  int paintSome(platform::Quality quality, unsigned threads, std::uint64_t frame,
                std::chrono::steady_clock::time_point deadline, std::size_t& sent, double& helpersMs, GlClock& gl);
  /// Lets go of every texture, as when the looks are to be painted at another quality.
  void forgetAll(GlClock& gl);
  /// Lets go of the least recently used pages that `frame` did not use, while they take more than the budget; and then
  /// of the shared pages of which it used little, whose looks are painted again, side by side, when next shown.
  void trim(std::uint64_t frame, GlClock& gl);
  /// Marks a texture that `frame` shows, without asking for it again, as used in that frame.
  void keep(LookTexture& texture, std::uint64_t frame) {
    texture.lastUsed = frame;
    if (texture.place.page == keptPage_ && frame == keptIn_) return;
    atlas_.use(keptPage_ = texture.place.page, keptIn_ = frame);
  }
  /// Counts the trims that let go of textures: whatever holds on to a texture lets go of it when this changes.
  std::uint64_t drops() const { return drops_; }
  std::size_t bytes() const { return atlas_.bytes(); }
  /// How many are new, and wait for `paintNew`.
  std::size_t waiting() const { return new_.size(); }

 private:
  /// A look painted at a scale, by its step; or, painted exactly, by the scale at which it is shown and where its
  /// pixels lie within a pixel, in 256ths.
  struct Key {
    const void* art;
    int level;
    bool alone;
    bool exact = false;
    double across = 0, down = 0;
    int phaseX = 0, phaseY = 0;
    /// The part of it that is painted, where that is not all of it, in pixels but for the whole ones of where it is.
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const {
      std::size_t hash = std::hash<const void*>()(key.art) * 31 + static_cast<std::size_t>(key.level) * 2 + key.alone;
      if (!key.exact) return hash;
      for (const double factor : {key.across, key.down}) hash = hash * 1000003 ^ std::hash<double>()(factor);
      for (const int value : {key.phaseX, key.phaseY, key.left, key.top, key.right, key.bottom}) {
        hash = hash * 257 + static_cast<std::size_t>(value);
      }
      return hash;
    }
  };
  /// How a look's art was last shown exactly: at which scale, and in which frame. Art that has been shown turned, at
  /// another scale, or moved by a fraction of a pixel since the frame before is restless, and is shown from textures
  /// painted larger from then on, which serve it however it is placed.
  struct Seen {
    std::weak_ptr<const void> art;
    double across = 0, down = 0;
    int phaseX = 0, phaseY = 0;
    std::uint64_t lastShown = 0;
    bool restless = false;
  };

  /// Lets go of the pages and of the looks on them.
  void letGo(const std::vector<std::uint64_t>& pages, GlClock& gl);
  /// Paints the looks on up to `threads` threads, each into its staging memory (none: memory of its own).
  /// Begins none after `deadline`, and leaves those without pixels.
  static void paintAll(std::span<LookTexture* const> looks, const std::vector<unsigned char*>& into,
                       platform::Quality quality, unsigned threads, double& helpersMs,
                       std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
  /// Paints and uploads the looks in batches that fit in the staging memory; returns the bytes sent.
  std::size_t paintAndUpload(const std::vector<LookTexture*>& looks, platform::Quality quality, unsigned threads,
                             std::uint64_t frame, double& helpersMs, GlClock& gl,
                             std::chrono::steady_clock::time_point deadline);
  /// Forgets the textures that were never painted.
  void forgetUnpainted();
  /// Uploads a painted look onto a page; returns the bytes sent.
  std::size_t upload(LookTexture& texture, std::uint64_t frame, GlClock& gl);
  LookTexture& find(const std::shared_ptr<const void>& art, bool alone, const Box& area, const Matrix& matrix,
                    std::uint64_t frame, bool& added);
  /// The texture that shows the art exactly through `matrix`, if it is upright, fits, and the art is not restless.
  LookTexture* exactly(const std::shared_ptr<const void>& art, bool alone, const Box& area, const Matrix& matrix,
                       std::uint64_t frame, bool& added);

  std::size_t budget_;
  GLint largest_ = 0;
  Atlas atlas_;
  std::unordered_map<Key, LookTexture, Hash> textures_;
  std::unordered_map<const void*, Seen> seen_;
  Box screen_;
  std::vector<LookTexture*> new_;
  std::unique_ptr<unsigned char[]> staging_;
  std::uint64_t keptPage_ = 0;  ///< The page that `keep` marked last, and the frame in which it did.
  std::uint64_t keptIn_ = 0;
  std::uint64_t drops_ = 0;
};

}  // namespace dollvane::display
