#pragma once

#include <string>
#include <string_view>

namespace dollvane::platform {

/// An OpenGL ES 2 (or later) context. It is current on the thread that made it, which is the only one that may draw
/// with it.
class GlContext {
 public:
  virtual ~GlContext() = default;

  /// What the driver calls the renderer.
  const std::string& renderer() const { return renderer_; }
  /// Whether a graphics processor draws, rather than the CPU; only then is composing frames with it worth it.
  bool hardware() const { return !drawsOnTheCpu(renderer_); }
  /// Makes it current on the calling thread again.
  virtual void makeCurrent() = 0;

  /// Whether a renderer of this name is one that rasterises on the CPU.
  static bool drawsOnTheCpu(std::string_view renderer);

 protected:
  /// Reads the name of the renderer of the context that is current.
  void readRenderer();

 private:
  std::string renderer_;
};

}  // namespace dollvane::platform
