// Copies a picture to the screen. With SMOOTH_EDGES it blends along edges on the way, which stands in for
// multisampling where that costs too much.

#include "screen.glsl"

#ifdef FRAGMENT
uniform sampler2D uTexture;

#ifdef SMOOTH_EDGES
uniform vec2 uViewSize;

// Pastels differ more in hue than in brightness, so green, which separates them best, counts most.
float Tone(ivec2 pixel) {
  return dot(texelFetch(uTexture, clamp(pixel, ivec2(0), ivec2(uViewSize) - 1), 0).rgb, vec3(0.3, 0.5, 0.2));
}

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  float rising = Tone(pixel + ivec2(1, 1)) - Tone(pixel - ivec2(1, 1));
  float falling = Tone(pixel + ivec2(1, -1)) - Tone(pixel - ivec2(1, -1));
  vec2 along = vec2(falling - rising, falling + rising);
  // The flatter an edge, the longer its stairs, and the further along it we reach. Faint ones are left alone.
  vec2 size = abs(along);
  along *= 1.0 / max(min(size.x, size.y) * 2.2, max(size.x, size.y) * 0.75 + 0.03);
  vec2 reach = along / uViewSize;
  fragColor = 0.36 * texelFetch(uTexture, pixel, 0) +
              0.32 * (texture(uTexture, vScreen + reach) + texture(uTexture, vScreen - reach));
}
#else
void main() { fragColor = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0); }
#endif
#endif
