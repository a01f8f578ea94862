#include "display/gpu/gpu_painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "display/gpu/gl_clock.h"
#include "display/gpu/gl_program.h"
#include "display/gpu/look_textures.h"
#include "display/gpu/shaders.h"
#include "display/stage.h"

namespace dollvane::display {
namespace {

constexpr Rgb kBehindEverything = 0x43284F;
constexpr unsigned kMostThreads = 8;
/// Floats in a vertex of a look: position, texel, the two steps of the tent, tint, opacity, where it lies on the
/// coverage of a mask, and which of a batch's pages it lies on.
constexpr int kLookFloats = 16;
/// The pages that one batch draws from, on the texture units 0 and from 2 on; the coverage of masks is on unit 1.
constexpr std::size_t kPagesABatch = 4;
/// A batch's vertices are numbered by 16 bits.
constexpr std::size_t kMostQuads = 65536 / 4;

/// A framebuffer with a texture of the screen's size.
struct Target {
  GLuint texture = 0;
  GLuint framebuffer = 0;
};

using Corners = std::array<Point, 4>;  ///< Top left, top right, bottom right, bottom left.

Corners cornersOf(const Box& box) {
  return {Point{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

Corners through(const Matrix& matrix, const Corners& corners) {
  Corners placed;
  std::ranges::transform(corners, placed.begin(), [&](Point p) { return matrix * p; });
  return placed;
}

/// Where the corners of the texture, in the order of `cornersOf(texture.onPage())`, lie when it is shown through
/// `matrix`.
Corners placedCorners(const Matrix& matrix, const LookTexture& texture) {
  return through(matrix * texture.fromTexels(), cornersOf(Box{0, 0, 1.0 * texture.width, 1.0 * texture.height}));
}

bool whole(double pixels) { return std::abs(pixels - std::round(pixels)) < 1e-6; }

/// A node's bounds lie within the screen already.
bool visible(const Box& bounds) { return bounds.right > bounds.left && bounds.bottom > bounds.top; }

/// What a node comes to on the screen: its looks, with their vertices once they have been placed, and the layers that
/// they are laid down through. It is kept while the node is the same, so that the next frame draws it as it is; and one
/// that only moved is drawn from what it was, shifted.
struct Shown {
  enum class Kind { look, group, shifted, layers } kind = Kind::group;
  bool whole = false;  ///< Nothing in it was left out for lying off the screen, and it has no layers.
  bool flat = true;    ///< It has no layers.
  bool exact = false;  ///< Some look in it is shown from a texture painted exactly as shown.
  /// The frame in which it was last drawn, where its looks lay among those of that frame, and how far it was shifted.
  std::uint64_t drawnIn = 0;
  std::size_t first = 0;
  std::size_t last = 0;
  Point drawnAt;

  // A look, drawn through the mask `cover` if there is one, which lies where `maskMatrix` puts it.
  LookTexture* look = nullptr;
  LookTexture* cover = nullptr;
  Matrix matrix;  ///< Where the look lies; for layers, where the coverage of their stencil lies.
  Matrix maskMatrix;
  Tint tint;
  double alpha = 1;  ///< The look's opacity, or that with which layers are laid down.
  bool placed = false;
  std::array<float, 4 * kLookFloats> vertices;  ///< Once `placed`.

  /// What a group, a node with layers or one shifted by `shift` draws.
  std::vector<std::shared_ptr<Shown>> parts;
  Point shift;
  // Layers: a stencil's coverage, a layer for the opacity of a group, and what a mask draws.
  LookTexture* coverage = nullptr;
  bool layered = false;
  std::shared_ptr<Shown> mask;
  Box bounds;
};

}  // namespace

struct GpuPainter::Workings {
  Workings(unsigned threads, std::size_t textureBudget)
      : threads(std::clamp(threads, 1u, kMostThreads)),
        textures(textureBudget),
        looks(shaders::kLookVertex, shaders::kLookFragment,
              {"position", "texel", "steps", "tint", "alpha", "cover", "page"}),
        layers(shaders::kLayerVertex, shaders::kLayerFragment, {"position", "cover"}),
        presenting(shaders::kLayerVertex, shaders::kPresentFragment, {"position", "cover"}) {
    looks.use();
    for (std::size_t page = 0; page < kPagesABatch; ++page) {
      glUniform1i(looks.uniform(("page" + std::to_string(page)).c_str()), page == 0 ? 0 : static_cast<GLint>(page + 1));
    }
    glUniform1i(looks.uniform("coverage"), 1);
    layers.use();
    glUniform1i(layers.uniform("layer"), 0);
    glUniform1i(layers.uniform("coverage"), 1);
    presenting.use();
    glUniform1i(presenting.uniform("layer"), 0);
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const unsigned char opaque[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, opaque);
    setFiltering(GL_NEAREST);
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
      const auto first = static_cast<GLushort>(quad * 4);
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
  }

  ~Workings() {
    dropTargets();
    glDeleteTextures(1, &white);
  }

  static void setFiltering(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  void dropTargets() {
    for (const Target& target : targets) {
      glDeleteFramebuffers(1, &target.framebuffer);
      glDeleteTextures(1, &target.texture);
    }
    targets.clear();
  }

  const Target& target(std::size_t depth) {
    while (targets.size() <= depth) {
      Target& made = targets.emplace_back();
      glGenTextures(1, &made.texture);
      glBindTexture(GL_TEXTURE_2D, made.texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      setFiltering(GL_NEAREST);
      glGenFramebuffers(1, &made.framebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.texture, 0);
    }
    return targets[depth];
  }

  Box screen() const { return {0, 0, 1.0 * size.width, 1.0 * size.height}; }

  /// Draws into the framebuffer of `depth`, within `clip`.
  void bind(std::size_t depth, const Box& clip) {
    glBindFramebuffer(GL_FRAMEBUFFER, target(depth).framebuffer);
    glViewport(0, 0, size.width, size.height);
    glScissor(static_cast<GLint>(clip.left), static_cast<GLint>(clip.top), static_cast<GLint>(clip.width()),
              static_cast<GLint>(clip.height()));
  }

  // Looks that follow each other are drawn together while they share a mask and lie on no more than a batch's pages.
  void flush() {
    const std::size_t quads = drawn.size();
    if (flushed == quads) return;
    gl.inside([&] {
      looks.use();
      glUniform2f(looks.uniform("screen"), static_cast<float>(size.width), static_cast<float>(size.height));
      for (const GLuint location : {0, 1, 2, 3, 4, 5, 6}) glEnableVertexAttribArray(location);
      GLuint cover = 0;
      std::array<GLuint, kPagesABatch> bound{};
      for (std::size_t first = flushed, end = flushed; first < quads; first = end) {
        std::array<GLuint, kPagesABatch> pages{};
        std::size_t used = 0;
        for (; end < quads && end - first < kMostQuads && drawn[end].cover == drawn[first].cover; ++end) {
          const GLuint texture = drawn[end].texture;
          const auto page = std::find(pages.begin(), pages.begin() + used, texture);
          if (page == pages.begin() + used) {
            if (used == kPagesABatch) break;
            pages[used++] = texture;
          }
          float* vertex = vertices.data() + end * 4 * kLookFloats;
          for (int corner = 0; corner < 4; ++corner) {
            vertex[corner * kLookFloats + kLookFloats - 1] = static_cast<float>(page - pages.begin());
          }
        }
        if (cover != drawn[first].cover) {
          glActiveTexture(GL_TEXTURE1);
          glBindTexture(GL_TEXTURE_2D, cover = drawn[first].cover);
        }
        for (std::size_t i = 0; i < used; ++i) {
          if (bound[i] == pages[i]) continue;
          glActiveTexture(i == 0 ? GL_TEXTURE0 : GL_TEXTURE1 + i);
          glBindTexture(GL_TEXTURE_2D, bound[i] = pages[i]);
        }
        glActiveTexture(GL_TEXTURE0);
        const GLsizei stride = kLookFloats * sizeof(float);
        const float* vertex = vertices.data() + first * 4 * kLookFloats;
        int offset = 0;
        for (const auto& [location, floats] : {std::pair{0, 2}, {1, 2}, {2, 4}, {3, 4}, {4, 1}, {5, 2}, {6, 1}}) {
          glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, vertex + offset);
          offset += floats;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_SHORT, indices.data());
        ++figures.draws;
      }
      for (const GLuint location : {2, 3, 4, 5, 6}) glDisableVertexAttribArray(location);
    });
    flushed = quads;
  }

  /// Works out where the look's corners lie, on the screen, on its page and on its mask.
  void place(Shown& shown) const {
    const LookTexture& texture = *shown.look;
    const Matrix& m = shown.matrix;
    const Matrix back = m.inverse();
    // A look kept at about the scale shown is sampled once, where it lies; one kept larger, in four places around.
    const double scale = texture.scale();
    const double tap = scale > 1.5 * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) ? 0.25 : 0;
    const double across = tap * scale / texture.pageWidth, down = tap * scale / texture.pageHeight;
    const float steps[4] = {static_cast<float>(back.a * across), static_cast<float>(back.b * down),
                            static_cast<float>(back.c * across), static_cast<float>(back.d * down)};
    const Tint& tint = shown.tint;
    const float shading[5] = {static_cast<float>(tint.kept), static_cast<float>(tint.added.blue),
                              static_cast<float>(tint.added.green), static_cast<float>(tint.added.red),
                              static_cast<float>(shown.alpha)};
    Matrix toMask;
    if (const LookTexture* mask = shown.cover) {
      const Box onPage = mask->onPage();
      const Matrix toPage{onPage.width() / mask->width, 0, 0, onPage.height() / mask->height, onPage.left, onPage.top};
      toMask = toPage * mask->toTexels * shown.maskMatrix.inverse();
    }
    const Corners texels = cornersOf(texture.onPage());
    const Corners placed = placedCorners(m, texture);
    float* vertex = shown.vertices.data();
    for (std::size_t i = 0; i < 4; ++i, vertex += kLookFloats) {
      const Point onMask = shown.cover ? toMask * placed[i] : Point{0.5, 0.5};
      const float values[kLookFloats] = {static_cast<float>(placed[i].x),
                                         static_cast<float>(placed[i].y),
                                         static_cast<float>(texels[i].x),
                                         static_cast<float>(texels[i].y),
                                         steps[0],
                                         steps[1],
                                         steps[2],
                                         steps[3],
                                         shading[0],
                                         shading[1],
                                         shading[2],
                                         shading[3],
                                         shading[4],
                                         static_cast<float>(onMask.x),
                                         static_cast<float>(onMask.y),
                                         0};
      std::copy(std::begin(values), std::end(values), vertex);
    }
    shown.placed = true;
  }

  void drawLook(Shown& shown, Point shift) {
    LookTexture& texture = *shown.look;
    if (texture.name == 0) return;
    if (!shown.placed) place(shown);
    drawn.push_back({texture.name, shown.cover ? shown.cover->name : white, &texture, shown.cover});
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), shown.vertices.begin(), shown.vertices.end());
    shiftBy(first, shift);
  }

  void shiftBy(std::size_t first, Point shift) {
    if (shift == Point{}) return;
    for (float* vertex = vertices.data() + first; vertex < vertices.data() + vertices.size(); vertex += kLookFloats) {
      vertex[0] += static_cast<float>(shift.x);
      vertex[1] += static_cast<float>(shift.y);
    }
  }

  /// Draws again the looks that a flat part drew in the last frame, if it was drawn then, shifted as far as it moved
  /// since.
  bool drawAgain(const Shown& shown, Point shift) {
    if (shown.drawnIn != lastDrawn || lastDrawn == 0) return false;
    const std::size_t first = vertices.size();
    vertices.insert(vertices.end(), lastVertices.begin() + shown.first * 4 * kLookFloats,
                    lastVertices.begin() + shown.last * 4 * kLookFloats);
    figures.looksDrawnAgain += static_cast<int>(shown.last - shown.first);
    drawn.insert(drawn.end(), lastDrawnQuads.begin() + shown.first, lastDrawnQuads.begin() + shown.last);
    shiftBy(first, {shift.x - shown.drawnAt.x, shift.y - shown.drawnAt.y});
    return true;
  }

  /// The picture that a mask comes down to, if it is one picture, which it then covers with as a texture of its own.
  static const Node* maskPictureOf(const Node& mask) {
    const Node* node = &mask;
    while (!node->picture) {
      if (node->stencil || node->mask || node->children.size() != 1) return nullptr;
      node = node->children.front().get();
      if (node->alpha != 1) return nullptr;
    }
    return node;
  }

  /// Whether the node draws no layer of its own, so that each of its looks can be drawn through a mask.
  static bool flat(const Node& node) {
    if (node.stencil || node.mask || (node.alpha < 1 && node.children.size() > 1)) return false;
    return std::ranges::all_of(node.children, [](const NodePtr& child) { return flat(*child); });
  }

  /// The mask's picture, if the node's looks can be drawn through it one by one rather than as a layer.
  static const Node* maskedLookByLook(const Node& node, double alpha) {
    if (!node.mask || alpha != 1) return nullptr;
    const Node* picture = maskPictureOf(*node.mask);
    return picture && std::ranges::all_of(node.children, [](const NodePtr& child) { return flat(*child); }) ? picture
                                                                                                            : nullptr;
  }

  /// Starts a transparent layer over `bounds`, in whole pixels within the layer that it lies in.
  void beginLayer(const Box& bounds) {
    flush();
    const Box box = bounds.within(clips.back());
    Box clip{std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
    if (clip.empty()) clip = {0, 0, 0, 0};
    clips.push_back(clip);
    gl.inside([&] {
      bind(clips.size() - 1, clip);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
    });
  }

  /// Lays down the layers from `depth` on into the one below them, the first through the coverage that `cover` gives
  /// where `placed` lies; `texels` are the corners of the coverage in its texture.
  void endLayers(std::size_t depth, GLuint cover, const Corners& placed, const Corners& texels, double alpha) {
    flush();
    const Box clip = clips[depth];
    clips.resize(depth);
    gl.inside([&] {
      bind(depth - 1, clip);
      layers.use();
      glUniform2f(layers.uniform("screen"), static_cast<float>(size.width), static_cast<float>(size.height));
      glUniform1f(layers.uniform("alpha"), static_cast<float>(alpha));
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, cover);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, targets[depth].texture);
      drawStrip(placed, texels);
      bind(depth - 1, clips.back());
    });
    ++figures.draws;
  }

