// The bathroom: the tub with its shower and its sponge, a basin, and the bird's perch.
#include "art/house/shell.h"
#include "art/house/toys.h"
#include "art/props/outdoors.h"
#include "art/props/revolve.h"

namespace bawl::art {
namespace {

// The pipe, shower, stool, sponge and duck are all placed from this point, so moving it moves the
// whole group and keeps the shower over the water.
const Vec3 kTubAt{1.4f, 0, 0.85f};
// Tub applies this to the bowl as a scale, while Foam only multiplies positions by it, so the
// bubbles follow the oval and still stay round.
constexpr float kTubStretch = 1.5f;
// The lining ends, the water lies and the foam floats at this height, so Tub and Foam must share
// it.
constexpr float kWaterLevel = 0.47f;

Shape Foam() {
  Shape foam;
  for (int i = 0; i < 13; ++i) {
    // Varies the bubbles without randomness: i * 7 % 4 runs 0, 3, 2, 1 and repeats, giving radii
    // of 0.075, 0.135, 0.115 and 0.095.
    const float size = 0.075f + 0.02f * (i * 7 % 4);
    // Thirteen steps of 27.7 degrees come to 360.1, which closes the ring.
    foam += Ball(size).At(Compass(i * 27.7f) * Vec3(0.43f * kTubStretch, 0, 0.43f) + kUp * (kWaterLevel + 0.035f));
  }
  return foam.Paint(0xFFFFFF).With(Matte());
}

Shape Tub(HouseStyle style) {
  const Shape rim = Ring(0.55f, 0.05f).At(0, 0.56f, 0);
  const Outline belly{{0, 0.1f}, {0.36f, 0.1f}, {0.5f, 0.22f}, {0.55f, 0.55f}};
  Shape bowl = style == HouseStyle::Cottage ? Lathe(belly, 2, 28).With(Accent()) + rim.Paint(kMilk).With(Glossy())
               : style == HouseStyle::Lodge
                   ? Gores(Rounded(belly, 2, false), 12, 0xA8DCFA, kIce, 0.04f).With(Glossy()) + rim.Paint(0xFFFFFF)
                   : Gores({{0.46f, 0}, {0.52f, 0.25f}, {0.54f, 0.55f}}, 16, kWood, 0xEBBB82, 0.015f) +
                         (rim + Ring(0.51f, 0.03f).At(0, 0.16f, 0)).With(Accent());
  // The lining slopes in from the rim to a radius of 0.5 at the water. The water's disc is 0.52
  // wide, so its edge tucks behind the lining and leaves no gap.
  bowl += Lathe({{0.54f, 0.56f}, {0.5f, kWaterLevel}}, 0, 28).Paint(kMilk) +
          Disc(0.52f).Paint(0x8FDCF7).With(Glossy()).At(0, kWaterLevel, 0);
  // Added after the bowl is stretched, so the feet stay round. Only the front pair is modelled,
  // and the cabin's tub goes without.
  const Shape feet = Ball(0.085f).Paint(kGold).With(Glossy()).At(0.48f, 0.08f, -0.28f).Paired();
  return bowl.Scale(kTubStretch, 1, 1) + Foam() +
         (style == HouseStyle::Cabin ? LifeRing(0.14f).At(0, 0.17f, -0.58f)
                                     : feet + Star(0.1f).Paint(kYellow).With(Glossy()).At(0, 0.34f, -0.52f));
}

// A flower that hangs from the origin.
Shape ShowerHead() {
  const Shape petals = Flower(0.24f, kPink, kSky, 7).Scale(1, 1, 1.4f).With(Glossy());
  // The six holes are laid out in a flat ring, stood upright to match the flower, then pushed out
  // in front of it. The tilt comes last, so that petals and holes lean together.
  const Shape holes = Ball(0.011f).Paint(kNavy).At(0, 0, 0.045f).Around(6).Turn(90, 0, 0).At(0, 0, -0.095f);
  return (petals + holes).Turn(-42, 0, 0).Turn(0, 0, -14);
}

Shape Sponge() {
  Shape sponge = Box({0.28f, 0.18f, 0.12f}, 0.055f).Paint(kYellow).With(Matte());
  for (const Vec2& hole : {Vec2(-0.07f, 0.03f), Vec2(0.02f, -0.035f), Vec2(0.075f, 0.03f), Vec2(-0.01f, 0.045f)}) {
    // The sponge's face is at 0.06, so a dimple centred at 0.056 just breaks the surface. The half
    // turn repeats it on the back with x reversed.
    const Shape dimple = Egg({0.02f, 0.017f, 0.008f}).Paint(0xF0A830).At(Vec3(hole, -0.056f));
    sponge += dimple + dimple.Turn(0, 180, 0);
  }
  return sponge + (Ball(0.04f).At(0.07f, 0.1f, 0) + Ball(0.028f).At(0.015f, 0.1f, -0.01f)).Paint(0xFFFFFF);
}

Shape Basin() {
  // The profile climbs the outside from the foot to the lip, then comes back down inside to the
  // bottom of the bowl at 0.62.
  const Shape china = Lathe({{0, 0},
                             {0.2f, 0},
                             {0.1f, 0.12f},
                             {0.1f, 0.45f},
                             {0.32f, 0.55f},
                             {0.38f, 0.72f},
                             {0.31f, 0.73f},
                             {0.26f, 0.64f},
                             {0, 0.62f}})
                          .Scale(1.15f, 1, 0.8f);
  const Shape tap =
      Tube(Curve({{0, 0.7f, 0.24f}, {0, 0.88f, 0.22f}, {0, 0.9f, 0.1f}, {0, 0.83f, 0.05f}}, 3), 0.024f).Paint(kGold) +
      Ball(0.04f).Paint(kRed).At(-0.13f, 0.76f, 0.22f) + Ball(0.04f).Paint(kBlue).At(0.13f, 0.76f, 0.22f);
  return (china.Paint(kMilk) + tap).With(Glossy());
}

Shape Mirror() {
  const Shape gleam =
      Rod({-0.16f, 0.02f, 0}, {-0.02f, 0.17f, 0}, 0.018f) + Rod({-0.1f, -0.04f, 0}, {0.07f, 0.14f, 0}, 0.009f);
  return Roundel(0.3f, 0xCFEFFF, kYellow).With(Glossy()) + gleam.Paint(0xFFFFFF).With(Glowing()).At(0, 0, -0.02f) +
         Bow(0.11f).Paint(kPink).At(0, 0.32f, -0.06f);
}

// Hangs from a rail at the origin.
Shape Towel() {
  // The cloth reaches from 0.04 above the origin to 0.48 below and encloses the rail, which
  // Bathroom sets at the same 0.08 in front of the wall. The bands are slightly wider and thicker
  // than the cloth, so they show on its surface.
  return Box({0.34f, 0.52f, 0.07f}, 0.033f).With(Fabric()).At(0, -0.22f, -0.08f) +
         Box({0.345f, 0.04f, 0.076f}, 0.018f).Paint(kMilk).Row(2, {0, 0.07f, 0}).At(0, -0.36f, -0.08f);
}

Shape Stool(float height) {
  return Cylinder(0.2f, 0.06f).Paint(kCoral).At(0, height - 0.06f, 0) +
         Rod({0.11f, height - 0.05f, 0}, {0.17f, 0.02f, 0}, 0.025f).Paint(kMilk).Around(3);
}

Piece Bathroom(HouseStyle style) {
  const Detail toyLike(0.72f);
  Piece room = RoomShell("Bathroom", style, Flooring::Tiles);
  AddEndWall(room, 1, Flooring::Tiles);
  AddWindow(room, style, {-0.6f, 1.55f}, false);
  AddRug(room, {-0.1f, 0, -0.45f}, 0.9f);
  room.Add(Garland(style, -3.1f, 0, 2.95f) + Garland(style, 0, 3.1f, 2.95f));

  room.Attach({"Bathtub", Tub(style)}, kTubAt);
  // Rises beside the tub and bends over it, ending just by the point where the shower is attached.
  // Move the two together.
  const Path pipe =
      Curve({{1, 0, 0.5f}, {1, 1, 0.5f}, {1, 1.55f, 0.45f}, {0.8f, 1.8f, 0.25f}, {0.62f, 1.68f, 0.06f}}, 3);
  room.Add(Tube(pipe, 0.03f).Paint(kGold).With(Glossy()).At(kTubAt));
  room.Attach({"Shower", ShowerHead()}, kTubAt + Vec3(0.6f, 1.64f, 0));
  room.Add(Stool(0.5f).At(kTubAt + Vec3(-1.08f, 0, 0.1f)));
  // The stool's top is at 0.5 and the sponge is 0.18 tall round its own middle, so 0.59 rests it
  // on the seat.
  room.Attach({"Sponge", Sponge()}, kTubAt + Vec3(-1.08f, 0.59f, 0.05f)).apart = true;
  // Sits on the rim, not in the water: undoing the stretch, 0.68 / 1.5 is 0.45, which with 0.3 in
  // z lies about 0.54 from the middle, and the rim's radius is 0.55.
  room.Attach({"Duck", RubberDuck()}, kTubAt + Vec3(0.68f, 0.57f, -0.3f));

  room.Add(Basin().At(-2.2f, 0, 1.35f) +
           Rod({-0.26f, 0, -0.08f}, {0.26f, 0, -0.08f}, 0.02f).Paint(kGold).At(-1.35f, 0.86f, kWallZ));
  room.Attach({"Mirror", Mirror()}, {-2.2f, 1.42f, kWallZ});
  room.Attach({"Towel", Towel()}, {-1.35f, 0.86f, kWallZ});
  // Both toys go by one name, so a lookup of "Toy" works in every style.
  room.Attach({"Toy", style == HouseStyle::Lodge ? Penguin() : PaperBoat(kCoral).Scale(1.3f)}, {-1.55f, 0, 0.3f},
              {0, -15, 0});
  room.Add(Shelf(0.85f).At(0.95f, 1.42f, kWallZ) + PottedPlant(2.6f).At(2.95f, 0, 1.25f));
  room.Attach(
      {"Soaps", Flask(kPink, 0.26f).At(-0.16f, 0, 0) + Flask(kMint, 0.19f) + Flask(kLilac, 0.23f).At(0.16f, 0, 0)},
      {0.85f, 1.42f, kWallZ - 0.14f});

  room.Add(Cylinder(0.14f, 0.04f).Paint(kWood).At(-0.85f, 0, 1.05f) +
           Rod({-0.85f, 0, 1.05f}, {-0.85f, 0.62f, 1.05f}, 0.02f).Paint(kWood) +
           Rod({-1.01f, 0.62f, 1.05f}, {-0.69f, 0.62f, 1.05f}, 0.022f).Paint(kWood));
  // A bare marker without a shape, level with the top of the crossbar: 0.62 plus its radius of
  // 0.022.
  room.Child("Perch", {-0.85f, 0.64f, 1.05f}, {0, 165, 0});
  return room;
}

const Recipes kRecipes([](Cookbook& book) { AddRoom(book, "bathroom", Bathroom); });

}  // namespace
}  // namespace bawl::art
