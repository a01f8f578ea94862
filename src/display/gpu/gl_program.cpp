/*
 * Builds a GL program from two shader sources and owns it until destruction. The constructor
 * compiles both, binds the attributes, links, and turns a failure into an exception carrying the
 * driver's log. A GL context must be current throughout.
 */
#include "display/gpu/gl_program.h"

#include <stdexcept>
#include <vector>

namespace dollvane::display {
namespace {

std::string logOf(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The extra zero byte ends the string even when the log is empty.
  std::vector<char> log(static_cast<std::size_t>(length) + 1);
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log.data();
}

constexpr const char* kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const char* sources[] = {kPrecision, source};
  const bool fragment = kind == GL_FRAGMENT_SHADER;
  // A vertex shader skips the first string. Fragment shaders need it because GLSL ES gives them no
  // default precision for floats.
  glShaderSource(shader, fragment ? 2 : 1, fragment ? sources : sources + 1, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  const std::string log = logOf(shader, false);
  glDeleteShader(shader);
  throw std::runtime_error("a shader does not compile: " + log);
}

}  // namespace

GlProgram::GlProgram(const char* vertex, const char* fragment, std::initializer_list<const char*> attributes)
    : program_(glCreateProgram()) {
  const GLuint shaders[] = {compile(GL_VERTEX_SHADER, vertex), compile(GL_FRAGMENT_SHADER, fragment)};
  for (const GLuint shader : shaders) glAttachShader(program_, shader);
  GLuint location = 0;
  // Locations take effect only at linking, so they are bound before it.
  for (const char* name : attributes) glBindAttribLocation(program_, location++, name);
  glLinkProgram(program_);
  // Attached shaders are only marked here and go with the program.
  for (const GLuint shader : shaders) glDeleteShader(shader);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  const std::string log = logOf(program_, true);
  // The destructor does not run when a constructor throws, so the program is deleted here.
  glDeleteProgram(program_);
  throw std::runtime_error("shaders do not link: " + log);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace dollvane::display
