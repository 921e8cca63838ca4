// A doll's cheeks, brows, mouth, tears and eyes, measured on the head from its middle.

#include "features.glsl"

#ifdef FRAGMENT
uniform vec4 _Brow;
uniform vec4 _Cheek;
uniform float _BrowWeight;
uniform float _Freckles;
uniform float _Flush;
uniform float _Weep;

const vec2 kEye = vec2(0.128, -0.025);
const float kEyeRadius = 0.07;

void PaintCheek(vec2 q) {
  Paint(_Cheek.rgb, (0.55 + 0.25 * _Flush) * smoothstep(0.08 + 0.015 * _Flush, 0.0, length((q - vec2(0.19, -0.125)) * vec2(0.9, 1.3))));
  float freckle = min(min(length(q - vec2(0.15, -0.122)), length(q - vec2(0.178, -0.137))), length(q - vec2(0.19, -0.112)));
  Paint(_Cheek.rgb * vec3(0.72, 0.75, 0.55), 0.8 * _Freckles * Inside(freckle - 0.0048));
}

void PaintBrow(vec2 q) {
  float x = (q.x - 0.13 + 0.008 * _Sad) / 0.04;
  float middle = 0.1 + 0.016 * _Wide - 0.012 * _Blink - 0.01 * (1.0 - 1.3 * _Sad) * x * x - (0.002 + 0.016 * _Sad) * x;
  float thickness = 0.0065 * _BrowWeight * sqrt(max(0.0, 1.0 - x * x));
  Paint(_Brow.rgb, Inside(max(abs(q.y - middle) - thickness, (abs(x) - 1.0) * 0.04)));
}

void PaintMouth(vec2 m) {
  float width = mix(0.038 + 0.014 * min(_Open * 2.0, 1.0), 0.017 + 0.02 * _Open, _Round);
  float bend = mix(10.5 - 7.3 * min(_Open * 2.0, 1.0), -8.0, _Frown) * (1.0 - _Round);
  m.y += 0.002 + (0.008 + 0.03 * _Open) * _Frown - 0.014 * _Open + 0.03 * _Round * _Open;
  // A smile opens downward, a wail upward, and a round mouth both ways.
  float gape = 0.066 * _Open, upward = mix(0.02 + 0.62 * _Frown, 0.5, _Round);
  float across = m.x / width, y = m.y - bend * m.x * m.x;
  float depth = max(gape * (y > 0.0 ? upward : 1.0 - upward) * (1.0 + 0.25 * _Round), 0.0005);
  float lips = Curve(m, width, bend) - 0.0045;
  float hole = abs(across) < 1.2 ? (length(vec2(across, y / depth)) - 1.0) * min(depth, width) - 0.001 : 1.0;
  float tongue = length((m + vec2(0.0, gape * (1.0 - upward) + 0.008)) * vec2(0.9, 1.0)) - 0.55 * gape;
  vec3 color = mix(kMouthColor, kTongueColor, Inside(max(tongue, hole + 0.002)));
  Paint(color, Inside(_Round > 0.5 && _Open > 0.1 ? hole : min(lips, hole)));
}

void PaintTears(vec2 q) {
  float fallen = -0.055 - q.y;
  float across = q.x - 0.15 - 0.14 * fallen - 0.003 * sin(fallen * 70.0 - uTime * 9.0);
  float stream = Stroke(vec2(across, fallen), vec2(0.0), vec2(0.0, 0.13 * _Weep + 0.001), 0.013, 0.02);
  vec3 water = mix(vec3(0.55, 0.84, 1.0), vec3(0.93, 0.99, 1.0), Inside(abs(across + 0.005) - 0.003));
  Paint(water, 0.85 * min(_Weep * 3.0, 1.0) * Inside(stream));
}

void main() {
  vec2 p = vec2(atan(vObject.x, vObject.z) * 0.27, vObject.y), q = vec2(abs(p.x), p.y);
  pixel = length(fwidth(vObject)) * 0.7;
  PaintCheek(q);
  if (q.y > 0.05) PaintBrow(q);
  if (q.y < -0.09 && q.x < 0.08) PaintMouth(p + vec2(0.0, 0.148));
  if (_Weep > 0.0) PaintTears(q);
  pixel /= kEyeRadius;
  vec2 e = (q - kEye) / kEyeRadius;
  if (dot(e, e) < 3.4) PaintEye(e, sign(p.x), 0.94);
  fragColor = Finished();
}
#endif
