// A doll's skin, with two layers of make-up over it. Each is laid on by its alpha, and only where the UVs are within
// 0..1, which is the front of the head.

#define OWN_MAIN_TEX
#include "lit.glsl"

#ifdef FRAGMENT
uniform sampler2D _PlanarMapTex;
uniform float _PlanarMapIntensity;

vec3 LayOn(vec3 skin, vec4 layer) {
  float onFace = step(max(abs(vUv.x - 0.5), abs(vUv.y - 0.5)), 0.495);
  return skin * (1.0 - layer.a * onFace) + layer.rgb * onFace;
}

void main() {
  Surface s = BaseSurface();
#ifdef HAS_MainTex
  s.albedo = LayOn(s.albedo, texture(_MainTex, vUv));
#endif
#ifdef HAS_PlanarMapTex
  s.albedo = LayOn(s.albedo, texture(_PlanarMapTex, vUv) * _PlanarMapIntensity);
#endif
  fragColor = Shade(s);
}
#endif
