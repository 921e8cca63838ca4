// The cinema that stands on every island: a tub of popcorn with a lit sign and a turning reel.

#include "art/islands/building.h"
#include "art/props/revolve.h"
#include "engine/random.h"

namespace bawl::art {
namespace {

// Heaps three rings of kernels on a dome, 13, 9 and 3 of them, each ring narrower and higher than
// the last. The seed is fixed, so the heap comes out the same each time.
Shape Popcorn() {
  Detail coarse(0.65f);
  Random chance(7);
  Shape heap = Dome(.3f, .17f).Paint(kYellow);
  // Only the first entry names its type; the bare braces after it are read as the same tuple.
  for (const auto& [radius, height, count] : {std::tuple(.28f, .04f, 13), {.18f, .13f, 9}, {.06f, .19f, 3}}) {
    for (int i = 0; i < count; ++i) {
      const Vec3 at = Compass(360.0f * i / count) * radius + kUp * height;
      heap += Ball(chance.Range(.058f, .072f)).Paint(i % 3 ? kCream : 0xFFE488).At(at) +
              Ball(.04f).Paint(kMilk).At(at + glm::normalize(at + chance.InsideSphere() * .2f) * .055f);
    }
  }
  return heap.With(Matte());
}

// The bulbs follow the gold border: two rows of six at y = -.1 and .1, and three more down each
// side at x = -.17 and .17.
Shape Sign() {
  const Shape bulb = Ball(.013f).Paint(0xFFFBD6).With(Glowing());
  return Box({.38f, .24f, .08f}, .035f).Paint(kGold) + Box({.3f, .16f, .09f}, .02f).Paint(kBlue).With(Glowing()) +
         Slab({{-.04f, -.058f}, {-.04f, .058f}, {.06f, 0}}, .02f).With(Glowing()).At(0, 0, -.048f) +
         bulb.Row(6, {.06f, 0, 0}).Row(2, {0, .2f, 0}).At(0, 0, -.04f) +
         bulb.Row(3, {0, .055f, 0}).At(.17f, 0, -.04f).Paired();
}

// Made lying flat, since Around works about the y axis, then stood up so that its top faces -z.
// The holes are discs that stick out .003 on both faces.
Shape Reel() {
  const Shape holes = Cylinder(.03f, .046f, 0).Paint(kCream).At(0, -.003f, .075f).Around(5);
  return (Cylinder(.13f, .04f).Paint(kPlum) + holes + Ball(.02f).Paint(kGold).At(0, .04f, 0)).Turn(-90, 0, 0);
}

Piece Cinema() {
  Shape tub = Gores({{.27f, 0}, {.28f, .06f}, {.31f, .3f}, {.345f, .56f}}, 16, kRed, kMilk, .025f);
  tub += Ring(.35f, .026f).Paint(kYellow).At(0, .56f, 0) + Popcorn().At(0, .56f, 0) + Sign().At(0, .46f, -.37f);
  tub += Box({.2f, .012f, .22f}).Paint(kRose).At(0, .006f, -.46f) +
         (Cylinder(.012f, .12f) + Ball(.022f).At(0, .13f, 0)).Paint(kGold).At(.16f, 0, -.5f).Paired();
  Piece cinema = Building(
      "Cinema", tub, {.at = {0, .01f, -.33f}, .door = kPlum, .frame = kGold, .emblem = Star(.042f).Paint(kYellow)}, 1);
  // The reel is centred on its own piece and not on the building, so turning the piece spins it in
  // place.
  cinema.Child("Spin", {.24f, .8f, -.1f}).Add(Reel());
  return cinema;
}

const Recipes kRecipes([](Cookbook& book) { AddBuilding(book, "cinema", Cinema); });

}  // namespace
}  // namespace bawl::art
