// A flat shape with a paper-like grain. The channel chooses how coarse the grain is, and the two offsets give, along
// each axis, where it fades in (x to y) and out (z to w).

#include "flat.glsl"

#ifdef FRAGMENT
uniform float _NoiseIntensity, _Hardness, _ClipValue;
uniform vec4 _NoiseCol, _NoiseTex_ST, _NoiseHorizontalOffset, _NoiseVerticalOffset;

#if defined(_NOISECHANNEL_B)
const float kCells = 16.0;
#elif defined(_NOISECHANNEL_G)
const float kCells = 48.0;
#else
const float kCells = 160.0;
#endif

float Speck(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

float Grain(vec2 at) {
  vec2 cell = floor(at), within = smoothstep(0.0, 1.0, fract(at));
  return mix(mix(Speck(cell), Speck(cell + vec2(1, 0)), within.x),
             mix(Speck(cell + vec2(0, 1)), Speck(cell + vec2(1, 1)), within.x), within.y);
}

float Reach(vec4 offsets, float at) {
  return smoothstep(offsets.x, offsets.y, at) * (1.0 - smoothstep(offsets.z, offsets.w, at)) * 4.0;
}

void main() {
#ifdef _SCREENSPACE
  vec2 at = gl_FragCoord.xy / 512.0;
#else
  vec2 at = vUv;
#endif
  float grain = clamp((Grain((at * _NoiseTex_ST.xy + _NoiseTex_ST.zw) * kCells) - 0.5) * _Hardness + 0.5, 0.0, 1.0);
#ifdef _CLIP
  if (grain < _ClipValue) discard;
#endif
  float reach = min(Reach(_NoiseHorizontalOffset, vUv.x) * Reach(_NoiseVerticalOffset, vUv.y), 1.0);
  vec4 painted = Painted();
  fragColor = vec4(mix(painted.rgb, _NoiseCol.rgb * painted.a, grain * reach * _NoiseIntensity * _NoiseCol.a), painted.a);
}
#endif