  static void drawStrip(const Corners& placed, const Corners& texels) {
    float strip[16];
    for (int i = 0; const std::size_t corner : {0, 1, 3, 2}) {
      strip[i++] = static_cast<float>(placed[corner].x);
      strip[i++] = static_cast<float>(placed[corner].y);
      strip[i++] = static_cast<float>(texels[corner].x);
      strip[i++] = static_cast<float>(texels[corner].y);
    }
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), strip);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), strip + 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  /// What was kept of the node, shown at `alpha`.
  std::shared_ptr<Shown> keptOf(const Node& node, double alpha) {
    const auto found = kept.find(&node);
    if (found == kept.end() || found->second.node.expired() || found->second.alpha != alpha) return nullptr;
    return found->second.shown;
  }

  /// The node as it was shown before it moved, shifted, if nothing of it was left out then. (What now lies off the
  /// screen is cut by the graphics processor.)
  std::shared_ptr<Shown> movedOn(const Node& node, double alpha) {
    if (!node.moved) return nullptr;
    const auto from = moves.find(&node);
    if (from == moves.end()) return nullptr;
    const std::shared_ptr<Shown> before = keptOf(*from->second, alpha);
    if (!before || !before->whole) return nullptr;
    auto shown = std::make_shared<Shown>();
    shown->kind = Shown::Kind::shifted;
    shown->whole = true;
    const bool again = before->kind == Shown::Kind::shifted;
    shown->parts = again ? before->parts : std::vector<std::shared_ptr<Shown>>{before};
    shown->shift = Point{(again ? before->shift.x : 0) + node.moved->x, (again ? before->shift.y : 0) + node.moved->y};
    // A texture painted exactly as shown is shown so only by whole pixels; moved by a fraction, it is painted again.
    if (before->exact && !(whole(shown->shift.x) && whole(shown->shift.y))) return nullptr;
    shown->exact = before->exact;
    return shown;
  }

  /// What the node shows, kept from the last frames where it is the same node, or moved and otherwise the same; looks
  /// that are new wait for `paintNew`. `under` is the mask that each look is drawn through, if any.
  std::shared_ptr<Shown> gather(const NodePtr& node, double alpha, const Shown* under) {
    if (!visible(node->bounds)) return nullptr;
    alpha *= node->alpha;
    if (under) return gatherContent(*node, alpha, under);
    std::shared_ptr<Shown> shown = keptOf(*node, alpha);
    if (!shown) shown = movedOn(*node, alpha);
    if (shown) {
      keepLooksOf(*shown);
    } else {
      shown = gatherContent(*node, alpha, nullptr);
    }
    // What this snapshot made again is likely to be made anew in the next, unless it only moved; what lasted or came
    // new and still, lasts.
    if (!ahead && (node->born != camera.number() || node->moved || node->still))
      kept[node.get()] = {node, alpha, shown};
    return shown;
  }

  /// Marks the looks of what is drawn again as used in this frame, as asking for them would, so that the room made for
  /// the frame's new looks does not take their pages.
  void keepLooksOf(Shown& shown) {
    for (LookTexture* look : {shown.look, shown.cover, shown.coverage}) {
      if (look) textures.keep(*look, frame);
    }
    if (shown.mask) keepLooksOf(*shown.mask);
    for (const std::shared_ptr<Shown>& part : shown.parts) keepLooksOf(*part);
  }

  /// The node without its own opacity, as the CPU painter paints it: with the same layers.
  std::shared_ptr<Shown> gatherContent(const Node& node, double alpha, const Shown* under) {
    auto shown = std::make_shared<Shown>();
    shown->whole = true;
    if (node.picture) {
      shown->kind = Shown::Kind::look;
      shown->look = &textures.of(node.picture, node.matrix, frame);
      shown->exact = shown->look->exact;
      // What lay off the screen was left out of it.
      shown->whole = !shown->look->clipped;
      shown->matrix = node.matrix;
      shown->tint = node.tint;
      shown->alpha = alpha;
      if (under) {
        shown->cover = under->look;
        shown->maskMatrix = under->matrix;
        shown->exact = shown->exact || under->look->exact;
      }
      return shown;
    }
    const auto gatherAll = [&](double each, const Shown* through) {
      for (const NodePtr& child : node.children) {
        std::shared_ptr<Shown> part = gather(child, each, through);
        if (!part || !part->whole) shown->whole = false;
        if (part && !part->flat) shown->flat = false;
        if (part && part->exact) shown->exact = true;
        if (part) shown->parts.push_back(std::move(part));
      }
    };
    if (const Node* picture = maskedLookByLook(node, alpha)) {
      Shown mask;
      mask.look = &textures.of(picture->picture, picture->matrix, frame, LookTextures::alone);
      mask.matrix = picture->matrix;
      gatherAll(alpha, &mask);
      return shown;
    }
    shown->layered = node.mask || (alpha < 1 && node.children.size() > 1);
    if (node.stencil) shown->coverage = &textures.of(node.stencil, node.matrix, frame);
    gatherAll(shown->layered ? 1 : alpha, under);
    if (node.mask) shown->mask = gatherContent(*node.mask, 1, nullptr);
    if (node.stencil || shown->layered) {
      shown->kind = Shown::Kind::layers;
      shown->whole = false;
      shown->flat = false;
      shown->bounds = node.bounds;
      shown->matrix = node.matrix;
      shown->alpha = alpha;
    }
    return shown;
  }

  void draw(Shown& shown, Point shift) {
    if (shown.flat) {
      const std::size_t first = drawn.size();
      if (!drawAgain(shown, shift)) drawParts(shown, shift);
      shown.drawnIn = frame;
      shown.drawnAt = shift;
      shown.first = first;
      shown.last = drawn.size();
      return;
    }
    drawParts(shown, shift);
  }

  void drawParts(Shown& shown, Point shift) {
    switch (shown.kind) {
      case Shown::Kind::look: return drawLook(shown, shift);
      case Shown::Kind::group:
        for (const std::shared_ptr<Shown>& part : shown.parts) draw(*part, shift);
        return;
      case Shown::Kind::shifted: return draw(*shown.parts.front(), {shift.x + shown.shift.x, shift.y + shown.shift.y});
      case Shown::Kind::layers: return drawLayers(shown);
    }
  }

  /// Draws what has layers of its own, none of which has moved.
  void drawLayers(Shown& shown) {
    const LookTexture* coverage = shown.coverage;
    const std::size_t depth = clips.size();
    if (coverage) beginLayer(shown.bounds);
    if (shown.layered) beginLayer(shown.bounds);
    for (const std::shared_ptr<Shown>& part : shown.parts) draw(*part, {});
    const std::size_t content = clips.size() - 1;
    if (shown.mask) {
      beginLayer(shown.bounds);
      draw(*shown.mask, {});
      const Corners placed = cornersOf(clips[content]);
      Corners texels;
      std::ranges::transform(placed, texels.begin(), [&](Point p) {
        return Point{p.x / size.width, p.y / size.height};
      });
      const GLuint cover = targets[content + 1].texture;
      endLayers(content, cover, placed, texels, shown.alpha);
    } else if (shown.layered) {
      endLayers(content, white, cornersOf(clips[content]), {}, shown.alpha);
    }
    if (coverage) {
      textures.keep(*shown.coverage, frame);
      endLayers(depth, coverage->name, placedCorners(shown.matrix, *coverage), cornersOf(coverage->onPage()), 1);
    }
  }

  /// Lets go of what was kept of nodes that are gone, once there may be as many of them as there are of the others.
  void forgetTheGone() {
    if (kept.size() < 2 * keptAfterForgetting + 1024) return;
    std::erase_if(kept, [](const auto& entry) { return entry.second.node.expired(); });
    keptAfterForgetting = kept.size();
  }

  unsigned threads;
  Camera camera;
  NodePtr shown;
  /// What the stage holds ahead, taken by the same camera, whose texts are then the same pictures as when they are
  /// shown; while it is gathered, nothing of it is kept.
  NodePtr aheadShown;
  bool ahead = false;
  platform::Quality quality = platform::Quality::Medium;
  platform::PixelSize size;
  std::uint64_t frame = 0;
  LookTextures textures;
  GlProgram looks, layers, presenting;
  GLuint white = 0;
  std::vector<Target> targets;
  /// The part of each framebuffer that is being drawn on: the frame's, then each layer's.
  std::vector<Box> clips;
  /// What each node of the last frames came to, and at which opacity.
  struct Kept {
    std::weak_ptr<const Node> node;
    double alpha = 1;
    std::shared_ptr<Shown> shown;
  };
  std::unordered_map<const Node*, Kept> kept;
  std::size_t keptAfterForgetting = 0;
  std::uint64_t dropsSeen = 0;
  /// The nodes of this frame that are those of the last one moved, and which each was.
  std::unordered_map<const Node*, NodePtr> moves;
  /// A look as the frame draws it.
  struct QuadOf {
    GLuint texture;
    GLuint cover;
    LookTexture* look;
    LookTexture* mask;
  };
  /// The looks of this frame and their vertices, up to `flushed` drawn already; and those of the last frame drawn.
  std::vector<QuadOf> drawn, lastDrawnQuads;
  std::vector<float> vertices, lastVertices;
  std::size_t flushed = 0;
  std::uint64_t lastDrawn = 0;
  std::vector<GLushort> indices;
  Figures figures;
  GlClock gl;
  Image image;
  bool readBack = false;
};

