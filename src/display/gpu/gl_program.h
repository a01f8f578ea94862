#pragma once

#include <GLES2/gl2.h>

#include <initializer_list>
#include <string>

namespace dollvane::display {

/// A linked pair of shaders, with its attributes bound to the locations 0, 1, ... in the order given. The fragment
/// shader is given the highest precision of floats that the device has.
class GlProgram {
 public:
  /// Throws std::runtime_error with the compiler's log if either does not compile or they do not link.
  GlProgram(const char* vertex, const char* fragment, std::initializer_list<const char*> attributes);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;

  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_;
};

}  // namespace dollvane::display
