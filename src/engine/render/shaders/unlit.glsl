// A colour or a picture just as it is: the view in a window, a screen, a flame.

#include "lit.glsl"

#ifdef FRAGMENT
void main() {
  Surface s = BaseSurface();
  fragColor = vec4(s.albedo * s.opacity, s.opacity);
}
#endif
