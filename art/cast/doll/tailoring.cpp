/*
 * Makes clothes as shapes laid over the body, most of them by asking TorsoPoint or OnTorso for
 * places a given lift off the torso. A larger lift puts a garment outside one with a smaller lift.
 * Skirt and Hem share SkirtPoint, so they fit only when given the same cut.
 */
#include "art/cast/doll/tailoring.h"

#include <cmath>

#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// `u` goes once around and `fall` from 0 at the waist to 1 at the hem. The sine widens the skirt
// faster than it drops: halfway down it has .71 of its spread, which gives the bell shape. Where a
// fold stands out, the scallop also pulls the hem down.
Vec3 SkirtPoint(const SkirtCut& cut, float u, float fall) {
  const float degrees = -360 * u, fold = std::cos(2 * kPi * cut.folds * u);
  const Vec3 waist = TorsoPoint(degrees, kWaist, cut.lift);
  const Vec3 hem =
      Compass(degrees) * Vec3(1, 0, .92f) * (cut.flare + .012f * fold) + kUp * (cut.hem - cut.scallop * fold);
  const float spread = std::sin(fall * kPi / 2);
  return glm::mix(waist, hem, Vec3(spread, fall, spread));
}

}  // namespace

Shape Girdle(float frontHeight, float backHeight, float lift, float thickness) {
  Path path;
  for (int degrees = -180; degrees <= 180; degrees += 20) {
    // Squaring keeps the girdle near `backHeight` for longer: where `front` is .5, it is only a
    // quarter of the way to `frontHeight`. Both -180 and 180 are included to close the ring.
    const float front = .5f + .5f * Clock(degrees).y;
    path.push_back(TorsoPoint(degrees, glm::mix(backHeight, frontHeight, front * front), lift));
  }
  return Tube(path, thickness);
}

Shape Straps(float height, float lift, float thickness) {
  const Path path{TorsoPoint(24, height, lift), TorsoPoint(34, .54f, lift),  TorsoPoint(90, .615f, lift),
                  TorsoPoint(146, .54f, lift),  TorsoPoint(160, .46f, lift), TorsoPoint(162, kWaist, lift)};
  return Tube(Curve(path, 3), thickness).Paired();
}

Shape Panel(float bottom, float top, float width, float lift, float squareness) {
  return Surface(Detail::Scaled(28, 16), Detail::Scaled(5, 3), [=](float u, float v) {
    const Vec2 round = Clock(-360 * u);
    // Squareness 0 gives power 2, a plain ellipse; 1 gives power 6, nearly a rounded rectangle.
    const float power = 2 + 4 * squareness;
    const Vec2 edge =
        round / std::pow(std::pow(std::abs(round.x), power) + std::pow(std::abs(round.y), power), 1 / power);
    // `v` runs from the rim at 0 to the middle at 1. The rim is sunk by .016 and comes up to full
    // lift at .4, so the edge curves into the body.
    const Vec2 at = edge * (1 - v * v);
    const float rise = std::min(1.0f, v / .4f);
    return TorsoPoint(-at.x * width, glm::mix(bottom, top, .5f + .5f * at.y), lift - .016f * (1 - rise) * (1 - rise));
  });
}

Shape Buttons(int count, float top, float lift) {
  Shape buttons;
  for (int i = 0; i < count; ++i) buttons += OnTorso(Egg({.02f, .02f, .012f}), 0, top - .07f * i, lift);
  return buttons.With(Glossy());
}

Shape Skirt(const SkirtCut& cut) {
  // Four columns to a fold, however coarse, or the folds turn into a star.
  const auto cloth = [&](int rows) {
    return Surface(cut.folds * 4, rows, [&](float u, float v) { return SkirtPoint(cut, u, 1 - v); });
  };
  // The second, coarser layer is turned inside out to show the cloth from within.
  return cloth(Detail::Scaled(6, 3)) + cloth(Detail::Scaled(2, 1)).InsideOut();
}

Shape Hem(const SkirtCut& cut, float thickness) {
  const Detail coarse(0.8f);
  Path path;
  // Uses the same four columns to a fold as Skirt, so the trim follows the cloth's edge. The last
  // point repeats the first; there must be at least one fold, as the count divides.
  for (int i = 0; i <= cut.folds * 4; ++i) path.push_back(SkirtPoint(cut, i / (cut.folds * 4.0f), 1));
  return Tube(path, thickness);
}

Shape Petals(int count, float length, float lean, float lift) {
  const Detail coarse(0.75f);
  // Width goes down as the count goes up, so the petals keep covering the ring. The warp curls tip
  // and sides forward.
  const Shape petal = Leaf(length, 1.75f / count).Scale(1, 1, .6f).Warp([](Vec3 p) {
    return p + kForward * (.9f * p.y * p.y + 1.8f * p.x * p.x);
  });
  // The petal is hung and placed before it is repeated, and the ring is flattened last, to keep
  // the petals alike around it.
  return petal.Turn(180 - lean, 0, 0).At(0, kWaist + .01f, .185f + lift).Around(count).Scale(1, 1, .92f).At(0, 0, .01f);
}

Shape Ruff(int points, float radius) {
  const Detail coarse(0.7f);
  // Width follows radius over points, so more points come out narrower and overlap as before.
  return Egg({.5f * kPi * radius / points * 1.5f, .02f, .065f})
      .Turn(32, 0, 0)
      .At(0, .578f, radius - .055f)
      .Around(points)
      .Scale(1, 1, .95f);
}

Shape PuffSleeve(float lift) { return Egg(Vec3(.08f, .085f, .08f) + lift).At(0, -.045f, 0); }

Shape Trouser(float lift, float hem) {
  // The profile starts inside the leg, to give the hem some thickness, and closes on the axis at
  // .37. `hem` must stay below .22.
  return Lathe({{.07f, hem}, {.086f + lift, hem}, {.104f + lift, .22f}, {.104f + lift, .31f}, {0, .37f}}, 1);
}

Shape Foot(float lift) {
  // Without lift the egg reaches down to .045 - .066 = -.021; the cut at 0 makes a flat sole on
  // the ground.
  return Wrap(clay::Egg({0, .045f, .035f}, Vec3(.088f, .066f, .122f) + lift).Cut(clay::Below(0), .015f), 13);
}

}  // namespace bawl::art