GpuPainter::GpuPainter(unsigned threads, std::size_t textureBudget)
    : workings_(std::make_unique<Workings>(threads == 0 ? usableCpus() : threads, textureBudget)) {}
GpuPainter::~GpuPainter() = default;

void GpuPainter::paint(const Stage& stage, platform::Quality quality) {
  Workings& w = *workings_;
  const double start = threadCpuMs();
  double helpersMs = 0;
  w.figures = {};
  w.gl.reset();
  if (stage.screenSize() != w.size || quality != w.quality) {
    w.shown = nullptr;
    w.aheadShown = nullptr;
    w.kept.clear();
    w.gl.inside([&] { w.dropTargets(); });
    // Looks painted at another quality would come back, for the quality is not part of what names a look.
    if (quality != w.quality) w.textures.forgetAll(w.gl);
    w.size = stage.screenSize();
    w.quality = quality;
  }
  if (w.size.width <= 0 || w.size.height <= 0) return;

  w.textures.setScreen(w.screen());
  const NodePtr previous = std::exchange(w.shown, w.camera.take(stage, w.shown));
  w.moves.clear();
  for (Camera::Move& move : w.camera.takeMoves()) w.moves.emplace(move.node.get(), std::move(move.from));
  if (previous != w.shown) {
    w.figures.changed = true;
    ++w.frame;
    std::shared_ptr<Shown> root;
    // What was kept of the last frames does not ask for its looks again, so the room made for the new looks may let go
    // of pages that it draws from: then the frame is gathered again from the looks themselves, which keeps them.
    for (int gathering = 0; gathering < 2; ++gathering) {
      if (w.textures.drops() != w.dropsSeen) {
        w.kept.clear();
        w.dropsSeen = w.textures.drops();
      }
      root = w.gather(w.shown, 1, nullptr);
      w.figures.looksPainted += static_cast<int>(w.textures.waiting());
      w.figures.uploadBytes += w.textures.paintNew(quality, w.threads, w.frame, helpersMs, w.gl);
      if (w.textures.drops() == w.dropsSeen) break;
    }

    w.gl.inside([&] {
      glDisable(GL_DEPTH_TEST);
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glEnable(GL_SCISSOR_TEST);
      w.clips = {w.screen()};
      w.bind(0, w.screen());
      const Channels behind = Channels::of(kBehindEverything);
      glClearColor(static_cast<float>(behind.blue), static_cast<float>(behind.green), static_cast<float>(behind.red),
                   1);
      glClear(GL_COLOR_BUFFER_BIT);
    });
    std::swap(w.vertices, w.lastVertices);
    std::swap(w.drawn, w.lastDrawnQuads);
    w.vertices.clear();
    w.drawn.clear();
    w.flushed = 0;
    if (root) w.draw(*root, {});
    w.flush();
    w.lastDrawn = w.frame;
    w.figures.looks = static_cast<int>(w.drawn.size());
    for (const Workings::QuadOf& quad : w.drawn) {
      w.textures.keep(*quad.look, w.frame);
      if (quad.mask) w.textures.keep(*quad.mask, w.frame);
    }
    w.moves.clear();
    w.forgetTheGone();
    w.textures.trim(w.frame, w.gl);
    w.gl.inside([] { glFlush(); });
    w.readBack = false;
  }
  w.figures.glCpuMs = w.gl.ms();
  w.figures.ownCpuMs = threadCpuMs() - start - w.gl.ms() + helpersMs;
}

