// The houses of the meadow: a birthday cake, a carnival tent and a kennel.

#include "art/islands/building.h"
#include "art/props/outdoors.h"
#include "art/props/revolve.h"

namespace bawl::art {
namespace {

// Pale walls under wide eaves turn muddy unless they keep some light of their own.
Finish Plaster() { return Satin().Named("Plaster").Set("_Glow", .45f); }

Shape Strawberry() { return Lathe({{0, 0}, {.05f, .005f}, {.04f, .06f}, {0, .095f}}, 1).Paint(kRed).With(Glossy()); }

// Both tiers stand on measured heights. The lower is .42 high with its icing at .42; the upper
// starts at .44, rises .27 and is iced at .71. Change a height and all that stands above it must
// move too.
Piece CakeHouse() {
  Shape cake = Lathe({{.46f, 0}, {.5f, .035f}, {.47f, .035f}, {.4f, .015f}}, 0).Paint(kIce);
  cake += Cylinder(.4f, .42f).Paint(0xFFE9B8).With(Plaster()) + Ring(.395f, .02f).Paint(kMilk).At(0, .09f, 0);
  cake += Icing(.4f, .11f, 11).Paint(kPink).With(Glossy()).At(0, .42f, 0);
  cake += Cylinder(.26f, .27f).Paint(0xB97A56).At(0, .44f, 0) + Icing(.26f, .085f, 8).Paint(kMilk).At(0, .71f, 0);
  // Eight berries stand 45 degrees apart, so turning them 22.5 sets each midway between two of the
  // cream balls on the next line. Both rings have radius .345, on the ledge between the tiers'
  // radii of .26 and .4.
  cake += OnWall(Strawberry(), .345f, 0, .445f).Turn(0, 22.5f, 0).Around(8);
  cake += OnWall(Ball(.036f).Paint(kMilk), .345f, 0, .465f).Around(8);
  cake += OnWall(Ball(.026f).Paint(kMint), .19f, 0, .755f).Around(4) +
          OnWall(Ball(.026f).Paint(kYellow), .19f, 45, .755f).Around(4);
  cake += OnWall(RoundWindow(.062f), .4f, 42, .22f).Paired() + OnWall(HeartWindow(.058f, kBlush), .262f, 0, .575f);
  // The candle is five bands .036 high but only .034 apart, so each sinks .002 into the next and
  // no gap shows. The last starts at .73 + 4 * .034 = .866 and ends at .902, just over the flame's
  // foot at .9.
  for (int band = 0; band < 5; ++band)
    cake += Cylinder(.038f, .036f).Paint(band % 2 ? kMilk : kSky).At(0, .73f + .034f * band, 0);

  Piece house = Building("Cake", cake, {.at = {0, .035f, -.425f}, .door = kRose}, 1.16f);
  house.Child("Pulse", {0, .9f, 0})
      .Add(Lathe({{0, 0}, {.05f, .025f}, {.02f, .08f}, {0, .125f}}).Fade(kOrange, 0xFFF07A).With(Glowing()));
  return house;
}

// Only the half at positive x is drawn. Its outline begins and ends at x = 0, so that the two
// halves meet when it is paired. The eye is a dark egg laid on the front, not a hole.
Shape CarnivalMask() {
  const Outline half = Rounded({{0, .05f}, {.1f, .1f}, {.23f, .12f}, {.19f, -.05f}, {.08f, -.09f}, {0, -.02f}}, 2);
  Shape mask = Puff(half, .06f).Paint(kGold).With(Glossy()) +
               Egg({.045f, .028f, .012f}).Paint(kPlum).Turn(0, 0, 15).At(.105f, .012f, -.026f);
  mask += Leaf(.2f, .08f).Paint(kPink).Turn(0, 0, -32).At(0, .03f, .02f);
  // The middle plume and the ball lie on x = 0, so they are added after the pairing; before it,
  // each would be doubled in place.
  return mask.Paired() + Leaf(.25f, .09f).Paint(kTeal).At(0, .03f, .015f) +
         Ball(.028f).Paint(kRose).At(0, .035f, -.025f);
}

Piece CarnivalHouse() {
  // The roof's profile starts inside the walls at radius .3, runs out to eaves at .48 and climbs
  // to the peak, which hides the walls' upper edge at height .44.
  const Outline roof = Rounded({{.3f, .4f}, {.48f, .39f}, {.4f, .5f}, {.14f, .66f}, {.02f, .9f}}, 1, false);
  Shape tent = Gores({{.38f, 0}, {.36f, .1f}, {.345f, .3f}, {.345f, .44f}}, 14, kMilk, kBlush, .03f);
  tent += Gores(roof, 14, kLilac, kMilk) + Pennant(.2f, kRose).At(0, .85f, 0) + Ball(.035f).Paint(kGold).At(0, .89f, 0);
  // There are 14 balls for 14 gores. A gore is 360 / 14 = 25.7 degrees wide, and the start at 180
  // / 14 = 12.9 shifts the ring by half a gore.
  tent += OnWall(Ball(.03f).Paint(kYellow), .45f, 180.0f / 14, .385f).Around(14);
  tent += CarnivalMask().Turn(18, 0, 0).At(0, .58f, -.39f);
  tent += OnWall(HeartWindow(.06f, kLilac), .365f, 43, .22f).Paired();

  const Shape lipstick = Cylinder(.055f, .13f).Paint(kGold) + Cylinder(.044f, .19f).Paint(kCream) +
                         Lathe({{.036f, .18f}, {.037f, .3f}, {0, .33f}}, 1).Paint(kRose);
  const Shape brush = Cone(.018f, .028f, .24f).Paint(kTeal) + Cylinder(.032f, .045f).Paint(kGold).At(0, .22f, 0) +
                      Egg({.062f, .075f, .055f}).Fade(kCream, kPink).At(0, .32f, 0);
  tent += lipstick.With(Glossy()).At(-.44f, 0, -.24f) + brush.Turn(0, 0, -12).At(.42f, 0, -.25f);
  return Building("Carnival", tent,
                  {.at = {0, .01f, -.4f}, .door = kPlum, .frame = kYellow, .emblem = Star(.04f).Paint(kYellow)}, 1.2f);
}

// The paw is modelled at about unit size and scaled last, so the numbers inside are shares of
// `size`.
Shape Paw(float size) {
  Shape paw = Egg({.5f, .42f, .15f}).At(0, -.25f, 0);
  Detail coarse(0.35f);
  for (const float degrees : {-58.0f, -20.0f, 20.0f, 58.0f}) {
    // The order of moves makes the fan: a toe is raised .78, swung about the origin, then lowered
    // .22, so all four turn about the point (0, -.22).
    paw += Egg({.19f, .24f, .13f}).At(0, .78f, 0).Turn(0, 0, degrees).At(0, -.22f, 0);
  }
  return paw.Simplified(300).Scale(size);
}

Shape Bone(float length) {
  // The row is centred on the end of the shaft, giving two knobs. At a length of .2 their radius
  // is .034 and they are .048 apart, so they overlap into one lobed end, which is then mirrored.
  return Rod({-length / 2, 0, 0}, {length / 2, 0, 0}, length * .13f) +
         Ball(length * .17f).At(length / 2, 0, 0).Row(2, {0, length * .24f, 0}).Paired();
}

Piece KennelHouse() {
  Shape kennel =
      Slab({{-.34f, 0}, {-.37f, .5f}, {0, .85f}, {.37f, .5f}, {.34f, 0}}, .56f, .03f).Paint(0xFFF6DC).With(Plaster());
  // A roof of plump logs.
  for (int log = 0; log < 6; ++log) {
    // Each log lies .08 further out and .074 lower, close to the gable's slope of .35 over .37.
    // The step of about .109 is less than a log's width of .12, so the logs overlap.
    const Vec3 middle(.08f * log, .875f - .074f * log, 0);
    const Shape roll = Rod(middle - kForward * .31f, middle + kForward * .31f, .06f).Paint(log % 2 ? kMint : kTeal);
    // The ridge log lies on x = 0 and would coincide with its own mirror image, so only the others
    // are paired.
    kennel += log == 0 ? roll : roll.Paired();
  }

  // The gable is a puppy's face.
  kennel += Egg({.095f, .21f, .06f}).Paint(kToffee).Turn(0, 0, 22).At(.37f, .56f, -.37f).Paired();
  kennel += Egg({.085f, .09f, .012f}).Paint(0xF3BE85).At(.135f, .55f, -.28f);
  // The eyes are mirrored but the glints are a row, centred at x = -.012. They fall at -.137 and
  // .113, both to the same side of the eyes at -.125 and .125, as from one light.
  kennel += Egg({.042f, .05f, .02f}).Paint(kInk).With(Glossy()).At(.125f, .545f, -.29f).Paired() +
            Ball(.014f).With(Glowing()).At(-.012f, .565f, -.307f).Row(2, {.25f, 0, 0});
  kennel += Egg({.07f, .05f, .04f}).Paint(kMilk).At(.052f, .41f, -.285f).Paired() +
            Egg({.045f, .032f, .03f}).Paint(kInk).With(Glossy()).At(0, .455f, -.32f) +
            Egg({.045f, .028f, .008f}).Paint(kPink).At(.215f, .43f, -.281f).Paired();
  kennel += RoundWindow(.05f, kMint).At(.235f, .2f, -.282f).Paired();
  kennel += Cone(.085f, .068f, .055f).Paint(kCoral).At(.36f, 0, -.42f) +
            Bone(.12f).Turn(0, 0, 15).At(.36f, .08f, -.42f) + BeachBall(.06f).At(-.36f, 0, -.4f);

  Piece house = Building("Kennel", kennel, {.at = {0, .01f, -.3f}, .door = kCoral, .emblem = Paw(.06f)}, 1.2f);
  // The sign is a child with its own origin at the bone's middle. Its pin hangs .08 below, down to
  // .94, about level with the top of the ridge log at .875 + .06.
  house.Child("Turn", {0, 1.02f, -.2f})
      .Add(Bone(.2f).Paint(kMilk) + Cone(.01f, .01f, .08f, 0).Paint(kGold).At(0, -.08f, 0));
  return house;
}

const Recipes kRecipes([](Cookbook& book) {
  AddBuilding(book, "Pimbra", CakeHouse);
  AddBuilding(book, "Tusselle", CarnivalHouse);
  AddBuilding(book, "Zibbet", KennelHouse);
});

}  // namespace
}  // namespace bawl::art
