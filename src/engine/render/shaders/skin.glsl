// A mesh's vertices, and where its node or its skeleton puts them.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aBinding;  // Two joints, the second one's weight out of 255, and the slot.

#ifdef SKINNED
const int kMaxJoints = 24;
uniform mat4x3 uJoints[kMaxJoints];

mat4x3 ObjectToWorld() {
  float second = aBinding.z / 255.0;
  return uJoints[int(aBinding.x)] * (1.0 - second) + uJoints[int(aBinding.y)] * second;
}
#else
uniform mat4 uObjectToWorld;

mat4x3 ObjectToWorld() { return mat4x3(uObjectToWorld); }
#endif

// The cofactors keep normals upright under a squash.
vec3 WorldNormal(mat4x3 m) {
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return normalize(cofactors * aNormal) * sign(dot(m[0], cofactors[0]));
}
#endif
