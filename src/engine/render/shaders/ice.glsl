// Carved and frozen ice: clear where it faces the eye and milky towards its edges, with a cold blue rim, a hard glint,
// and a faint blue depth inside. _Clarity is how clear it is (0 frosted, 1 glassy); _Polish, from 0 to 1, makes it
// shine and glitter, as the statue does once the tear has polished it.

#include "lit.glsl"

#ifdef FRAGMENT
uniform float _Clarity;
uniform float _Polish;

float Hash(vec3 cell) { return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }

void main() {
  Surface s = BaseSurface();
  float facing = max(dot(s.normal, vToEye), 0.0);
  float grazing = 1.0 - facing;
  // Ice takes a little of the sky's blue in its depths, and gets whiter where light crosses more of it.
  s.albedo = mix(s.albedo * vec3(0.8, 0.92, 1.04), s.albedo, grazing);
  // Unpolished, its skin is frosted: milky and dull.
  float frost = (1.0 - _Polish) * (1.0 - _Clarity);
  s.albedo = mix(s.albedo, vec3(0.93, 0.96, 1.0), 0.35 * frost);
  s.gloss = mix(s.gloss * 0.6, 0.95, _Polish);
#ifdef BLENDED
  s.opacity = mix(s.opacity, 1.0, grazing * grazing * (1.0 - 0.5 * _Clarity));
#endif
  vec4 color = Shade(s);
  vec3 cold = vec3(0.56, 0.82, 1.0);
  float rim = pow(grazing, 2.5) * (0.55 + 0.6 * _Polish);
  // Glints in the facets: a few cells of the surface flash in turn, many more once polished.
  vec3 cell = floor(vObject * 26.0);
  float chance = Hash(cell);
  float star = smoothstep(0.3, 0.05, length(fract(vObject * 26.0) - 0.5));
  float flash = pow(max(sin(uTime * (2.0 + 3.0 * chance) + chance * 40.0), 0.0), 16.0);
  float glitter = step(0.93 - 0.1 * _Polish, chance) * flash * star * (0.35 + 1.2 * _Polish);
  vec3 light = cold * rim + vec3(1.0) * glitter + vec3(0.1, 0.16, 0.24) * _Polish;
#ifdef BLENDED
  color.rgb += light * color.a;
#else
  color.rgb += light;
#endif
  fragColor = vec4(min(color.rgb, vec3(1.0)), color.a);
}
#endif
