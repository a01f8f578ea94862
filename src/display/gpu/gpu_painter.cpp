#include "display/gpu/gpu_painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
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
/// Floats in a vertex of a look: position, texel, the two steps of the tent, tint, opacity, and where it lies on the
/// coverage of a mask.
constexpr int kLookFloats = 15;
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

/// A node's bounds lie within the screen already.
bool visible(const Box& bounds) { return bounds.right > bounds.left && bounds.bottom > bounds.top; }

}  // namespace

struct GpuPainter::Workings {
  Workings(unsigned threads, std::size_t textureBudget)
      : threads(std::clamp(threads, 1u, kMostThreads)),
        textures(textureBudget),
        looks(shaders::kLookVertex, shaders::kLookFragment, {"position", "texel", "steps", "tint", "alpha", "cover"}),
        layers(shaders::kLayerVertex, shaders::kLayerFragment, {"position", "cover"}),
        presenting(shaders::kLayerVertex, shaders::kPresentFragment, {"position", "cover"}) {
    looks.use();
    glUniform1i(looks.uniform("look"), 0);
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

  // Looks that share a texture and follow each other are drawn together.
  void flush() {
    if (vertices.empty()) return;
    const std::size_t quads = vertices.size() / (4 * kLookFloats);
    gl.inside([&] {
      looks.use();
      glUniform2f(looks.uniform("screen"), static_cast<float>(size.width), static_cast<float>(size.height));
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, batchCover);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, batchTexture);
      const GLsizei stride = kLookFloats * sizeof(float);
      int offset = 0;
      for (const auto& [location, floats] : {std::pair{0, 2}, {1, 2}, {2, 4}, {3, 4}, {4, 1}, {5, 2}}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, vertices.data() + offset);
        offset += floats;
      }
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, indices.data());
      for (const GLuint location : {2, 3, 4, 5}) glDisableVertexAttribArray(location);
    });
    ++figures.draws;
    vertices.clear();
  }

  void drawLook(const LookTexture& texture, const Node& node, double alpha) {
    if (texture.name == 0) return;
    const GLuint cover = mask ? mask->name : white;
    if (batchTexture != texture.name || batchCover != cover || vertices.size() >= kMostQuads * 4 * kLookFloats) flush();
    batchTexture = texture.name;
    batchCover = cover;
    const Matrix back = node.matrix.inverse();
    // A look kept at about the scale shown is sampled once, where it lies; one kept larger, in four places around.
    const Matrix& m = node.matrix;
    const double tap = texture.scale > 1.5 * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) ? 0.25 : 0;
    const double across = tap * texture.scale / texture.pageWidth, down = tap * texture.scale / texture.pageHeight;
    const float steps[4] = {static_cast<float>(back.a * across), static_cast<float>(back.b * down),
                            static_cast<float>(back.c * across), static_cast<float>(back.d * down)};
    const Tint& tint = node.tint;
    const float shading[5] = {static_cast<float>(tint.kept), static_cast<float>(tint.added.blue),
                              static_cast<float>(tint.added.green), static_cast<float>(tint.added.red),
                              static_cast<float>(alpha)};
    const Corners texels = cornersOf(texture.onPage());
    const Corners placed = through(node.matrix, cornersOf(texture.area()));
    const std::size_t first = vertices.size();
    vertices.resize(first + 4 * kLookFloats);
    float* vertex = vertices.data() + first;
    for (std::size_t i = 0; i < 4; ++i, vertex += kLookFloats) {
      const Point onMask = mask ? toMask * placed[i] : Point{0.5, 0.5};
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
                                         static_cast<float>(onMask.y)};
      std::copy(std::begin(values), std::end(values), vertex);
    }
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

  /// Finds the textures of the looks that the node shows, new ones too, in the order in which `draw` takes them.
  void prepare(const Node& node, double alpha = 1) {
    if (visible(node.bounds)) prepareContent(node, alpha * node.alpha);
  }

  void prepareContent(const Node& node, double alpha = 1) {
    if (node.picture) return looksInOrder.push_back(&textures.of(node.picture, node.matrix, frame));
    if (const Node* picture = maskedLookByLook(node, alpha)) {
      looksInOrder.push_back(&textures.of(picture->picture, picture->matrix, frame, LookTextures::alone));
      for (const NodePtr& child : node.children) prepare(*child);
      return;
    }
    if (node.stencil) looksInOrder.push_back(&textures.of(node.stencil, node.matrix, frame));
    const bool layered = node.mask || (alpha < 1 && node.children.size() > 1);
    for (const NodePtr& child : node.children) prepare(*child, layered ? 1 : alpha);
    if (node.mask) prepareContent(*node.mask);
  }

  const LookTexture& nextLook() { return *looksInOrder.at(nextLookAt++); }

  void draw(const Node& node, double alpha) {
    if (!visible(node.bounds)) return;
    drawContent(node, alpha * node.alpha);
  }

  /// Draws the node without its own opacity, as the CPU painter paints it: with the same layers.
  void drawContent(const Node& node, double alpha) {
    if (node.picture) return drawLook(nextLook(), node, alpha);
    if (const Node* picture = maskedLookByLook(node, alpha)) {
      mask = &nextLook();
      const Box onPage = mask->onPage();
      const double across = mask->scale * onPage.width() / mask->width;
      const double down = mask->scale * onPage.height() / mask->height;
      toMask = Matrix{across, 0, 0, down, onPage.left - mask->origin.x * across, onPage.top - mask->origin.y * down} *
               picture->matrix.inverse();
      for (const NodePtr& child : node.children) draw(*child, alpha);
      mask = nullptr;
      return;
    }
    const LookTexture* coverage = node.stencil ? &nextLook() : nullptr;
    const std::size_t depth = clips.size();
    if (node.stencil) beginLayer(node.bounds);
    const bool layered = node.mask || (alpha < 1 && node.children.size() > 1);
    if (layered) beginLayer(node.bounds);
    for (const NodePtr& child : node.children) draw(*child, layered ? 1 : alpha);
    const std::size_t content = clips.size() - 1;
    if (node.mask) {
      beginLayer(node.bounds);
      drawContent(*node.mask, 1);
      const Corners placed = cornersOf(clips[content]);
      Corners texels;
      std::ranges::transform(placed, texels.begin(), [&](Point p) {
        return Point{p.x / size.width, p.y / size.height};
      });
      const GLuint cover = targets[content + 1].texture;
      endLayers(content, cover, placed, texels, alpha);
    } else if (layered) {
      endLayers(content, white, cornersOf(clips[content]), {}, alpha);
    }
    if (node.stencil) {
      endLayers(depth, coverage->name, through(node.matrix, cornersOf(coverage->area())), cornersOf(coverage->onPage()),
                1);
    }
  }

  unsigned threads;
  Camera camera;
  NodePtr shown;
  platform::Quality quality = platform::Quality::Medium;
  platform::PixelSize size;
  std::uint64_t frame = 0;
  LookTextures textures;
  GlProgram looks, layers, presenting;
  GLuint white = 0;
  std::vector<Target> targets;
  /// The part of each framebuffer that is being drawn on: the frame's, then each layer's.
  std::vector<Box> clips;
  std::vector<const LookTexture*> looksInOrder;
  std::size_t nextLookAt = 0;
  std::vector<float> vertices;
  GLuint batchTexture = 0;
  GLuint batchCover = 0;
  /// The mask that the looks being drawn are covered with, and how the screen lies on its texture.
  const LookTexture* mask = nullptr;
  Matrix toMask;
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
    w.gl.inside([&] { w.dropTargets(); });
    w.size = stage.screenSize();
    w.quality = quality;
  }
  if (w.size.width <= 0 || w.size.height <= 0) return;

  const NodePtr previous = std::exchange(w.shown, w.camera.take(stage, w.shown));
  if (previous != w.shown) {
    ++w.frame;
    const Node& root = *w.shown;
    w.looksInOrder.clear();
    w.nextLookAt = 0;
    w.prepare(root);
    w.figures.looksPainted = static_cast<int>(w.textures.waiting());
    w.figures.uploadBytes = w.textures.paintNew(quality, w.threads, w.frame, helpersMs, w.gl);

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
    w.batchTexture = 0;
    w.draw(root, 1);
    w.flush();
    w.textures.trim(w.frame, w.gl);
    w.gl.inside([] { glFlush(); });
    w.readBack = false;
  }
  w.figures.glCpuMs = w.gl.ms();
  w.figures.ownCpuMs = threadCpuMs() - start - w.gl.ms() + helpersMs;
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
