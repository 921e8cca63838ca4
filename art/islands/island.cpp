/*
 * Builds an island from three stacked terraces and remembers which spots are in use. Put and Plot
 * add to the land at the height of the ground there and, like Stairs, note a clearing; Trail lays
 * its stones through Put. Scatter avoids those clearings, so it belongs after whatever must keep
 * its place. One random stream feeds the coast, the trails and the scattering, so a changed order
 * of calls changes what follows. Finished copies the land and adds the sea and the backdrop.
 */
#include "art/islands/island.h"

#include <cmath>

#include "art/props/revolve.h"

namespace bawl::art {
namespace {

constexpr float kPlotRadius = .56f;
constexpr float kDoorstepRadius = .2f;
constexpr float kStoneGap = .15f;

Finish Terrain() { return {.name = "Terrain", .shader = "terrain"}; }

}  // namespace

// The factor by which the coast swells or shrinks at an angle, between .94 and 1.06. Both waves
// fit a whole number of times into a turn, so the coast closes without a step.
float Island::Terrace::Bays(float angle) const {
  return 1 + .035f * std::sin(3 * angle + phase) + .025f * std::sin(7 * angle + 2 * phase);
}

// Undoes what Around does: first the oval, then the bays. The angle is 0 towards -z and grows
// towards +x, and Sea counts it the same way.
float Island::Terrace::Reach(Vec2 at) const {
  const Vec2 unit = (at - center) / radii;
  return glm::length(unit) / Bays(std::atan2(unit.x, -unit.y));
}

Shape Island::Terrace::Around(int sides, const std::function<Outline(float)>& profile) const {
  const Shape round = Revolve(sides, [&](float angle) {
    Outline points = profile(angle);
    for (Vec2& point : points) point.x *= Bays(angle);
    return points;
  });
  return round.Scale(radii.x, 1, radii.y).At(center.x, 0, center.y);
}

// A cliff under turf that hangs over it like icing.
Shape Island::Terrace::Raised(float bottom, int scallops) const {
  // Turns an overhang of .035 along z into a part of the radius. Along x it grows with the oval,
  // to about .057 for the lawn.
  const float lip = .035f / radii.y;
  const Shape cliff = Around(64, [&](float) -> Outline {
    return {{1 + lip * .4f, bottom - .03f}, {1 - lip * .3f, glm::mix(bottom, top, .4f)}, {1 - lip * .3f, top - .03f}};
  });
  // Six sides for each scallop follow its wave evenly. The hem hangs between .058 and .086 below
  // the top.
  const Shape turf = Around(scallops * 6, [&](float angle) -> Outline {
    const float hem = top - .072f - .014f * std::cos(angle * scallops);
    return {
        {1 - lip * .5f, hem}, {1 + lip, hem + .018f}, {1 + lip * .9f, top - .02f}, {1 - lip, top}, {1 - lip * 3, top}};
  });
  // Covers the top from the rim to the centre. It lies .001 above the turf and overlaps its inner
  // edge, so there is neither a gap nor two surfaces at one height.
  const Shape flat = Around(64, [&](float) {
    Outline rings;
    for (int i = 9; i >= 0; --i) rings.emplace_back((1 - lip * 2) * i / 9, top + .001f);
    return rings;
  });
  // The terrain shader gets u = 0 on the cliff, with v rising from 0 at the bottom to 1 at the
  // top, and u = 1 on the turf.
  return (cliff.Each([&](Shape::Vertex& vertex) { vertex.uv = {0, (vertex.position.y - bottom) / (top - bottom)}; }) +
          (turf + flat).Each([](Shape::Vertex& vertex) { vertex.uv = {1, 0}; }))
      .With(Terrain());
}

// The initialisers draw from chance_ and read beach_.phase, so the members must stay declared in
// this order. The lawn's phase follows the beach's, which keeps their bays roughly in step.
Island::Island(Hex beach, uint64_t seed)
    : chance_(seed),
      beach_{{0, -.1f}, {2.26f, 1.5f}, .04f, chance_.Range(0.0f, 6.0f)},
      lawn_{{0, .02f}, {2.05f, 1.25f}, .19f, beach_.phase + .5f},
      hill_{{0, .66f}, {1.36f, .66f}, .46f, chance_.Range(0.0f, 6.0f)} {
  // The sand starts below the water and stops at .7 of the way in, as the lawn covers the middle.
  const Shape sand = beach_.Around(72, [&](float) -> Outline {
    return {{1.02f, -.02f}, {.985f, .018f}, {.94f, beach_.top}, {.86f, beach_.top}, {.7f, beach_.top}};
  });
  land_.Add(sand.Paint(beach).With({.name = "Beach", .shader = "backdrop"}));
  land_.Add(lawn_.Raised(beach_.top, 44) + hill_.Raised(lawn_.top, 28));
}

void Island::Put(const Shape& shape, Vec2 at, float scale, float turn) {
  land_.Add(shape.Scale(scale).Turn(0, turn, 0).At(at.x, HeightAt(at), at.y));
  // The room kept is half the scaled width but at most .3, so that a wide crown doesn't clear the
  // ground around its trunk.
  taken_.push_back({at, std::min(shape.Extent().Size().x * scale / 2, .3f)});
}

void Island::Plot(const std::string& name, Vec2 at, float scale) {
  constexpr float kTurnForEachUnit = 3;
  land_.Child(name, {at.x, HeightAt(at), at.y}, {0, at.x * kTurnForEachUnit, 0}).scale = Vec3(scale);
  taken_.push_back({at, kPlotRadius * scale});
  // A second clearing at the front edge of the plot keeps the doorstep free.
  taken_.push_back({at - Vec2(0, kPlotRadius * scale), kDoorstepRadius});
}

void Island::Trail(const Outline& through, Hex color) {
  Detail coarse(0.8f);
  Path path;
  for (const Vec2& point : through) path.emplace_back(point.x, 0, point.y);
  // Infinitely far away, so the first point always gets a stone.
  Vec3 last(kInfinity);
  for (const Vec3& point : Curve(path, 24)) {
    if (glm::distance(point, last) < kStoneGap) continue;
    last = point;
    Put(Lathe({{.068f, 0}, {.056f, .014f}, {0, .016f}}, 0).Paint(color).With(Matte()), {point.x, point.z},
        chance_.Range(.85f, 1.05f));
  }
}

void Island::Stairs(float x, Hex color) {
  constexpr int kSteps = 4;
  constexpr float kTread = .065f;
  // Walks forward from the middle of the hill until it leaves the edge, as the bays put that edge
  // at a different z for each x.
  float edge = hill_.center.y;
  while (hill_.Reach({x, edge}) < 1) edge -= .01f;
  for (int step = 0; step < kSteps; ++step) {
    // The rise is .46 - .19 + .01 = .28, so the steps are .28, .21, .14 and .07 high, and the top
    // one ends just above the hill.
    const float height = (hill_.top - lawn_.top + .01f) * (kSteps - step) / kSteps;
    land_.Add(Box({.3f, height, .14f}, .02f).Paint(color).Grounded().At(x, lawn_.top, edge - kTread * step));
  }
  taken_.push_back({{x, edge - .1f}, .22f});
}

// Draws spots until enough are placed or the tries run out, so a crowded island may get fewer.
// `shapes` must not be empty, as its size is a divisor.
void Island::Scatter(const std::vector<Shape>& shapes, int count) {
  constexpr int kMostTries = 4000;
  for (int placed = 0, tries = 0; placed < count && tries < kMostTries; ++tries) {
    // The far side is hidden by the buildings, so nothing is spent on it.
    const Vec2 at{chance_.Range(-lawn_.radii.x, lawn_.radii.x), chance_.Range(-lawn_.radii.y, hill_.center.y)};
    const auto covers = [&](const Clearing& clearing) {
      return glm::distance(at, clearing.center) < clearing.radius + .06f;
    };
    // Rejects the lawn's rim, the band around the edge of the hill, and spots within .06 of a
    // clearing.
    if (lawn_.Reach(at) > .94f || std::abs(hill_.Reach(at) - 1) < .1f || std::ranges::any_of(taken_, covers)) continue;
    const float scale = chance_.Range(.8f, 1.1f);
    // The count moves on only when a spot is found, so the shapes take turns evenly whatever is
    // rejected. Put notes each one, which keeps the next away from it.
    Put(shapes[placed++ % shapes.size()], at, scale, chance_.Range(-20.0f, 20.0f));
  }
}

Piece Island::Finished() const {
  Piece island = land_;
  for (const Piece& piece : {Piece("Sea", Sea()), Piece("Distance", distance_)}) {
    Piece& added = island.Attach(piece);
    added.apart = true;
    added.castsShadows = false;
  }
  return island;
}

// Asks the highest terrace first, because a spot on the hill is also inside the lawn and the
// beach. Outside them all is the water, at 0.
float Island::HeightAt(Vec2 at) const {
  for (const Terrace& terrace : {hill_, lawn_, beach_}) {
    if (terrace.Reach(at) < 1) return terrace.top;
  }
  return 0;
}

// Bends a flat ring into one that follows the coast. It starts .1 inside the beach, so no gap
// shows at the shore, and its rings lie closest together there.
Shape Island::Sea() const {
  const std::vector<float> distances{-.1f, .1f, .3f, .6f, 1, 1.5f, 2.2f, 3, 4, 5, 6, 7, 8, 9, 10, 11.5f, 13};
  constexpr int kSides = 72;
  const int rings = std::ssize(distances) - 1;
  // v = 1 is the shore and v = 0 the far edge. Rounding turns v back into a whole index despite
  // small float errors.
  const auto distanceAt = [&](float v) { return distances[std::lround((1 - v) * rings)]; };
  const Shape sheet = Surface(kSides, rings, [](float u, float v) { return Compass(180 - 360 * u) * (2 - v); });
  return sheet.With({.name = "Sea", .shader = "sea"}).Each([&](Shape::Vertex& vertex) {
    // Both values come from the old uv, so they are read before it is overwritten.
    const float angle = 2 * kPi * vertex.uv.x, distance = distanceAt(vertex.uv.y);
    const Vec2 at =
        beach_.center + Vec2(std::sin(angle), -std::cos(angle)) * (beach_.radii * beach_.Bays(angle) + distance);
    vertex.position = {at.x, 0, at.y};
    vertex.uv = {distance, .6f * std::sin(angle * 5)};
  });
}

void AddIsland(Cookbook& book, const std::string& name, std::function<Island()> island) {
  const auto seenFromAfar = [island = std::move(island)] {
    // Held until Finished returns, since the sea is only made there.
    Detail distant(0.75f);
    return island().Finished();
  };
  AddModel(book, "islands/" + name, seenFromAfar, {.reach = .1f});
}

}  // namespace bawl::art
