// What the faces of dolls and pets share. A face is flat shapes, measured by distance so that they are crisp at any
// size, painted one over another on a clear film that lies on the head. Clips drive the numbers below; with all of them
// at 0 the face is awake and content.

#include "lit.glsl"

#ifdef FRAGMENT
uniform vec4 _Iris;
uniform float _Lashes;
uniform float _Blink;    // 1 is shut.
uniform float _Wink;     // The same for the left eye alone.
uniform float _Joy;      // Shut eyes arch up instead of down.
uniform float _Squeeze;  // Shut eyes are screwed tight.
uniform float _Sad;
uniform float _Wide;
uniform float _LookX;
uniform float _LookY;
uniform float _Open;     // The mouth.
uniform float _Frown;
uniform float _Round;

const vec3 kLashColor = vec3(0.24, 0.11, 0.15);
const vec3 kMouthColor = vec3(0.58, 0.15, 0.24);
const vec3 kTongueColor = vec3(1.0, 0.52, 0.58);

vec4 film = vec4(0.0);  // Premultiplied.
float pixel;            // Its width, in the units being painted in.

float Inside(float distance) { return clamp(0.5 - distance / pixel, 0.0, 1.0); }
void Paint(vec3 color, float cover) { film = mix(film, vec4(color, 1.0), cover); }
float Oval(vec2 p, vec2 radii) { return (length(p / radii) - 1.0) * min(radii.x, radii.y); }

float Stroke(vec2 p, vec2 from, vec2 to, float fromRadius, float toRadius) {
  vec2 along = to - from;
  float share = clamp(dot(p - from, along) / dot(along, along), 0.0, 1.0);
  return length(p - from - along * share) - mix(fromRadius, toRadius, share);
}

// The distance to y = bend x², between x = ±reach.
float Curve(vec2 p, float reach, float bend) {
  float x = clamp(p.x, -reach, reach);
  vec2 away = vec2(p.x - x, p.y - bend * x * x);
  float slope = 2.0 * bend * x;
  return abs(p.x) < reach ? abs(away.y) * inversesqrt(1.0 + slope * slope) : length(away);
}

void PaintShutEye(vec2 e, float joy) {
  float bend = mix(0.5, -0.72, joy), height = mix(-0.42, 0.3, joy);
  vec2 corner = vec2(0.82, height + bend * 0.67);
  float line = Curve(e - vec2(0.0, height), 0.82, bend) - 0.125 + 0.04 * e.x * e.x;
  if (_Lashes > 0.0) line = min(line, Stroke(e, corner, corner + vec2(0.32, 0.1), 0.1, 0.04));
  if (_Squeeze > 0.5) line = Stroke(vec2(e.x, abs(e.y + 0.05)), vec2(-0.7, 0.0), vec2(0.8, 0.48), 0.14, 0.1);
  Paint(kLashColor, Inside(line));
}

// `e` is in eye radii, with x away from the nose; `side` is the sign of x on the head.
void PaintEye(vec2 e, float side, float irisSize) {
  // Eyes snap shut, for a blink as for a laugh or a wail: half-closed on the way there, with a smile beneath them,
  // they would look sly. On the way the lid only droops a little, which reads as soft.
  float joy = max(_Joy, side < 0.0 ? _Wink : 0.0), snap = max(joy, _Squeeze), shut = max(_Blink - snap, 0.0);
  if (shut >= 0.5 || snap > 0.5) {
    PaintShutEye(e, step(0.5, joy));
    return;
  }
  shut *= 0.4;
  e /= 1.0 + 0.1 * _Wide;
  float lid = mix(1.4, -0.45, shut) - 0.3 * (1.0 - 1.5 * shut) * e.x * e.x - _Sad * (0.4 + 0.17 * e.x);
  float white = max(max(Oval(e, vec2(1.02, 1.1)), e.y - lid), 0.1 * e.x * e.x - e.y - 0.98 + 0.4 * shut * shut);

  float lash = max(max(Oval(e - vec2(0.035, 0.16), vec2(1.08, 1.13)), e.y - lid - 0.2), -e.y - 0.6);
  if (_Lashes > 0.0) {
    vec2 lowered = e + vec2(0.0, shut + 0.3 * _Sad);
    lash = min(lash, Stroke(lowered, vec2(0.92, 0.5), vec2(1.3, 0.7), 0.14, 0.05));
    if (_Lashes > 1.5) lash = min(lash, Stroke(lowered, vec2(0.72, 0.87), vec2(1.04, 1.16), 0.13, 0.05));
  }
  Paint(kLashColor, Inside(lash));

  vec2 i = e - vec2(-0.1 + 0.24 * _LookX * side, 0.06 + 0.2 * _LookY);
  float radius = length(i / vec2(1.0, 1.12)) / irisSize;
  vec3 deep = _Iris.rgb * vec3(0.42, 0.3, 0.45) + 0.04;
  vec3 iris = mix(_Iris.rgb, deep, smoothstep(-0.8, 0.55, i.y));
  iris += vec3(0.25, 0.25, 0.18) * smoothstep(0.6, 0.0, length((i + vec2(0.0, 0.68)) * vec2(0.8, 1.6)));
  iris = mix(iris, deep * 0.7, smoothstep(0.82, 1.0, radius));
  iris = mix(iris, vec3(0.15, 0.08, 0.18), Inside((radius - 0.58) * irisSize));
  vec3 eye = mix(vec3(1.0), vec3(0.86, 0.82, 0.93), smoothstep(0.1, 1.1, e.y));
  eye = mix(eye, iris, Inside((radius - 1.0) * irisSize));

  // Both eyes catch the light on the same side.
  vec2 h = vec2(-i.x * side, i.y + 0.5 * shut + 0.12 * _Sad);
  float glints = min(length(h - vec2(-0.3, 0.42)) - 0.29, length(h - vec2(0.4, -0.32)) - 0.13 - 0.05 * _Sad);
  eye = mix(eye, vec3(1.0), Inside(glints));
  eye = mix(eye, vec3(0.75, 0.93, 1.0), 0.7 * _Sad * Inside(e.y + 0.66 - 0.12 * e.x * e.x));
  Paint(eye, Inside(white));
}

vec4 Finished() { return vec4(film.rgb * uLightColor, film.a); }
#endif
