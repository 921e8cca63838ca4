// What rays from a shape's vertices can tell: how much light reaches each, and which can never be seen.
#pragma once

#include "art/kit/ray_caster.h"

namespace bawl::art {

// Bakes the soft shade that gathers in corners into a shape that stands at `placement` among the blockers. Only what
// is nearer than `reach` darkens a point.
void Occlude(Shape& shape, const Mat4& placement, const RayCaster& blockers, float reach);

// The shape less the triangles that are buried in its own lumps or in `solids`. Where balls and tubes overlap that is
// often a third of them.
Shape Hollowed(const Shape& shape, const Shape& solids = {});

}  // namespace bawl::art
