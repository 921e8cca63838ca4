// What the sun sees.

#include "frame.glsl"
#include "skin.glsl"

#ifdef VERTEX
void main() { gl_Position = uWorldToClip * vec4(ObjectToWorld() * vec4(aPosition, 1.0), 1.0); }
#else
void main() {}
#endif
