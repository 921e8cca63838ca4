// An island in the colours of its world: dappled ground where u is 1, and where it is 0 a cliff that pales as v rises.

#define MATTE
#include "lit.glsl"

#ifdef FRAGMENT
uniform vec4 _Color;
uniform vec4 _DarkCol;
uniform vec4 _GradColor;
uniform vec4 _BuildingColor;

void main() {
  Surface s = BaseSurface();
  vec2 p = vWorld.xz * vec2(0.9, 1.15);
  vec2 wave = abs(fract(vec2(p.x + 0.4 * p.y, p.y - 0.3 * p.x) * 0.2) - 0.5) * 2.0;
  wave = smoothstep(0.0, 1.0, wave);
  vec3 ground = mix(_DarkCol.rgb, _Color.rgb, smoothstep(0.42, 0.45, wave.x + wave.y));
  s.albedo *= mix(mix(_GradColor.rgb, _BuildingColor.rgb, vUv.y), ground, vUv.x);
  fragColor = Shade(s);
}
#endif
