#pragma once

#include <memory>
#include <string>

#include "platform/gl_context.h"

namespace dollvane::platform {

/// A context that draws into nothing but its own framebuffers, with no window and no display server: EGL on its
/// surfaceless platform. Null if there is none here, and then `whyNot` says what was missing.
std::unique_ptr<GlContext> surfacelessGl(std::string& whyNot);

}  // namespace dollvane::platform
