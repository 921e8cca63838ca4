/*
 * Makes outdoor props by adding up painted solids around the origin; each function returns one new
 * shape and keeps nothing. Bunting and Balloon share Cord for their strings, while LifeRing,
 * Parasol and BeachBall take their striped wedges from Gores, to which they pass an outline point
 * by point.
 */
#include "art/props/outdoors.h"

#include "art/props/revolve.h"

namespace bawl::art {
namespace {

Shape Cord(const Path& path) {
  Detail coarse(0.5f);
  return Tube(path, .004f).Paint(kMilk);
}

}  // namespace

Shape Fence(int pickets, Hex color) {
  constexpr float kGap = .075f;
  const Shape picket = Slab({{-.022f, 0}, {-.022f, .12f}, {0, .148f}, {.022f, .12f}, {.022f, 0}}, .016f);
  // The rails are one gap longer than the distance between the outer pickets, so fences set kGap *
  // pickets apart join evenly: 4 pickets have rails of .3.
  const Shape rails = Box({kGap * pickets, .018f, .012f}, 0).At(0, .065f, .012f).Row(2, {0, .05f, 0});
  return (picket.Row(pickets, {kGap, 0, 0}) + rails).Paint(color);
}

Shape Lantern(Hex color) {
  return (Lathe({{.035f, 0}, {.014f, .04f}, {.011f, .26f}, {.03f, .28f}}, 0, 10) +
          Cone(.052f, .008f, .045f).At(0, .35f, 0))
             .Paint(color) +
         Ball(.042f).Paint(0xFFE98F).With(Glowing()).At(0, .315f, 0);
}

Shape Pennant(float height, Hex color) {
  return Cone(.007f, .007f, height, 0).Paint(kMilk) + Ball(.015f).Paint(kGold).At(0, height, 0) +
         Puff({{0, -.04f}, {0, .04f}, {.06f, .03f}, {.13f, 0}, {.06f, -.02f}}, .02f)
             .Paint(color)
             .At(0, height - .055f, 0);
}

Shape Bunting(Vec3 from, Vec3 to, int flags) {
  // The sag is greatest in the middle, at an eighth of the distance: .25 for points 2 apart.
  const auto along = [&](float t) { return glm::mix(from, to, t) - kUp * glm::distance(from, to) * .5f * t * (1 - t); };
  Path line{from};
  Shape bunting;
  for (int i = 0; i < flags; ++i) {
    // Flags sit at the middles of equal shares, for 4 at .125, .375, .625 and .875. The point
    // joins the line first, as the flag hangs from line.back(). With no flags the line is
    // straight.
    line.push_back(along((i + .5f) / flags));
    bunting += Puff({{-.03f, 0}, {.03f, 0}, {0, -.07f}}, .012f).Paint(kAccents[i % kAccents.size()]).At(line.back());
  }
  line.push_back(to);
  return bunting + Cord(line);
}

Shape Balloon(Vec3 at, Hex color) {
  return Cord({Vec3(0), at * Vec3(.35f, .5f, .35f), at}) +
         Lathe({{0, -.01f}, {.03f, .01f}, {.078f, .09f}, {.05f, .16f}, {0, .162f}}).Paint(color).With(Glossy()).At(at);
}

Shape Barrel() {
  return Lathe({{.055f, 0}, {.078f, .075f}, {.058f, .15f}, {0, .15f}}, 1).Paint(kToffee) +
         Lathe({{.066f, 0}, {.073f, .008f}, {.066f, .016f}}, 0).Paint(kSilver).At(0, .067f, 0).Row(2, {0, .075f, 0});
}

Shape LifeRing(float radius) {
  Outline section;
  // Nine points, the last on top of the first, close the section, which reaches from .64 to 1.36
  // of the radius.
  for (int degrees = 270; degrees >= -90; degrees -= 45)
    section.push_back(Vec2(radius, 0) + Clock(degrees) * radius * .36f);
  return Gores(section, 8, kRed, kMilk, 0).Turn(90, 0, 0);
}

Shape Jetty(int planks) {
  constexpr float kPlank = .075f;
  const float length = kPlank * planks;
  // The posts are .24 long and start at -.17, so they rise .07 above y = 0, centred just outside
  // the deck's edge at x = .15.
  return Box({.3f, .025f, kPlank * .9f}).Paint(kWood).Row(planks, {0, 0, kPlank}).At(0, 0, -length / 2) +
         Cylinder(.024f, .24f).Paint(kToffee).At(.155f, -.17f, -length * .6f).Paired().Row(2, {0, 0, length * .65f});
}

Shape Parasol(Hex color) {
  const Shape canopy =
      Gores({{0, .02f}, {.19f, 0}, {.2f, .012f}, {.15f, .06f}, {.08f, .092f}, {0, .1f}}, 10, color, kMilk);
  return Cone(.008f, .008f, .3f, 0).Paint(kMilk) + canopy.At(0, .27f, 0) + Ball(.016f).Paint(kYellow).At(0, .38f, 0);
}

Shape BeachBall(float radius) {
  Outline half;
  for (int degrees = 180; degrees >= 0; degrees -= 20) half.push_back(Clock(degrees) * radius);
  // A bulge of 0 keeps the ball round. It is lifted after the turn, so that it still rests on y =
  // 0.
  return Gores(half, 6, kCoral, kMilk, 0).Turn(-35, 0, 25).With(Glossy()).At(0, radius, 0);
}

Shape Snowman() {
  const Shape face = Ball(.011f).Paint(kInk).At(.032f, .29f, -.076f).Paired() +
                     Egg({.016f, .011f, .006f}).Paint(kPink).Turn(0, -40, 0).At(.054f, .262f, -.066f).Paired() +
                     Cone(.013f, .003f, .06f).Paint(kOrange).Turn(-90, 0, 0).At(0, .27f, -.078f);
  // The scarf at .205 covers the seam where the two balls overlap, between .19 and .22.
  const Shape clothes = Ring(.066f, .021f).Paint(kRose).At(0, .205f, 0) +
                        Box({.038f, .09f, .018f}).Paint(kRose).Turn(25, 0, 12).At(.05f, .16f, -.093f) +
                        Dome(.068f, .07f).Paint(kTeal).At(0, .325f, 0) + Ball(.024f).Paint(kYellow).At(0, .405f, 0) +
                        Ball(.011f).Paint(kPlum).At(-.005f, .115f, -.117f).Row(2, {0, .045f, .008f});
  return Ball(.12f).At(0, .1f, 0) + Ball(.085f).At(0, .275f, 0) + face + clothes +
         Rod({.1f, .15f, 0}, {.2f, .23f, 0}, .008f).Paint(kCocoa).Paired();
}

Shape CandyCane() {
  return Tube(Curve({{0, 0, 0}, {0, .2f, 0}, {.015f, .28f, 0}, {.06f, .3f, 0}, {.1f, .27f, 0}, {.105f, .23f, 0}}),
              .018f)
      .PaintWhere(clay::Stripes(glm::normalize(Vec3(.6f, 1, 0)), .035f), kRed)
      .With(Glossy());
}

Shape Present(Hex paper, Hex ribbon) {
  // The ribbon measures .126 against the box's .12, so it stands proud of the paper instead of
  // flickering in the same plane.
  return Box(Vec3(.12f)).Paint(paper).Grounded() +
         (Box({.028f, .126f, .126f}).Grounded() + Bow(.042f).At(0, .145f, 0)).Paint(ribbon);
}

}  // namespace bawl::art
