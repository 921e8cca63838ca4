// The houses of the snow: a palace of ice and a tugboat.

#include <cmath>

#include "art/islands/building.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"
#include "art/props/revolve.h"

namespace bawl::art {
namespace {

// A plain dome shows through as the joints between four courses of raised blocks. The courses end
// 70.9 degrees up and leave the cap bare; in IcePalace the middle tower rises there.
Shape Igloo(float radius) {
  constexpr int kCourses = 4;
  constexpr float kCourseDegrees = 18;
  Shape igloo = Dome(radius, radius).Paint(0x6FBDF2);
  for (int course = 0; course < kCourses; ++course) {
    // Higher courses are shorter round, so they take 12, 10, 8 and 6 blocks.
    const int blocks = 12 - 2 * course;
    const Shape block = Surface(4, 3, [=](float u, float v) {
      // Points on a block's border rise only .004 above the dome and the others .018, which gives
      // each block a raised face with sloping sides.
      const bool edge = std::min({u, 1 - u, v, 1 - v}) < .01f;
      // A block fills .94 of its 18 degrees, so about 1.1 degrees of dome stays visible above each
      // course. The smoothstep draws the inner points towards the border, which widens the face
      // and steepens its sides.
      const float rise = glm::radians((course + glm::smoothstep(0.0f, 1.0f, v) * .94f) * kCourseDegrees);
      // Blocks share 350 degrees, not 360: with 12 of them each spans 29.2 of its 30. The minus
      // sign sets the way u runs, and with it the side the surface faces.
      const Vec3 out = Compass(-glm::smoothstep(0.0f, 1.0f, u) * 350 / blocks);
      return (out * std::cos(rise) + kUp * std::sin(rise)) * (radius + (edge ? .004f : .018f));
    });
    igloo += block.Paint(course % 2 ? 0xB5E4FF : 0xD2F0FF).Around(blocks).Turn(0, 15 * course, 0);
  }
  return igloo.With(Glossy());
}

// The spire is drawn in multiples of the radius, with eaves at 1.6 and the tip at 2.7. The window
// hangs .14 below the top whatever the height, so a tower has to be clearly taller than that.
Shape IceTower(float radius, float height, Hex roof) {
  const Outline spire =
      Rounded({{radius * .8f, 0}, {radius * 1.6f, .02f}, {radius * .7f, radius * 1.3f}, {0, radius * 2.7f}}, 1, false);
  return Cylinder(radius, height).Fade(kSky, kIce).With(Glossy()) +
         Gores(spire, 8, roof, Lighter(roof, .3f)).At(0, height, 0) +
         Icing(radius * 1.1f, .06f, 6, .018f).At(0, height, 0) +
         OnWall(ArchWindow(radius * .7f), radius, 0, height - .14f);
}

Shape Snowflake(float radius) {
  const Shape arm = Rod({0, -1, 0}, {0, 1, 0}, .09f).Scale(radius);
  const Shape twig = Rod({0, radius * .5f, 0}, {radius * .27f, radius * .75f, 0}, radius * .07f).Paired();
  Shape flake = Ball(radius * .25f);
  // An arm spans the whole flake, so three turns of 60 degrees make six spokes. A pair of twigs
  // sits on one half only and needs all six turns.
  for (int i = 0; i < 6; ++i) flake += (i < 3 ? twig + arm.Simplified(60) : twig).Turn(0, 0, 60 * i);
  return flake;
}

Piece IcePalace() {
  Shape palace = Igloo(.38f) + IceTower(.12f, .38f, kLilac).At(0, .26f, .04f);
  palace += IceTower(.1f, .42f, kPink).At(.39f, 0, -.04f).Paired();
  palace += Ball(.022f).Paint(kGold).At(.39f, .7f, -.04f).Paired();
  palace += Crystals(kLilac).Scale(.8f).At(-.29f, 0, -.35f) + Crystals(kTeal).Scale(.65f).At(.29f, 0, -.36f);
  Piece house = Building("IcePalace", palace, {.at = {0, .01f, -.41f}, .door = kBlue, .emblem = Star(.042f)}, 1.22f);
  house.Child("Spin", {0, 1.03f, .04f}).Add(Snowflake(.095f).Paint(kYellow).With(Glossy()));
  return house;
}

Piece Tugboat() {
  // The height factor uses x before the stretch. At the bow, x = .33, it is 1.39 and lifts the rim
  // from .3 to .416; at the stern it is 1.09, giving .327. Since y is multiplied, the flat bottom
  // stays at 0.
  const auto sheer = [](Vec3 p) { return Vec3(p.x * 1.65f, p.y * (1 + 2.2f * p.x * p.x + .45f * p.x), p.z); };
  const Shape hull = Lathe({{.24f, 0}, {.31f, .07f}, {.33f, .3f}}, 1).Paint(kRed).PaintWhere(clay::Below(.08f), kNavy) +
                     Ring(.325f, .026f).Paint(kMilk).At(0, .3f, 0) + Disc(.32f).Paint(kWood).At(0, .28f, 0);
  // Only the hull, its rim and the deck are bent. The navy was painted before this, so the
  // waterline sweeps up with the bow, while the cabin and fittings added later keep their shape.
  Shape boat = hull.Warp(sheer);
  boat += Box({.5f, .36f, .34f}, .06f).Paint(kCream).At(-.02f, .46f, .02f) +
          Box({.6f, .055f, .43f}, .027f).Paint(kTeal).At(-.02f, .65f, .02f) +
          Egg({.28f, .05f, .2f}).At(-.02f, .675f, .02f);
  boat += RoundWindow(.058f, kGold).At(-.02f, .51f, -.15f).Row(3, {.155f, 0, 0});
  boat += (Cone(.075f, .09f, .26f).Paint(kYellow) + Cone(.09f, .093f, .055f).Paint(kRed).At(0, .15f, 0))
              .Turn(0, 0, 7)
              .At(-.1f, .67f, .02f);
  boat += LifeRing(.062f).Turn(0, -22, 0).At(.28f, .2f, -.3f) +
          RoundWindow(.045f, kGold).Turn(0, 20, 0).At(-.27f, .19f, -.28f);
  boat += Pennant(.48f, kPink).At(.42f, .36f, 0) + Bunting({-.02f, .88f, 0}, {.42f, .74f, 0}, 4);
  boat += Barrel().At(-.4f, .29f, -.03f) + Barrel().At(-.44f, 0, -.33f);
  Piece house = Building("Tugboat", boat, {.at = {0, .01f, -.35f}, .door = kTeal, .emblem = LifeRing(.03f)}, 1.02f);
  // Nothing is added to this child: it only marks a place, at the mouth of the tilted funnel.
  house.Child("Smoke", {-.135f, .94f, .02f});
  return house;
}

const Recipes kRecipes([](Cookbook& book) {
  AddBuilding(book, "Brimmory", IcePalace);
  AddBuilding(book, "Kivvia", Tugboat);
});

}  // namespace
}  // namespace bawl::art
