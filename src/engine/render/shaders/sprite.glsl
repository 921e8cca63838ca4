// A draw list's triangles when they have no material, and the shapes of its masks.

#include "flat.glsl"

#ifdef FRAGMENT
void main() {
  fragColor = Painted();
#ifdef MASK
  if (texture(uTexture, vUv).a < 0.5) discard;
#endif
}
#endif
