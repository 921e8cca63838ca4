// Walls, floors and rugs. They fill most of the screen, so they go without rim and highlight.

#define MATTE
#include "toy.glsl"
