// What every shader knows about the frame. A shader file is compiled twice, with VERTEX and with FRAGMENT defined.

uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform float uTime;

#ifdef VERTEX
#define VARYING out

uniform float _Curv;

// The world falls away only beyond this distance, so whatever is near enough to touch is drawn where its collider is.
const float kBendStart = 34.0;

vec4 ToClip(vec3 world) {
#if defined(_BENDMODE_SPHERICAL)
  float beyond = max(length(world.xz - uEye.xz) - kBendStart, 0.0);
  world.y -= 0.001 * _Curv * beyond * beyond;
#elif defined(_BENDMODE_CYLINDRICAL)
  float beyond = max(abs(world.z - uEye.z) - kBendStart, 0.0);
  world.y -= 0.001 * _Curv * beyond * beyond;
#endif
  return uWorldToClip * vec4(world, 1.0);
}

#else
#define VARYING in

out vec4 fragColor;  // Premultiplied.

#endif
