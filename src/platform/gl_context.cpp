/*
 * Tells by the driver's name for the renderer whether the CPU does the drawing.
 */
#include "platform/gl_context.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cctype>

namespace dollvane::platform {

bool GlContext::drawsOnTheCpu(std::string_view renderer) {
  std::string name(renderer);
  // `tolower` is undefined for negative values, hence the unsigned parameter.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::string_view kOnTheCpu[] = {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "lavapipe"};
  // An empty name, as `readRenderer` leaves when the driver gives none, counts as the CPU.
  return name.empty() ||
         std::ranges::any_of(kOnTheCpu, [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

void GlContext::readRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  renderer_ = name ? name : "";
}

}  // namespace dollvane::platform
