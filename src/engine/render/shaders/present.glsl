// Copies a picture to the screen. With SMOOTH_EDGES it blends along edges on the way, which stands in for
// multisampling where that costs too much.

#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uTexture;

void main() {
  vec4 color = texture(uTexture, vScreen);
#ifdef SMOOTH_EDGES
  vec4 left = textureOffset(uTexture, vScreen, ivec2(-1, 0));
  vec4 right = textureOffset(uTexture, vScreen, ivec2(1, 0));
  vec4 below = textureOffset(uTexture, vScreen, ivec2(0, -1));
  vec4 above = textureOffset(uTexture, vScreen, ivec2(0, 1));
  // A stair's corner differs from its neighbours both ways; a straight edge only one way, and stays crisp.
  float acrossX = dot(abs(left + right - 2.0 * color), vec4(1.0));
  float acrossY = dot(abs(below + above - 2.0 * color), vec4(1.0));
  float corner = min(acrossX, acrossY) / (max(acrossX, acrossY) + 0.02);
  color = mix(color, 0.25 * (left + right + below + above), 0.22 + 0.45 * corner);
#endif
  fragColor = color;
}
#endif
