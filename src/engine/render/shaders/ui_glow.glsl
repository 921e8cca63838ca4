// A picture of the interface that brightens towards white as _Lerp goes from 0 to 1.

#include "flat.glsl"

#ifdef FRAGMENT
uniform float _Lerp;

void main() {
  vec4 color = Painted();
  fragColor = vec4(mix(color.rgb, vec3(color.a), 0.7 * _Lerp), color.a);
}
#endif
