/*
 * Builds each toy from painted primitives, with y up and -z towards the viewer. A part is shaped
 * about its own middle or foot, turned there and only then moved into place, as turns go about the
 * origin. Paint and finish cover what a shape holds at that moment, so the order of sums and calls
 * decides which parts get them. The functions share no state, and each call builds its shape anew.
 */
#include "art/house/toys.h"

#include "art/house/shell.h"

namespace bawl::art {
namespace {

// One eye stands at x = apart and is mirrored, so the two are 2 * apart from each other. They lie
// at z = 0, and the caller moves them out to the front of the face.
Shape Eyes(float apart, float size) {
  return Egg({size, size * 1.2f, size * 0.6f}).Paint(kInk).With(Glossy()).At(apart, 0, 0).Paired();
}

}  // namespace

Shape Books() {
  Shape books;
  for (int i = 0; i < 4; ++i) {
    const Shape book = Box({0.072f, 0.27f - 0.03f * (i % 2), 0.18f}, 0.014f, 1).Paint(kAccents[(i + 2) % 6]).Grounded();
    // The last book leans on the row. Its top moves left by 0.24 * sin 17, about 0.07, and its low
    // corner would dip about 0.01 under the floor, hence the lift.
    books += i < 3 ? book.At(i * 0.078f - 0.12f, 0, 0) : book.Turn(0, 0, 17).At(0.18f, 0.01f, 0);
  }
  return books;
}

Shape RainbowToy() {
  Shape bows;
  // The radii are 0.17, 0.116 and 0.062. Their step of 0.054 is a little less than a tube's full
  // width of 0.058, so the bows touch.
  for (int i = 0; i < 3; ++i) bows += Tube(Arc(0.17f - i * 0.054f, -90, 90), 0.029f).Paint(kAccents[i]);
  return bows.With(Glossy()).At(0, 0.02f, 0);
}

Shape PottedPlant(float size) {
  Shape plant =
      Lathe({{0, 0}, {0.06f, 0}, {0.066f, 0.02f}, {0.086f, 0.12f}, {0.086f, 0.145f}, {0, 0.13f}}, 1, 14).Paint(kCoral);
  // The leaves fan out from -54 to 54 degrees. In C++ -1 % 2 is -1, which counts as true, so both
  // odd leaves are dark and set back.
  for (int leaf = -2; leaf <= 2; ++leaf) {
    // Raised by 0.09 before the turn, a leaf swings about its foot rather than its middle.
    plant += Egg({0.036f, 0.1f, 0.02f})
                 .Paint(leaf % 2 ? kPine : kLeaf)
                 .At(0, 0.09f, leaf % 2 ? 0.02f : -0.01f)
                 .Turn(0, 0, leaf * 27)
                 .At(0, 0.13f, 0);
  }
  return plant.Scale(size);
}

Shape StackingRings() {
  // The rings sit at 0.05, 0.132, 0.214 and 0.296. The ball reaches down to 0.327, just into the
  // top ring, so its height must follow any change of their count or step.
  Shape tower = Ball(0.058f).Paint(kYellow).At(0, 0.385f, 0);
  for (int i = 0; i < 4; ++i)
    tower += Ring(0.125f - i * 0.026f, 0.05f - i * 0.002f).Paint(kAccents[(i + 3) % 6]).At(0, 0.05f + i * 0.082f, 0);
  return tower.With(Glossy());
}

Shape Blocks() {
  const auto block = [](Hex color, float turn) {
    return (Box(Vec3(0.2f), 0.03f, 1).Paint(color) + Star(0.068f).Scale(1, 1, 0.6f).Paint(kMilk).At(0, 0, -0.1f))
        .Turn(0, turn, 0);
  };
  // Turned by 18 and -6 degrees, the lower blocks reach about 0.126 and 0.110 sideways, so centres
  // 0.24 apart just clear each other.
  return block(kPink, 18).At(-0.12f, 0.1f, -0.02f) + block(kLilac, -6).At(0.12f, 0.1f, 0.02f) +
         block(kMint, 6).At(0, 0.3f, 0);
}

Shape Teddy(Hex fur) {
  const Shape ear = Ball(0.055f).Paint(fur) + Egg({0.03f, 0.03f, 0.015f}).Paint(kBlush).At(0, 0, -0.045f);
  const Shape head = Egg({0.145f, 0.125f, 0.12f}).Paint(fur) + ear.At(0.11f, 0.1f, 0).Paired() +
                     Egg({0.06f, 0.046f, 0.04f}).Paint(kCream).At(0, -0.03f, -0.1f) +
                     Egg({0.02f, 0.014f, 0.012f}).Paint(kInk).At(0, -0.016f, -0.138f) +
                     Eyes(0.06f, 0.014f).At(0, 0.022f, -0.106f);
  const Shape limbs = Rod({0.09f, 0.21f, 0}, {0.16f, 0.13f, -0.05f}, 0.042f) +
                      Rod({0.06f, 0.05f, -0.02f}, {0.12f, 0.055f, -0.14f}, 0.05f, 0.056f);
  // The fur is painted on before the tummy is added, or the tummy would lose its cream.
  const Shape body = (Egg({0.12f, 0.14f, 0.11f}).At(0, 0.14f, 0) + limbs.Paired()).Paint(fur) +
                     Egg({0.07f, 0.08f, 0.03f}).Paint(kCream).At(0, 0.13f, -0.09f);
  return (body + head.Turn(0, 0, 7).At(0, 0.36f, 0)).With(Matte()) + Bow(0.06f).Paint(kRose).At(0, 0.245f, -0.1f);
}

Shape RockingHorse() {
  // The lowest point of the arc is at 0.725 - 0.7 = 0.025, so a tube of radius 0.026 rests on the
  // floor.
  const Shape rocker = Tube(Arc(0.7f, 146, 214), 0.026f).Paint(kSky).At(0, 0.725f, 0.1f);
  // This pair shares one side of the horse; a half turn gives the pair on the other side. At x =
  // 0.2 the rail is 0.725 - sqrt(0.49 - 0.04), about 0.054 high, which is where the feet end.
  const Shape leg = Rod({0.12f, 0.33f, 0.05f}, {0.2f, 0.07f, 0.1f}, 0.042f, 0.028f).Paired();
  Shape horse = Egg({0.24f, 0.125f, 0.12f}).At(0, 0.38f, 0) + leg + leg.Turn(0, 180, 0) +
                Rod({-0.15f, 0.42f, 0}, {-0.22f, 0.6f, 0}, 0.085f, 0.07f) +
                Rod({-0.23f, 0.64f, 0}, {-0.35f, 0.58f, 0}, 0.09f, 0.066f) +
                Egg({0.024f, 0.05f, 0.02f}).At(-0.19f, 0.75f, -0.04f);
  horse = horse.Paint(kMilk) + Egg({0.1f, 0.05f, 0.125f}).Paint(kYellow).At(0.02f, 0.475f, 0) +
          Ball(0.015f).Paint(kInk).At(-0.27f, 0.65f, -0.078f);
  const Shape hair =
      Tube(Curve({{-0.24f, 0.73f, 0}, {-0.14f, 0.67f, 0}, {-0.09f, 0.52f, 0}}, 3), {0.035f, 0.052f, 0.035f}) +
      Tube(Curve({{0.22f, 0.42f, 0}, {0.31f, 0.42f, 0}, {0.35f, 0.26f, 0}}, 3), {0.025f, 0.05f, 0.018f});
  return horse + hair.Paint(kPink) + rocker + rocker.At(0, 0, -0.2f);
}

Shape Drum() {
  // Row spreads its copies about the middle, so the rims lie at 0.115 - 0.09 = 0.025 and 0.115 +
  // 0.09 = 0.205.
  const Shape rims = Ring(0.16f, 0.024f).Paint(kYellow).Row(2, {0, 0.18f, 0}).At(0, 0.115f, 0);
  const Shape stick = Rod({-0.02f, 0.24f, -0.03f}, {0.2f, 0.32f, 0.04f}, 0.011f).Paint(kWood) +
                      Ball(0.03f).Paint(kSky).At(-0.02f, 0.24f, -0.03f);
  // The second cylinder is narrower but 0.01 taller, so it shows only on top, as the skin.
  return Cylinder(0.16f, 0.2f, 0).Paint(kCoral) + Cylinder(0.15f, 0.21f, 0).Paint(kMilk) + rims + stick +
         Star(0.05f).Paint(kMilk).At(0, 0.115f, -0.16f);
}

Shape ToadstoolLamp() {
  // A spot is tilted to the slope of the cap and moved out first, because Around then copies it
  // about the y axis.
  const Shape spots = Egg({0.035f, 0.012f, 0.035f}).Paint(kMilk).Turn(48, 0, 0).At(0, 0.125f, 0.142f).Around(5);
  const Shape cap =
      Lathe({{0, 0.01f}, {0.2f, -0.01f}, {0.22f, 0.04f}, {0.15f, 0.19f}, {0, 0.21f}}).Paint(kCoral).With(Glossy());
  return Lathe({{0, 0}, {0.08f, 0}, {0.09f, 0.06f}, {0.05f, 0.16f}, {0.05f, 0.24f}}).Paint(kCream).With(Glowing()) +
         (cap + spots).At(0, 0.18f, 0);
}

Shape RubberDuck() {
  const Shape body = Egg({0.125f, 0.085f, 0.1f}).At(0.02f, 0.08f, 0) +
                     Rod({0.08f, 0.1f, 0}, {0.16f, 0.16f, 0}, 0.05f, 0.018f) + Ball(0.075f).At(-0.04f, 0.2f, 0);
  const Shape face =
      Egg({0.042f, 0.018f, 0.04f}).Paint(kOrange).At(0, -0.016f, -0.07f) + Eyes(0.036f, 0.011f).At(0, 0.018f, -0.06f);
  // The face turns about the centre of the head, so it stays on the ball while it looks halfway
  // between -x, where the duck is heading, and the viewer.
  return (body.Paint(kYellow) + Egg({0.06f, 0.04f, 0.02f}).Paint(kGold).At(0.04f, 0.09f, -0.09f) +
          face.Turn(0, 40, 0).At(-0.04f, 0.2f, 0))
      .With(Glossy());
}

Shape PaperBoat(Hex paper) {
  return Slab({{-0.2f, 0.12f}, {-0.12f, 0}, {0.12f, 0}, {0.2f, 0.12f}, {0, 0.09f}}, 0.1f, 0.012f).Paint(paper) +
         Slab({{-0.11f, 0.08f}, {0.11f, 0.08f}, {0, 0.27f}}, 0.05f, 0.012f).Paint(kMilk);
}

Shape Penguin() {
  // The flipper leans before it is paired, so that its mirror image leans the other way.
  const Shape body = Egg({0.16f, 0.21f, 0.14f}).At(0, 0.21f, 0) +
                     Egg({0.03f, 0.1f, 0.055f}).Turn(0, 0, 32).At(0.17f, 0.18f, 0).Paired();
  const Shape trim = Egg({0.032f, 0.018f, 0.035f}).At(0, 0.26f, -0.15f) +
                     Egg({0.05f, 0.022f, 0.07f}).At(0.07f, 0.02f, -0.08f).Paired();
  return body.Paint(kNavy) + Egg({0.122f, 0.165f, 0.08f}).Paint(kMilk).At(0, 0.195f, -0.072f) + trim.Paint(kOrange) +
         Eyes(0.046f, 0.014f).At(0, 0.295f, -0.128f) + Dome(0.095f, 0.08f).Paint(kRed).At(0, 0.375f, 0) +
         Ball(0.032f).Paint(kMilk).At(0, 0.475f, 0);
}

Shape FruitBowl() {
  const Shape fruit = Ball(0.06f).Paint(kRed).At(-0.06f, 0.115f, -0.03f) +
                      Ball(0.06f).Paint(kOrange).At(0.06f, 0.115f, -0.02f) +
                      Ball(0.06f).Paint(kLeaf).At(0, 0.17f, 0.04f);
  // The profile climbs the outside, crosses the rim and comes back down to 0.05 in the middle,
  // which makes the bowl hollow.
  return (Lathe({{0, 0}, {0.08f, 0}, {0.15f, 0.06f}, {0.17f, 0.11f}, {0.14f, 0.11f}, {0, 0.05f}}, 1).Paint(kSky) +
          fruit)
      .With(Glossy());
}

Shape Teapot() {
  const Shape pot = Egg({0.11f, 0.09f, 0.11f}).At(0, 0.09f, 0) +
                    Tube(Curve({{-0.09f, 0.07f, 0}, {-0.15f, 0.1f, 0}, {-0.18f, 0.16f, 0}}, 2), {0.03f, 0.016f}) +
                    Ring(0.05f, 0.014f).Turn(90, 0, 0).At(0.12f, 0.1f, 0);
  return (pot.Paint(kPink) +
          (Dome(0.06f, 0.03f).At(0, 0.165f, 0) + Ball(0.02f).At(0, 0.205f, 0) + Heart(0.035f).At(0, 0.09f, -0.105f))
              .Paint(kMilk))
      .With(Glossy());
}

Shape Flask(Hex color, float height) {
  // Shoulder and neck follow the height while the widths stay fixed. A height of 0.3 puts the
  // shoulder at 0.21 and the foot of the neck at 0.255.
  const Shape bottle =
      Lathe({{0, 0}, {0.065f, 0}, {0.065f, height * 0.7f}, {0.028f, height * 0.85f}, {0.028f, height}}, 1, 12)
          .Paint(color);
  return (bottle + Ball(0.04f).Paint(kMilk).At(0, height, 0) +
          Egg({0.035f, 0.04f, 0.012f}).Paint(kMilk).At(0, height * 0.4f, -0.06f))
      .With(Glossy());
}

Shape WallClock() {
  const Shape hands = Rod({}, {0, 0.12f, 0}, 0.012f) + Rod({}, {0.08f, -0.04f, 0}, 0.014f);
  const Shape bells = Ball(0.06f).Paint(kYellow).With(Glossy()).At(0.14f, 0.19f, -0.03f).Paired();
  // The dots are laid out flat about the y axis, and the turn of -90 stands them up, 0.025 in
  // front of the face.
  return Roundel(0.2f, kMilk, kCoral) + bells + hands.Paint(kPlum).At(0, 0, -0.03f) +
         Ball(0.014f).Paint(kSky).At(0, 0.025f, 0.15f).Around(4).Turn(-90, 0, 0);
}

Shape ShipsWheel() {
  const Shape spokes = Rod({}, {0, 0, 0.33f}, 0.018f, 0.03f).Around(8).Paint(kWood);
  // The wheel is made lying flat and then stood up. The hub's radius is 0.06, so the shift brings
  // its back to z = 0.
  return (spokes + Ring(0.22f, 0.036f).Paint(kToffee) + Ball(0.06f).Paint(kGold).With(Glossy()))
      .Turn(90, 0, 0)
      .At(0, 0, -0.06f);
}

Shape SleepyMoon() {
  // Degrees run clockwise from the top, so the arc goes from 150 by way of the left to 385, which
  // is 25, and the crescent opens to the right. Flattened, its thickest part is 0.105 * 0.55,
  // about 0.058, hence the final shift of 0.06.
  const Shape moon = Tube(Arc(0.2f, 150, 385), {0.015f, 0.075f, 0.105f, 0.075f, 0.015f})
                         .Scale(1, 1, 0.55f)
                         .Paint(0xFFE680)
                         .With(Glowing());
  return (moon + Tube(Arc(0.028f, 110, 250), 0.007f).Paint(kCocoa).At(-0.19f, 0.04f, -0.06f) +
          Egg({0.03f, 0.02f, 0.008f}).Paint(kPink).At(-0.2f, -0.05f, -0.056f) +
          Star(0.08f).Paint(kMilk).With(Glowing()).At(0.1f, 0.02f, 0))
      .At(0, 0, -0.06f);
}

}  // namespace bawl::art
