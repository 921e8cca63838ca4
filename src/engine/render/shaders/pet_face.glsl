// A pet's cheeks, mouth and eyes, seen flat from the front of its head.

#include "features.glsl"

#ifdef FRAGMENT
uniform vec4 _Eyes;   // The right eye's x and y, and its radius.
uniform vec4 _Mouth;  // Its height and half its width, and 1 for a split lip under a nose. No width means no mouth.

void PaintMouth(vec2 m) {
  float width = _Mouth.y, split = _Mouth.z * (1.0 - _Frown);
  vec2 q = vec2(abs(m.x) - split * width * 0.5, m.y);
  float reach = width * (1.0 - 0.5 * split) * (1.0 - 0.4 * _Frown);
  float bend = mix(0.35 + 0.3 * split, -0.4, _Frown) / reach;
  float gape = 0.001 + 0.036 * _Open;
  float hole = max(Oval(m - vec2(0.0, 0.004), vec2(width * 0.68, gape)), q.y - bend * q.x * q.x);
  Paint(mix(kMouthColor, kTongueColor, Inside(m.y + gape * 0.25)), Inside(hole) * step(0.05, _Open));
  float line = Curve(q, reach, bend);
  if (_Mouth.z > 0.5) line = min(line, Stroke(m, vec2(0.0, 0.012 * split), vec2(0.0, 0.035), 0.0, 0.0));
  Paint(vec3(0.36, 0.17, 0.2), Inside(line - 0.003));
}

void main() {
  vec2 q = vec2(abs(vObject.x), vObject.y), e = (q - _Eyes.xy) / _Eyes.z;
  pixel = length(fwidth(vObject.xy)) * 0.7;
  Paint(vec3(1.0, 0.55, 0.6), 0.65 * smoothstep(1.2, 0.0, length((e - vec2(0.9, -1.65)) * vec2(0.9, 1.3))));
  if (_Mouth.y > 0.0) PaintMouth(vObject.xy - vec2(0.0, _Mouth.x));
  pixel /= _Eyes.z;
  if (dot(e, e) < 3.4) PaintEye(e, sign(vObject.x), 1.06);
  fragColor = Finished();
}
#endif
