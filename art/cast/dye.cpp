#include "art/cast/dye.h"

#include <cmath>

namespace bawl::art {
namespace {

// The stand-in that a vertex is painted with, or 0 for a true colour.
Hex StandIn(const Shape::Vertex& vertex) {
  const auto blue = static_cast<Hex>(std::lround(vertex.color.b * 255));
  return vertex.color.r == 0 && vertex.color.g == 0 && blue <= kPrinted ? blue : 0;
}

}  // namespace

Finish OutfitFinish(const Dyes& dyes) {
  return Finish{.name = "Outfit", .shader = "outfit"}
      .Set("_Main", Rgb(dyes.main))
      .Set("_Trim", Rgb(dyes.trim))
      .Set("_Accent", Rgb(dyes.accent))
      .Set("_Print", static_cast<float>(dyes.print))
      .Set("_Rim", 1.0f);
}

Shape Dyeable(const Shape& shape, const Dyes& dyes) {
  constexpr float kClothGloss = 0.12f;
  Shape ready = shape.Each([](Shape::Vertex& vertex) {
    const Hex standIn = StandIn(vertex);
    vertex.uv = {standIn, kClothGloss};
    if (standIn != 0) vertex.color = Vec3(1);
  });
  for (const Shape::Triangle& triangle : shape.triangles) {
    if (shape.finishes.empty() || shape.finishes[triangle.finish].name == Satin().name) continue;
    const float gloss = std::get<float>(shape.finishes[triangle.finish].properties.at("_Gloss"));
    for (uint32_t corner : triangle.corners) ready.vertices[corner].uv.y = gloss;
  }
  return ready.With(OutfitFinish(dyes));
}

Shape Dyed(const Shape& shape, const Dyes& dyes) {
  return shape.Each([&](Shape::Vertex& vertex) {
    const Hex standIn = StandIn(vertex);
    if (standIn != 0) vertex.color = Rgb(standIn == kTrim ? dyes.trim : standIn == kAccent ? dyes.accent : dyes.main);
  });
}

}  // namespace bawl::art
