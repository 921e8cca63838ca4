// Plants and flags that stir in the wind. A vertex's u says how far it sways.

#define DISPLACED
#include "toy.glsl"

#ifdef VERTEX
vec3 Displace(vec3 world) {
  float phase = uTime * 1.5 + world.x * 0.6 + world.z * 0.4;
  return world + aUv.x * vec3(0.09 * sin(phase), 0.0, 0.05 * cos(phase * 0.8));
}
#endif
