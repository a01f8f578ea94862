#pragma once

namespace dollvane::display::shaders {

// Positions are in the screen's pixels, with row 0 at the top; the framebuffers keep row 0 first too, so that the
// frame reads back in the order of an Image. Textures hold Cairo's bytes as they lie in memory, so that their first
// channel is blue: tints are given in that order, and the frame reads back without a swap.

/// Draws a look: four bilinear taps a quarter of a pixel around the centre make a small tent over the texels, tints
/// move the colours, and opacity and the coverage of a mask, the alpha of a second texture, scale all four
/// premultiplied channels. A batch draws from up to four pages, `page0` to `page3`, on the texture units 0, 2, 3 and 4;
/// each look says which of them it lies on. (A renderer on the CPU samples every page that a batch draws from, so more
/// would slow it more than the draws that they save.)
inline constexpr const char* kLookVertex = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 steps;
attribute vec4 tint;
attribute float alpha;
attribute vec2 cover;
attribute float page;
uniform vec2 screen;
varying vec2 vTexel;
varying vec2 vCover;
varying vec4 vSteps;
varying vec4 vTint;
varying float vAlpha;
varying float vPage;
void main() {
  vPage = page;
  vTexel = texel;
  vSteps = steps;
  vTint = tint;
  vAlpha = alpha;
  vCover = cover;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr const char* kLookFragment = R"(
uniform sampler2D page0;
uniform sampler2D page1;
uniform sampler2D page2;
uniform sampler2D page3;
uniform sampler2D coverage;
varying vec2 vTexel;
varying vec2 vCover;
varying vec4 vSteps;
varying vec4 vTint;
varying float vAlpha;
varying float vPage;
vec4 tent(sampler2D page) {
  return 0.25 * (texture2D(page, vTexel + vSteps.xy + vSteps.zw) + texture2D(page, vTexel + vSteps.xy - vSteps.zw)
      + texture2D(page, vTexel - vSteps.xy + vSteps.zw) + texture2D(page, vTexel - vSteps.xy - vSteps.zw));
}
void main() {
  vec4 colour;
  if (vPage < 0.5) colour = tent(page0);
  else if (vPage < 1.5) colour = tent(page1);
  else if (vPage < 2.5) colour = tent(page2);
  else colour = tent(page3);
  colour.rgb = colour.rgb * vTint.x + vTint.yzw * colour.a;
  gl_FragColor = colour * (vAlpha * texture2D(coverage, vCover).a);
})";

/// Lays a layer down where it is, through a coverage: the alpha of a texture placed by the vertices.
inline constexpr const char* kLayerVertex = R"(
attribute vec2 position;
attribute vec2 cover;
uniform vec2 screen;
varying vec2 vCover;
void main() {
  vCover = cover;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr const char* kLayerFragment = R"(
uniform sampler2D layer;
uniform sampler2D coverage;
uniform vec2 screen;
uniform float alpha;
varying vec2 vCover;
void main() {
  gl_FragColor = texture2D(layer, gl_FragCoord.xy / screen) * (alpha * texture2D(coverage, vCover).a);
})";

/// Copies the frame to a window, whose rows go up and whose first channel is red.
inline constexpr const char* kPresentFragment = R"(
uniform sampler2D layer;
varying vec2 vCover;
void main() {
  gl_FragColor = vec4(texture2D(layer, vCover).bgr, 1.0);
})";

}  // namespace dollvane::display::shaders
