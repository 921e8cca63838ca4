// The water round an island, in the colours of its world. A vertex's u is its distance from the shore, and its v a
// gentle variation along the shore that keeps the surf from running in step.

#include "lit.glsl"

#ifdef FRAGMENT
uniform vec4 _Color1;  // Shallow,
uniform vec4 _Color2;  // near,
uniform vec4 _Color3;  // and deep water.
uniform vec4 _EdgeColor;
uniform vec4 _EdgeDarkColor;
uniform vec4 _FogColor;

// Like a sine of period 1, and cheaper.
float Wave(float x) { return smoothstep(0.0, 1.0, abs(fract(x) - 0.5) * 2.0) * 2.0 - 1.0; }

void main() {
  float shore = vUv.x + 0.022 * Wave(uTime * 0.2 + vUv.y);
  vec3 color = mix(_Color1.rgb, _Color2.rgb, smoothstep(0.2, 0.62, shore));
  color = mix(color, _Color3.rgb, smoothstep(0.6, 2.4, shore));

  // Rows of little crests, each row drifting its own way, swelling and sinking.
  vec2 grid = vWorld.xz * vec2(0.24, 0.55);
  float row = floor(grid.y);
  grid.x += fract(row * 0.37) + uTime * (fract(row * 0.5) - 0.25) * 0.16;
  vec2 cell = fract(grid) - 0.5;
  float reach = 0.13 + 0.1 * Wave(uTime * 0.13 + floor(grid.x) * 0.41 + row * 0.29);
  float crest = length(vec2(max(abs(cell.x) - reach, 0.0) * 3.0, cell.y - 0.06 * Wave(cell.x * 5.0)));
  color = mix(color, _EdgeDarkColor.rgb, smoothstep(0.075, 0.045, crest) * smoothstep(0.4, 0.6, shore) * reach * 4.0);

  float ripple = fract(uTime * 0.14);
  float surf = smoothstep(0.024, 0.016, abs(shore - 0.08 - 0.3 * ripple)) * (1.0 - ripple);
  color = mix(color, _EdgeColor.rgb, max(smoothstep(0.085, 0.075, shore), surf));
  fragColor = vec4(mix(color, _FogColor.rgb, 0.8 * smoothstep(2.0, 8.0, vUv.x)), 1.0);
}
#endif
