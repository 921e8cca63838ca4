// Carved and frozen ice: clear where it faces the eye and milky towards its edges, with a cold blue rim, a hard glint,
// and a faint blue depth inside. _Clarity is how clear it is (0 frosted, 1 glassy); _Polish, from 0 to 1, makes it
// shine and glitter, as the statue does once the tear has polished it.

// Clear ice lets the light through, so a shadow on it would only grey it: it takes none, and saves the lookups.
#ifdef BLENDED
#undef SHADOW_TAPS
#endif

#include "lit.glsl"

#ifdef FRAGMENT
uniform float _Clarity;
uniform float _Polish;

// A hash of a cell of space without a sine, which costs a software rasteriser a long polynomial per pixel.
float Hash(vec3 cell) {
  vec3 p = fract(cell * 0.1031);
  p += dot(p, p.zyx + 31.32);
  return fract((p.x + p.y) * p.z);
}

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
  float rim = grazing * grazing * sqrt(grazing) * (0.55 + 0.6 * _Polish);
  // Glints in the facets: a few cells of the surface flash in turn, many more once polished.
  vec3 cell = floor(vObject * 26.0);
  float chance = Hash(cell);
  float star = smoothstep(0.3, 0.05, length(fract(vObject * 26.0) - 0.5));
  // The sixteenth power of the wave, by squaring, which is far cheaper than pow().
  float flash = max(sin(uTime * (2.0 + 3.0 * chance) + chance * 40.0), 0.0);
  flash *= flash;
  flash *= flash;
  flash *= flash;
  flash *= flash;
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
