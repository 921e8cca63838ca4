// The triangles of a draw list. A shader that includes this file writes a fragment main, starting from Painted().

#include "frame.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;  // Premultiplied.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = ToClip(aPosition);
}
#else
uniform sampler2D uTexture;  // Premultiplied.

vec4 Painted() { return texture(uTexture, vUv) * vColor; }
#endif
