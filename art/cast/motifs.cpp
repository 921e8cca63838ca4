#include "art/cast/motifs.h"

#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// Emblems are drawn at this radius and scaled afterwards.
constexpr float kRadius = 0.06f;

Shape Spokes(const Shape& spoke, int count) { return spoke.Turn(90, 0, 0).Around(count).Turn(-90, 0, 0); }

Shape Moon() { return Tube(Arc(.04f, 150, 385), {.004f, .017f, .022f, .017f, .004f}).Scale(1, 1, .7f); }

Shape Shell() {
  Shape fan = Egg({.022f, .012f, .012f}).At(0, -.044f, 0);
  for (int rib = -2; rib <= 2; ++rib) {
    fan += Rod({0, -.04f, 0}, Vec3(Clock(rib * 23.0f) * .078f, 0) + Vec3(0, -.04f, 0), .007f, .019f);
  }
  return fan.Scale(1, 1, .7f);
}

Shape Button(Hex color) {
  const Shape holes = Ball(.008f).Scale(1, .5f, 1).At(.014f, .011f, .014f).Around(4).Paint(kInk);
  return ((Cylinder(.05f, .012f) + Ring(.048f, .01f).At(0, .01f, 0)).Paint(color) + holes).Turn(90, 0, 0);
}

// Flat facets, each with its own normal.
Shape Gem() {
  const Shape smooth = Lathe({{0, -.058f}, {.058f, .014f}, {.034f, .045f}, {0, .045f}}, 0, 6);
  Shape cut;
  for (const Shape::Triangle& triangle : smooth.triangles) {
    const auto corner = [&](int i) { return smooth.vertices[triangle.corners[i]].position; };
    const Vec3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
    const auto first = static_cast<uint32_t>(cut.vertices.size());
    for (int i = 0; i < 3; ++i) cut.vertices.push_back({.position = corner(i), .normal = normal});
    cut.AddTriangle(first, first + 1, first + 2);
  }
  return cut.Turn(0, 30, 0).Scale(1, 1, .55f);
}

// Three rods across and a twig on each arm: every cap of a tube costs as much as its length, so there are few ends.
Shape Snowflake() {
  const Detail coarse(0.6f);
  const Shape twig = Tube({{-.016f, .043f, 0}, {0, .028f, 0}, {.016f, .043f, 0}}, .0055f);
  return Spokes(Rod({0, -.056f, 0}, {0, .056f, 0}, .007f), 3) + Spokes(twig, 6);
}

Shape Cherries() {
  const Shape stalk = Tube(Curve({{.026f, -.01f, 0}, {.018f, .025f, 0}, {0, .05f, 0}}, 2), .004f).Paint(kPine);
  return (Ball(.027f).At(.028f, -.028f, 0).Paint(kRed) + stalk).Paired() +
         Leaf(.045f, .028f).Turn(0, 0, -70).At(0, .05f, 0).Paint(kLeaf);
}

Shape Strawberry() {
  Shape berry = Lathe({{0, -.06f}, {.022f, -.054f}, {.056f, .01f}, {.036f, .044f}, {0, .04f}}, 1).Paint(kRed);
  for (Vec3 seed : {Vec3(0, -.03f, .034f), {-.02f, -.006f, .041f}, {.02f, -.006f, .041f}, {0, .014f, .048f}}) {
    berry += Egg({.004f, .006f, .004f}).At(seed).Paint(kCream);
  }
  return (berry + Star(.04f).Turn(70, 0, 0).At(0, .044f, .006f).Paint(kLeaf)).Scale(1, 1, .6f);
}

Shape Note() {
  return Egg({.026f, .02f, .014f}).Turn(0, 0, -20).At(.018f, -.038f, 0) +
         Rod({-.001f, -.034f, 0}, {-.001f, .052f, 0}, .007f) +
         Tube(Curve({{-.001f, .05f, 0}, {-.026f, .034f, 0}, {-.036f, .006f, 0}}, 3), {.009f, .011f, .005f});
}

Shape Paw() {
  return Egg({.034f, .027f, .012f}).At(0, -.022f, 0) +
         (Egg({.014f, .018f, .01f}).At(.017f, .032f, 0) + Egg({.013f, .016f, .01f}).At(.045f, .009f, 0)).Paired();
}

Shape Boat(Hex color) {
  return Slab({{-.06f, -.016f}, {.06f, -.016f}, {.036f, -.048f}, {-.036f, -.048f}}, .02f).Paint(color) +
         Slab({{.04f, -.008f}, {-.036f, -.008f}, {-.004f, .062f}}, .016f).Paint(kSky);
}

