/*
 * Opens EGL's surfaceless display, checks step by step that it can draw with OpenGL ES 2 without a
 * surface, and wraps the resulting context in a `GlContext`. A failed step fills `whyNot` and
 * returns null. The order matters: the display's own extensions can be asked for only once it is
 * initialised. The returned object owns the context but not the display.
 */
#include "platform/headless/surfaceless_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace dollvane::platform {
namespace {

// Matches whole names in a space-separated list: `EGL_KHR_surfaceless` is not found in
// `EGL_KHR_surfaceless_context`, since an underscore follows it. A null list has no extensions.
bool hasExtension(const char* extensions, const char* name) {
  if (!extensions) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
    const bool starts = at == extensions || at[-1] == ' ';
    if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

class SurfacelessGl final : public GlContext {
 public:
  SurfacelessGl(EGLDisplay display, EGLContext context) : display_(display), context_(context) {
    makeCurrent();
    readRenderer();
  }
  // The display stays initialised: EGL gives every caller the same one, and other contexts may still use it.
  ~SurfacelessGl() override {
    // A context that is still current would only be marked for destruction, so it is released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  void makeCurrent() override { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

 private:
  EGLDisplay display_;
  EGLContext context_;
};

}  // namespace

std::unique_ptr<GlContext> surfacelessGl(std::string& whyNot) {
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!hasExtension(client, "EGL_MESA_platform_surfaceless")) {
    whyNot = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
    return nullptr;
  }
  const auto getDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display = getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : nullptr;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    whyNot = "EGL cannot open its surfaceless display";
    return nullptr;
  }
  const auto fail = [&](const char* why) {
    whyNot = why;
    return nullptr;
  };
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  if (!hasExtension(extensions, "EGL_KHR_surfaceless_context")) return fail("EGL cannot draw without a surface");
  // `eglCreateContext` makes a context for the API bound on this thread, so the binding comes
  // before it.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL has no OpenGL ES");

  // Surface type 0 asks for no kind of surface; left out, EGL would want configurations that
  // support windows.
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  const bool configless = hasExtension(extensions, "EGL_KHR_no_config_context");
  if (!configless && (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0)) {
    return fail("EGL has no configuration for OpenGL ES 2");
  }
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, configless ? EGL_NO_CONFIG_KHR : config, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) return fail("EGL cannot make an OpenGL ES 2 context");
  // Tried here, where failure can still be reported, because the constructor's `makeCurrent` drops
  // the result.
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    eglDestroyContext(display, context);
    return fail("EGL cannot make its context current");
  }
  return std::make_unique<SurfacelessGl>(display, context);
}

}  // namespace dollvane::platform
