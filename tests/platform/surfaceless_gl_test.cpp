/*
 * Checks that a headless OpenGL ES context can be made and made current again, and that a
 * renderer's name alone decides whether drawing counts as done on the CPU. The first test skips
 * itself where no context can be had; the second needs only strings.
 */
#include "platform/headless/surfaceless_gl.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string_view>

namespace dollvane::platform {
namespace {

TEST(SurfacelessGl, GivesAnOpenGlEs2ContextThatKnowsItsRenderer) {
  std::string whyNot;
  const auto context = surfacelessGl(whyNot);
  if (!context) GTEST_SKIP() << "no OpenGL ES here: " << whyNot;
  EXPECT_FALSE(context->renderer().empty());
  const std::string_view version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  EXPECT_TRUE(version.starts_with("OpenGL ES ")) << version;
  // "OpenGL ES " is ten characters long, so index 10 is the major version: "OpenGL ES 3.2" gives
  // "3".
  EXPECT_GE(version.substr(10, 1), "2") << version;

  // A second one can live beside it, and the first is current again when asked.
  const auto other = surfacelessGl(whyNot);
  ASSERT_TRUE(other) << whyNot;
  // glGetString answers for whichever context is current, so this has to come before the
  // comparison.
  context->makeCurrent();
  EXPECT_EQ(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), context->renderer());
}

TEST(GlContext, OnlyAGraphicsProcessorCountsAsHardware) {
  const struct {
    std::string_view renderer;
    bool onTheCpu;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 SWRAST", true},
      {"Google SwiftShader", true},
      {"", true},
      {"Mali-G78", false},
      {"Adreno (TM) 650", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
  };
  for (const auto& [renderer, onTheCpu] : cases) EXPECT_EQ(GlContext::drawsOnTheCpu(renderer), onTheCpu) << renderer;
}

}  // namespace
}  // namespace dollvane::platform
