// Dolls, pets, furniture and everything else that could be picked up.

#include "lit.glsl"

#ifdef FRAGMENT
void main() { fragColor = Shade(BaseSurface()); }
#endif
