// A gradient from _ColorBot at the height _Horizon to _ColorTop, with a sun of _SunColor. _Sun holds its place on the
// screen and its radius in screen heights.

#include "screen.glsl"

#ifdef FRAGMENT
uniform vec4 _ColorBot;
uniform vec4 _ColorTop;
uniform float _Horizon;
uniform vec4 _Sun;
uniform vec4 _SunColor;
uniform vec2 uViewSize;

void main() {
  vec3 color = mix(_ColorBot.rgb, _ColorTop.rgb, smoothstep(_Horizon, 1.0, vScreen.y));
  float away = length((vScreen - _Sun.xy) * vec2(uViewSize.x / uViewSize.y, 1.0)) / max(_Sun.z, 0.0001);
  float breath = 0.06 * sin(uTime * 1.3);
  float halo = 0.3 * smoothstep(1.42, 1.38, away - breath) + 0.18 * smoothstep(1.92, 1.88, away - 2.0 * breath);
  color = mix(color, mix(_SunColor.rgb, vec3(1.0), 0.6), halo * _SunColor.a);
  fragColor = vec4(mix(color, _SunColor.rgb, smoothstep(1.02, 0.98, away) * _SunColor.a), 1.0);
}
#endif
