// Clothes and hair, dyed by their material. A vertex's u says which dye it takes, and its v how glossy it is, so one
// mesh in one draw call can be any colours: 0 keeps its own paint, 1 to 3 take _Main, _Trim and _Accent, and 4 takes
// _Main with the print that _Print picks.

#include "lit.glsl"

#ifdef FRAGMENT
uniform vec4 _Main;
uniform vec4 _Trim;
uniform vec4 _Accent;
uniform float _Print;  // None, dots, stripes, checks, sparkles or scales.

// The distance to the print's marks, in repeats of the pattern, wrapped around the body.
float Print() {
  vec2 p = vec2(atan(vObject.x, vObject.z) * 14.0 / 6.28319, vObject.y * 12.0);
  vec2 cell = abs(fract(p + vec2(0.5 * floor(p.y), 0.0)) - 0.5);
  if (_Print < 1.5) return length(cell) - 0.19;
  if (_Print < 2.5) return cell.y - 0.2;
  if (_Print < 3.5) return min(cell.y, abs(fract(p.x) - 0.5)) - 0.07;
  if (_Print < 4.5) return (sqrt(cell.x) + sqrt(cell.y) - 0.62) * 0.6;
  return abs(length(vec2(cell.x, (1.0 - fract(p.y)) * 0.55)) - 0.5) - 0.035;
}

void main() {
  Surface s = BaseSurface();
  float dye = vUv.x;
  s.gloss = vUv.y;
  s.albedo *= dye < 0.5 ? vec3(1.0) : dye < 1.5 || dye > 3.5 ? _Main.rgb : dye < 2.5 ? _Trim.rgb : _Accent.rgb;
  float pixel = length(fwidth(vObject)) * 8.0;
  if (dye > 3.5 && _Print > 0.5) s.albedo = mix(s.albedo, _Trim.rgb, clamp(0.5 - Print() / pixel, 0.0, 1.0));
  fragColor = Shade(s);
}
#endif