Shape Butterfly(Hex color) {
  const Shape wing = Egg({.034f, .025f, .008f}).At(.03f, 0, 0).Turn(0, 0, 35).Paint(color) +
                     Egg({.025f, .018f, .008f}).At(.024f, 0, 0).Turn(0, 0, -45).Paint(kYellow);
  return wing.Turn(0, -15, 0).Paired() + Rod({0, -.026f, .006f}, {0, .026f, .006f}, .006f, .009f).Paint(kPlum);
}

Shape Palette() {
  Shape board = Egg({.066f, .052f, .01f}).Paint(kWood);
  for (int i = 0; i < 4; ++i) {
    const Hex paint = std::array{kRose, kYellow, kTeal, kPlum}[i];
    board += Egg({.014f, .014f, .008f}).At(Vec3(Clock(i * 58.0f - 80) * Vec2(.042f, .03f), .008f)).Paint(paint);
  }
  return board;
}

Shape Rainbow() {
  Shape bands;
  for (int i = 0; i < 3; ++i) bands += Tube(Arc(.054f - .017f * i, -90, 90), .0095f).Paint(kAccents[i]);
  return bands.At(0, -.024f, 0);
}

Shape Draw(Motif motif, Hex color) {
  const Shape drop =
      Lathe({{0, -.055f}, {.045f, -.05f}, {.045f, -.005f}, {.012f, .035f}, {0, .064f}}, 1).Scale(1, 1, .5f);
  switch (motif) {
    case Motif::None:
      return {};
    case Motif::Star:
      return Star(kRadius * 1.1f).Paint(color);
    case Motif::Heart:
      return Heart(kRadius).Paint(color);
    case Motif::Flower:
      return Flower(kRadius * 1.05f, color, color == kYellow ? kOrange : kYellow);
    case Motif::Bow:
      return Bow(kRadius).Paint(color);
    case Motif::Cloud:
      return Cloud(kRadius * 1.1f).Paint(color);
    case Motif::Moon:
      return Moon().Paint(color);
    case Motif::Sun:
      return Puff(StarOutline(kRadius, 9, .68f), .02f).Paint(kOrange) + Egg({.036f, .036f, .02f}).Paint(kYellow);
    case Motif::Leaf:
      return Leaf(.12f, .075f).At(0, -.06f, 0).Turn(0, 0, 30).Paint(color);
    case Motif::Acorn:
      return (Egg({.036f, .046f, .036f}).At(0, -.012f, 0).Paint(kToffee) +
              (Dome(.045f, .034f).At(0, .006f, 0) + Rod({0, .03f, 0}, {.006f, .056f, 0}, .007f)).Paint(kCocoa))
          .Scale(1, 1, .6f);
    case Motif::Shell:
      return Shell().Paint(color);
    case Motif::Button:
      return Button(color);
    case Motif::Gem:
      return Gem().Paint(color);
    case Motif::Snowflake:
      return Snowflake().Paint(color);
    case Motif::Cherry:
      return Cherries();
    case Motif::Strawberry:
      return Strawberry();
    case Motif::Note:
      return Note().Paint(color);
    case Motif::Paw:
      return Paw().Paint(color);
    case Motif::Boat:
      return Boat(color);
    case Motif::Butterfly:
      return Butterfly(color);
    case Motif::Palette:
      return Palette();
    case Motif::Pompom:
      return Ball(kRadius * .8f).Paint(color);
    case Motif::Drop:
      return drop.Paint(color);
    case Motif::Fish:
      return (Egg({.044f, .033f, .016f}) + Heart(.028f).Turn(0, 0, -90).At(.05f, 0, 0)).Paint(color).At(-.012f, 0, 0) +
             Ball(.006f).At(-.034f, .008f, .012f).Paint(kInk);
    case Motif::Rainbow:
      return Rainbow();
    case Motif::Balloon:
      return (Egg({.036f, .042f, .02f}).At(0, .02f, 0) + Ball(.008f).At(0, -.024f, 0)).Paint(color) +
             Tube(Curve({{0, -.026f, 0}, {.007f, -.045f, 0}, {-.004f, -.064f, 0}}, 2), .003f).Paint(kPlum);
  }
  return {};
}

}  // namespace

Shape Whip(float radius) {
  Shape whip = Rod({0, radius * .75f, 0}, {0, radius * 1.1f, 0}, radius * .24f, radius * .07f);
  for (int i = 0; i < 3; ++i) {
    whip +=
        Ring(radius * (.72f - .25f * i), radius * (.28f - .025f * i)).Turn(0, 0, 6).At(0, radius * (.2f + .3f * i), 0);
  }
  return whip;
}

Shape Emblem(Motif motif, float radius, Hex color) {
  const Detail bySize(std::clamp(std::sqrt(radius / kRadius), 0.6f, 1.5f));
  return Draw(motif, color).Scale(radius / kRadius).With(Glossy());
}

}  // namespace bawl::art
