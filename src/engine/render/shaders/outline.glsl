// The back of a mesh, swollen by _OutlineWidth, which shows as a bright line around it.

#include "frame.glsl"
#include "skin.glsl"

#ifdef VERTEX
uniform float _OutlineWidth;

void main() {
  mat4x3 objectToWorld = ObjectToWorld();
  gl_Position = ToClip(objectToWorld * vec4(aPosition, 1.0) + WorldNormal(objectToWorld) * _OutlineWidth);
}
#else
void main() { fragColor = vec4(1.0, 0.97, 0.62, 1.0); }
#endif