int GpuPainter::paintAhead(const Stage& stage, platform::Quality quality,
                           std::chrono::steady_clock::time_point deadline) {
  Workings& w = *workings_;
  // Only beside a frame that was painted at this size and quality, whose looks it leaves as they are.
  if (!w.shown || stage.screenSize() != w.size || quality != w.quality) return 0;
  w.aheadShown = w.camera.take(stage, stage.ahead(), w.aheadShown);
  if (w.aheadShown->children.empty()) return 0;
  // What it costs is part of the frame's.
  const double start = threadCpuMs(), glBefore = w.gl.ms();
  w.ahead = true;
  w.gather(w.aheadShown, 1, nullptr);
  w.ahead = false;
  double helpersMs = 0;
  const int painted =
      w.textures.paintSome(quality, w.threads, w.frame, deadline, w.figures.uploadBytes, helpersMs, w.gl);
  w.figures.looksPainted += painted;
  w.figures.glCpuMs = w.gl.ms();
  w.figures.ownCpuMs += threadCpuMs() - start - (w.gl.ms() - glBefore) + helpersMs;
  return painted;
}

const Image& GpuPainter::image() {
  Workings& w = *workings_;
  if (w.readBack || w.targets.empty()) return w.image;
  w.image.width = w.size.width;
  w.image.height = w.size.height;
  w.image.pixels.resize(std::size_t{1} * w.size.width * w.size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, w.targets[0].framebuffer);
  glReadPixels(0, 0, w.size.width, w.size.height, GL_RGBA, GL_UNSIGNED_BYTE, w.image.pixels.data());
  w.readBack = true;
  return w.image;
}

void GpuPainter::finish() { glFinish(); }

void GpuPainter::present(platform::PixelSize size) {
  Workings& w = *workings_;
  if (w.targets.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.width, size.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  w.presenting.use();
  glUniform2f(w.presenting.uniform("screen"), 1, 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, w.targets[0].texture);
  Workings::drawStrip(cornersOf({0, 0, 1, 1}), {Point{0, 1}, {1, 1}, {1, 0}, {0, 0}});
}

const GpuPainter::Figures& GpuPainter::figures() const { return workings_->figures; }

std::size_t GpuPainter::textureBytes() const { return workings_->textures.bytes(); }

}  // namespace dollvane::display
