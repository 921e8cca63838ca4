// One triangle that covers the screen, as far away as can be drawn.

#include "frame.glsl"

VARYING vec2 vScreen;  // 0 to 1 from the bottom left.

#ifdef VERTEX
void main() {
  vScreen = vec2(gl_VertexID == 2 ? 2.0 : 0.0, gl_VertexID == 1 ? 2.0 : 0.0);
  gl_Position = vec4(vScreen * 2.0 - 1.0, 0.99999, 1.0);
}
#endif
