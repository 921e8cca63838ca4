#include "art/cast/food/dishes.h"

#include <cmath>

#include "art/cast/motifs.h"
#include "art/kit/kit.h"

namespace bawl::art {
namespace {

constexpr Hex kSponge = 0xFBD08A, kChocolate = 0x7A4A38;

Shape Bottle(Hex collar, Motif emblem, Hex emblemColor) {
  const Shape glass = Lathe({{0, -.21f}, {.07f, -.21f}, {.07f, -.15f}, {.058f, -.1f}, {.07f, -.04f}, {.04f, -.005f}})
                          .Paint(kMilk)
                          .PaintWhere(clay::Above(-.06f), 0xC9E9FF);
  const Shape teat = Lathe({{.044f, .015f}, {.04f, .042f}, {.012f, .05f}, {.022f, .088f}, {0, .094f}}).Paint(0xFFCE8F);
  return (glass + teat + (Cylinder(.058f, .04f).At(0, -.02f, 0) + Ring(.06f, .013f).At(0, -.2f, 0)).Paint(collar))
             .With(Glossy()) +
         Emblem(emblem, .036f, emblemColor).At(0, -.125f, .062f);
}

Shape Stalk(Vec3 from) {
  return Rod(from, from + Vec3(.008f, .035f, 0), .007f).Paint(kCocoa) +
         Leaf(.1f, .055f).Turn(20, 0, 65).At(from + kUp * .02f).Paint(kLeaf);
}

// A pear-shaped fruit cut in half, with its flesh to the front.
Shape Halved(float length, Hex rind, Hex rim, Hex flesh) {
  Outline outline = Rounded(Symmetric({{0, 1}, {.42f, .95f}, {.48f, .3f}, {.85f, -.35f}, {.55f, -1}, {0, -1.03f}}), 2);
  for (Vec2& point : outline) point *= Vec2(.115f, length);
  return Puff(outline, .14f).Without(clay::Beyond({}, kForward)).Paint(rind) + Slab(outline, .012f).Paint(rind) +
         Slab(outline, .018f).Scale(.92f, .94f, 1).Paint(rim) + Slab(outline, .024f).Scale(.76f, .8f, 1).Paint(flesh);
}

Shape Plate(Hex color) {
  return Lathe({{0, 0}, {.08f, 0}, {.15f, .03f}, {.145f, .042f}, {.08f, .016f}, {0, .016f}}, 1)
      .Paint(color)
      .With(Glossy());
}

Shape Strawberry() {
  const Clay form =
      clay::Egg({0, -.02f, 0}, {.07f, .095f, .07f}).Blend(clay::Egg({0, .02f, 0}, {.088f, .062f, .088f}), .05f);
  Shape berry = Wrap(form).Paint(kRed).With(Glossy());
  const Shape seed = Egg({.005f, .008f, .004f}).Paint(kCream);
  for (int i = 0; i < 34; ++i) {
    Vec3 at = Compass(i * 137.508f) * .1f + kUp * (.05f - .0042f * i);
    for (int step = 0; step < 4; ++step) at -= form.Normal(at, .01f) * form(at);
    berry += seed.Facing(form.Normal(at, .01f)).At(at);
  }
  const Shape leaf = Leaf(.09f, .055f).Turn(80, 0, 0).Warp([](Vec3 p) { return p - kUp * (5 * p.z * p.z); });
  return (berry + (leaf.Around(6) + Rod({}, {.008f, .04f, 0}, .01f)).At(0, .104f, 0).Paint(kLeaf)).Turn(8, 0, 10);
}

Shape Avocado() {
  return (Halved(.125f, 0x3F8F55, 0x9FDB6A, 0xEEF5A0) + Ball(.045f).At(0, -.03f, .004f).Paint(kCocoa).With(Glossy()))
      .Turn(0, 0, 16);
}

Shape Papaya() {
  Shape half = Halved(.14f, 0x8FCB55, kYellow, 0xFF8F4D);
  for (int i = 0; i < 11; ++i)
    half += Ball(.013f)
                .At((i % 3 - 1) * .021f * (i < 9),
                    -.062f + .024f * (i / 3) + (i % 3 == 1 || i > 8 ? .012f : 0) + (i == 10) * .022f, .014f)
                .Paint(kInk);
  return half.Turn(0, 0, -22);
}

Shape Coconut() {
  const Shape shell = Lathe({{0, -.105f}, {.08f, -.1f}, {.12f, -.02f}, {.1f, .045f}, {.09f, .046f}}).Paint(kCocoa) +
                      (Ring(.086f, .016f).At(0, .044f, 0) + Disc(.09f).At(0, .036f, 0)).Paint(kMilk);
  const Shape straw = Tube(Curve({{0, .02f, 0}, {0, .11f, 0}, {-.04f, .15f, 0}}), .01f).Paint(kRose);
  return shell + straw + Emblem(Motif::Flower, .042f, kPink).Turn(-20, 30, 0).At(.07f, .06f, .07f);
}

Shape Cupcake() {
  const Shape paper = Lathe({{0, -.11f}, {.065f, -.11f}, {.095f, -.01f}, {0, -.01f}}, 0, 48).Warp([](Vec3 p) {
    const float flute = 1 + .04f * std::cos(12 * std::atan2(p.x, p.z));
    return p * Vec3(flute, 1, flute);
  });
  return paper.Paint(kSky) + Whip(.108f).At(0, -.018f, 0).Paint(kPink) +
         Ball(.026f).At(0, .115f, 0).Paint(kRed).With(Glossy());
}

Shape Donut() {
  const Clay iced([](Vec3 p) { return .006f * std::cos(7 * std::atan2(p.x, p.z)) + .016f - p.y; }, {});
  Shape donut = Ring(.075f, .045f).Paint(0xF2B56B) + Ring(.075f, .048f).Without(iced.Outside()).Paint(kPink);
  for (int i = 0; i < 14; ++i) {
    const Vec2 round = Clock((i % 3 - 1) * 28.0f) * .049f;
    donut += Rod({-.008f, 0, 0}, {.008f, 0, 0}, .0045f)
                 .Turn(0, i * 67.0f, 0)
                 .At(0, round.y, .075f + round.x)
                 .Turn(0, i * 25.7f, 0)
                 .Paint(std::array{kMilk, kYellow, kSky, kMint}[i % 4]);
  }
  return donut.Turn(30, 0, 12);
}

Shape Berries() {
  const Shape berry =
      Ball(.058f).Paint(0x6C78DE).With(Glossy()) + Star(.02f).At(0, 0, .056f).Turn(-25, 0, 0).Paint(0x3D3F8F);
  return berry.Turn(0, 25, 0).At(.056f, -.045f, .01f).Paired() + berry.At(0, .042f, -.01f) +
         Leaf(.11f, .065f).Turn(0, 0, -48).At(.02f, .05f, -.04f).Paired().Paint(kLeaf);
}

Shape Macaron() {
  const Shape shell = (Dome(.1f, .048f) + Ring(.092f, .013f)).At(0, .024f, 0).Paint(kLilac);
  return (shell + shell.Turn(180, 0, 0) + Cylinder(.09f, .04f, .018f).At(0, -.02f, 0).Paint(kCream)).Turn(14, 0, 12);
}

Shape Mango() {
  const Shape fruit = Egg({.082f, .115f, .07f}).Warp([](Vec3 p) { return p + kRight * (2 * p.y * p.y); });
  return (fruit.Fade(kYellow, 0xFF6B4A).With(Glossy()) + Stalk({.024f, .108f, 0})).Turn(0, 0, -24);
}

Shape CakeSlice() {
  const auto layer = [](float bottom, float height, Hex color, float scale) {
    return Slab({{-.13f, 0}, {.09f, .085f}, {.11f, 0}, {.09f, -.085f}}, height)
        .Turn(90, 0, 0)
        .Scale(scale, 1, scale)
        .At(0, bottom + height / 2, 0)
        .Paint(color);
  };
  return layer(-.08f, .045f, kSponge, 1) + layer(-.037f, .022f, kRose, .98f) + layer(-.017f, .045f, kSponge, 1) +
         layer(.026f, .028f, kBlush, 1.04f) + Whip(.042f).At(.04f, .05f, 0).Paint(kMilk) +
         Ball(.024f).At(.04f, .105f, 0).Paint(kRed).With(Glossy());
}

Shape Pineapple() {
  const Detail coarse(0.8f);
  Shape fruit = Egg({.074f, .092f, .074f}).Paint(kOrange);
  for (int row = -2; row <= 2; ++row) {
    const Vec2 round = Clock(90 - 24.0f * row);
    fruit += Egg({.025f, .024f, .014f})
                 .Turn(-24.0f * row, 0, 0)
                 .At(0, round.y * .088f, round.x * .07f)
                 .Around(9)
                 .Turn(0, row * 20.0f, 0)
                 .Paint(kGold);
  }
  return (fruit + (Leaf(.1f, .045f).Turn(38, 0, 0).Around(6).Paint(kPine) +
                   Leaf(.13f, .045f).Turn(12, 0, 0).Around(3).Paint(kLeaf))
                      .At(0, .075f, 0))
      .At(0, -.035f, 0);
}

Shape Banana() {
  const Path bend = Arc(.13f, 105, 230);
  return (Tube(bend, {.01f, .036f, .042f, .042f, .034f, .012f}).Paint(0xFFDE4D) +
          Rod(bend.front(), bend.front() + Vec3(.004f, .026f, 0), .011f).Paint(0x9DB548) +
          Ball(.013f).At(bend.back() + Vec3(-.004f, .005f, 0)).Paint(kCocoa))
      .At(0, .09f, 0);
}

Shape Watermelon() {
  const auto wedge = [](float radius, float thickness, Hex color) {
    Outline outline{{0, 0}};
    for (Vec3 point : Arc(radius, 142, 218)) outline.emplace_back(point);
    return Slab(outline, thickness, .008f).Paint(color);
  };
  Shape slice = wedge(.22f, .05f, kPine).At(0, -.004f, 0) + wedge(.2f, .054f, 0xE9FBCB).At(0, -.002f, 0) +
                wedge(.182f, .06f, kRed);
  for (Vec2 seed : {Vec2(0, -.07f), {-.032f, -.105f}, {.032f, -.105f}, {0, -.14f}, {-.06f, -.142f}, {.06f, -.142f}}) {
    slice += Egg({.007f, .011f, .005f}).At(Vec3(seed, .03f)).Paint(kInk);
  }
  return slice.At(0, .12f, 0);
}

// A heap of plump, soft-edged cylinders in white and pink, most turned to show a round end: what tells marshmallows
// from sweets or macarons at the size of a finger.
Shape Marshmallows() {
  const float radius = .04f, length = .064f, floor = .016f;
  const Shape one = Cylinder(radius, length, .013f).At(0, -length / 2, 0).With(Matte());
  const Shape facing = one.Turn(90, 0, 0);  // Its round end towards whoever looks at the dish.
  const Shape heap = one.Turn(0, 0, 90).At(-.02f, floor + radius, -.06f).Paint(kBlush) +
                     one.At(.06f, floor + length / 2, -.03f).Paint(kMilk) +
                     facing.Turn(0, 40, 0).At(-.062f, floor + radius, .02f).Paint(kMilk) +
                     facing.Turn(0, -35, 0).At(.028f, floor + radius, .052f).Paint(kPink) +
                     facing.Turn(-10, -30, 0).At(-.012f, floor + radius * 2.7f, -.012f).Paint(kMilk);
  return (Plate(kMint) + heap).At(0, -.06f, 0);
}

Shape Biscuits() {
  Shape biscuit = Cylinder(.072f, .022f, .01f).Paint(0xEDB46E);
  for (int i = 0; i < 6; ++i)
    biscuit += Egg({.012f, .007f, .01f}).At(Compass(i * 137.0f) * (.016f + .007f * i) + kUp * .022f).Paint(kChocolate);
  return (Plate(kSky) + biscuit.At(.045f, .022f, .035f) + biscuit.Turn(0, 70, 6).At(-.05f, .026f, .03f) +
          biscuit.Turn(58, 0, 0).At(0, .09f, -.04f))
      .At(0, -.05f, 0);
}

Shape IceCream() {
  const Outline cone{{0, -.16f}, {.059f, -.013f}};
  const Shape ridge = Tube(Spiral(.004f, .057f, .137f, .6f), .0028f).At(0, -.15f, 0);
  const auto scoop = [](float radius, Hex color) {
    return (Ball(radius) + Ball(radius * .3f).At(0, -radius * .5f, radius * .82f).Around(9)).Paint(color);
  };
  return Lathe(cone, 0).Paint(kSponge) + ridge.Paired().Around(4).Paint(kToffee) + scoop(.062f, kMint).At(0, .02f, 0) +
         scoop(.054f, kPink).At(0, .092f, 0) + Emblem(Motif::Star, .03f, kYellow).At(.012f, .16f, 0);
}

Shape Teapot() {
  const Shape pot = Lathe({{0, -.08f}, {.07f, -.08f}, {.11f, -.02f}, {.07f, .06f}, {0, .06f}}) +
                    Tube(Curve({{.07f, -.035f, 0}, {.125f, -.005f, 0}, {.15f, .055f, 0}}), {.03f, .019f, .015f});
  const Shape trim = Dome(.058f, .03f).At(0, .048f, 0) + Ball(.017f).At(0, .088f, 0) +
                     Ring(.04f, .011f).Turn(90, 0, 0).At(-.11f, 0, 0);
  return (pot.Paint(kMint) + trim.Paint(kYellow)).With(Glossy()) +
         Emblem(Motif::Flower, .036f, kMilk).At(0, -.012f, .098f);
}

const Dish kDishes[] = {
    {"Bottle", [] { return Bottle(kPink, Motif::Heart, kRose); }},
    {"BottleOrbel", [] { return Bottle(kBlue, Motif::Snowflake, kBlue); }},
    {"Avocado", Avocado},
    {"Cherry", [] { return Emblem(Motif::Cherry, .125f, kRed); }},
    {"Coconut", Coconut},
    {"Cupcake", Cupcake},
    {"Donut", Donut},
    {"Berry", Berries},
    {"Strawberry", Strawberry},
    {"Macaron", Macaron},
    {"Mango", Mango},
    {"Papaya", Papaya},
    {"Cake", CakeSlice},
    {"Pineapple", Pineapple},
    {"Banana", Banana},
    {"Watermelon", Watermelon},
    {"MarshmallowDish", Marshmallows},
    {"BiscuitDish", Biscuits},
    {"IceCreamSurprise", IceCream},
    {"TiloPot", Teapot},
};

const Recipes kRecipes([](Cookbook& book) {
  for (const Dish& dish : kDishes) {
    AddCastModel(
        book, std::string("cast/food/") + dish.name,
        [&dish] {
          const Detail seenCloseUp(1.3f);
          return Piece(dish.name, Hollowed(dish.make()));
        },
        Shading{});
  }
});

}  // namespace

std::span<const Dish> Dishes() { return kDishes; }

}  // namespace bawl::art
