// Trees that fill much of the screen and stir in the wind: the sway of foliage with the cheaper light of walls and
// floors, without rim or highlight, which at that size cost more than they show.

#define MATTE
#include "foliage.glsl"
