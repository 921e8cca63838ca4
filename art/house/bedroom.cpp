// The bedroom: the carriage under the night window, and a chest of drawers with its lamp.
#include "art/house/shell.h"
#include "art/house/toys.h"

namespace bawl::art {
namespace {

// Basket shapes the mattress at this height and Carriage lays the quilt by it.
constexpr float kMattressHeight = 0.5f;

// An oval basket along x, open at the top, with the mattress in it.
Shape Basket() {
  const Shape hull = Lathe({{0, 0.2f}, {0.34f, 0.2f}, {0.47f, 0.34f}, {0.5f, 0.58f}}, 2, 28).With(Accent());
  // The profile dips from the hem and then keeps one height from 0.42 to the middle, so the
  // mattress is flat where the sleeper lies.
  const Shape bedding =
      Ring(0.49f, 0.045f).Paint(kMilk).At(0, 0.58f, 0) +
      Lathe({{0.5f, 0.56f}, {0.42f, kMattressHeight}, {0.2f, kMattressHeight}, {0, kMattressHeight}}, 1, 28)
          .Paint(kIce);
  // The pillow joins after the stretch along x, which would otherwise make it nearly twice as
  // long. Negative x is the head end, here and in Hood.
  return (hull + bedding).Scale(1.85f, 1, 1) +
         Box({0.4f, 0.12f, 0.56f}, 0.058f).Paint(kCream).With(Matte()).Turn(0, 0, -12).At(-0.55f, 0.55f, 0);
}

// A pram's hood over the head end, raised: a quarter of a dome folded in bands like a concertina, open towards the
// feet and cut back at the front so that the sleeper's face shows.
Shape Hood() {
  constexpr int kBands = 5;
  constexpr float kFrom = 0.3f * kPi, kTo = kPi;  // Round from just past the top to the back rim.
  // The basket is 0.925 long from its middle to either end. The dome reaches x = -0.98, so it
  // closes just beyond the head end.
  const Vec3 middle(-0.4f, 0.57f, 0), radii(0.58f, 0.72f, 0.54f);
  // `across` runs over the top from the front, `back` from the open edge to the head end.
  const auto point = [=](float across, float back) {
    const float turn = std::lerp(kFrom, kTo, across), fold = back * kPi / 2;
    // A point on an ellipsoid. At `back` 0 the arc stands at x = -0.4 with its full size; as
    // `back` nears 1 the cosine shrinks it, until at 1 the whole arc has become a single point at
    // the head end. With `across` 0 the turn is 54 degrees, which leaves the front edge up at a
    // height of about 1.15, while `across` 1 comes down to the rim at 0.57.
    return middle + radii * Vec3(-std::sin(fold), std::sin(turn) * std::cos(fold), -std::cos(turn) * std::cos(fold));
  };
  const auto rib = [&](float back) {
    Path arc;
    // Seventeen points, both ends included, so that a rib runs the full width of the cloth.
    for (int step = 0; step <= 16; ++step) arc.push_back(point(step / 16.0f, back));
    return Tube(arc, 0.03f).Paint(kMilk);
  };
  Shape hood;
  for (int band = 0; band < kBands; ++band) {
    // One band's `to` is worked out just like the next one's `from`, so neighbouring panels share
    // their edge exactly.
    const float from = float(band) / kBands, to = float(band + 1) / kBands;
    // Two-sided, because the open end shows the inside of the cloth.
    const Shape panel =
        Surface(12, 3, [=](float u, float v) { return point(u, std::lerp(from, to, v)); }).TwoSided().With(Fabric());
    // Bands 0, 2 and 4 keep the white that the game tints; bands 1 and 3 are painted and alternate
    // with them.
    hood += band % 2 ? panel.Paint(kMilk) : panel;
    // A rib goes on the near edge of each band only. The far edge of the last band is a single
    // point and has no arc to follow.
    hood += rib(from);
  }
  return hood;
}

Shape Undercarriage(HouseStyle style) {
  if (style == HouseStyle::Cottage) {
    const Shape wheel = Roundel(0.17f, kCream, kPink) + Star(0.1f).Paint(kYellow).With(Glossy()).At(0, 0, -0.03f);
    // Roundel's frame adds 0.03 to the radius of 0.17, so an axle at 0.2 puts the wheels on the
    // floor.
    const Shape pair = wheel.At(0.48f, 0.2f, -0.46f).Paired();
    // The half turn makes the back pair and leaves its decorated faces pointing outwards.
    return pair + pair.Turn(0, 180, 0) + Hood();
  }
  if (style == HouseStyle::Lodge) {
    // One runner with its two struts, built round z = 0 and then used twice, once at the front and
    // once at the back.
    const Shape runner = Tube(Curve({{-0.9f, 0.04f, 0},
                                     {0, 0.04f, 0},
                                     {0.8f, 0.05f, 0},
                                     {1.1f, 0.25f, 0},
                                     {1, 0.45f, 0},
                                     {0.88f, 0.36f, 0}},
                                    3),
                              0.036f) +
                         Rod({0.45f, 0.04f, 0}, {0.4f, 0.32f, 0.04f}, 0.026f).Paired();
    return (runner.At(0, 0, -0.42f) + runner.At(0, 0, 0.34f)).Paint(kGold).With(Glossy()) +
           Star(0.09f).Paint(kMilk).At(0, 0.41f, -0.48f) + Hood();
  }
  // What is left is the cabin, whose carriage is a boat: it carries a mast in place of the hood.
  // The sails stop 0.04 short of the mast on either side.
  const Shape mast = Rod({0.1f, 0.5f, 0.46f}, {0.1f, 1.5f, 0.46f}, 0.025f).Paint(kWood) +
                     Slab({{0.06f, 0.74f}, {0.06f, 1.46f}, {-0.6f, 0.74f}}, 0.03f).With(Fabric()).At(0, 0, 0.46f) +
                     Slab({{0.14f, 0.74f}, {0.56f, 0.74f}, {0.14f, 1.32f}}, 0.03f).Paint(kMilk).At(0, 0, 0.46f);
  return mast + Ball(0.17f).Scale(1, 1, 0.7f).Paint(kSky).Row(6, {0.3f, 0, 0}).At(0, 0.12f, -0.36f) +
         Box({1.5f, 0.24f, 0.7f}, 0.1f).Paint(kBlue).Grounded();
}

Piece Carriage(HouseStyle style) {
  Piece carriage("Carriage", Basket() + Undercarriage(style));
  // The part beyond x = -0.27, towards the sleeper's face, is painted as the turned-down edge.
  const Shape quilt =
      Egg({0.45f, 0.33f, 0.43f}).Paint(kLilac).PaintWhere(clay::Beyond({-0.27f, 0, 0}, -kRight), kMilk).With(Matte());
  // Each star is set just outside the egg's surface and tilted to lie along it. For the first,
  // (0.225 / 0.33)² + (0.32 / 0.43)² is about 1.02, where 1 would be the surface. Change the
  // quilt's radii and these must follow.
  const Shape stars = Star(0.06f).Paint(kYellow).Turn(42, 0, 0).At(0, 0.225f, -0.32f) +
                      Star(0.045f).Paint(kMilk).Turn(30, -25, 0).At(0.2f, 0.15f, -0.335f);
  // The quilt starts out hidden, so it has to be switched on before it shows.
  carriage.Attach({"Quilt", quilt + stars}, {0.36f, kMattressHeight + 0.07f, 0}).hidden = true;
  return carriage;
}

Shape Drawers() {
  // The top board ends at 0.72 + 0.035 = 0.755, the height at which Bedroom puts the lamp and the
  // flask.
  Shape chest = Box({0.9f, 0.62f, 0.52f}, 0.06f).With(Accent()).At(0, 0.4f, 0) +
                Box({0.98f, 0.07f, 0.6f}, 0.033f).Paint(kMilk).At(0, 0.72f, 0) +
                Ball(0.06f).Paint(kWood).At(0.34f, 0.055f, -0.18f).Paired();
  for (int drawer = 0; drawer < 2; ++drawer) {
    const Shape knob = Star(0.066f).Paint(drawer ? kYellow : kPink).With(Glossy()).At(0, 0, -0.04f);
    // Drawers 0.225 tall at steps of 0.27 leave a gap of 0.045 between them; drawer 0, with the
    // pink knob, is the lower one.
    chest += (Box({0.74f, 0.225f, 0.06f}, 0.029f, 0.5f).Paint(kMilk) + knob).At(0, 0.265f + drawer * 0.27f, -0.255f);
  }
  return chest;
}

Shape ToyChest() {
  return Box({0.8f, 0.4f, 0.46f}, 0.05f).With(Fabric()).Grounded() +
         Box({0.86f, 0.08f, 0.52f}, 0.038f).Paint(kMilk).At(0, 0.42f, 0) +
         Cloud(0.13f).Paint(kMilk).At(0, 0.19f, -0.23f);
}

Shape StormLantern() {
  const Shape metal = Cylinder(0.11f, 0.05f) + Cone(0.12f, 0.04f, 0.08f).At(0, 0.26f, 0) +
                      Ring(0.05f, 0.012f).Turn(90, 0, 0).At(0, 0.37f, 0);
  // The glass spans 0.015 to 0.295, so it sinks into both the base and the roof and no gap shows.
  return metal.Paint(kCoral).With(Glossy()) + Egg({0.1f, 0.14f, 0.1f}).Paint(0xFFE9A0).With(Glowing()).At(0, 0.155f, 0);
}

// Hangs from the origin.
Shape Mobile() {
  Shape mobile = Rod({}, {0, 1.8f, 0}, 0.006f).Paint(kMilk) + Cloud(0.2f).Paint(0xFFFFFF);
  for (int charm = -1; charm <= 1; ++charm) {
    // The charms run from -1 to 1, so adding 1 turns them into colour indices 0 to 2. The middle
    // one hangs lower.
    const Vec3 end(charm * 0.16f, charm == 0 ? -0.38f : -0.26f, 0);
    mobile +=
        Rod({end.x, 0, 0}, end, 0.005f).Paint(kMilk) + Star(0.07f).Paint(kAccents[charm + 1]).With(Glossy()).At(end);
  }
  return mobile;
}

Piece Bedroom(HouseStyle style) {
  const Detail toyLike(0.72f);
  Piece room = RoomShell("Bedroom", style, Flooring::Planks);
  AddEndWall(room, -1, Flooring::Planks);
  AddWindow(room, style, {0.55f, 1.32f}, true);
  AddRug(room, {0.1f, 0, -0.4f}, 1.05f);
  room.Add(Garland(style, -3.1f, -0.3f, 2.1f) + Garland(style, -3.1f, 0, 2.95f) + Garland(style, 0, 3.1f, 2.95f));

  room.Attach(Carriage(style), {-1.45f, 0, 0.85f});
  room.Attach({"Moon", SleepyMoon()}, {-2.35f, 1.45f, kWallZ});
  room.Attach({"Mobile", Mobile()}, {-0.8f, 1.62f, 1.2f});

  room.Add(Drawers().Turn(0, 6, 0).At(2.25f, 0, 1.3f) + ToyChest().At(1.1f, 0, 1.3f));
  // Either lamp is named "Lamp", whatever the style.
  room.Attach({"Lamp", style == HouseStyle::Cottage ? ToadstoolLamp() : StormLantern()}, {2.4f, 0.755f, 1.3f});
  room.Add(Flask(kIce, 0.2f).At(2, 0.755f, 1.22f));
  // On the floor by the carriage's foot, so that it keeps the sleeper company in the picture.
  room.Attach({"Teddy", style == HouseStyle::Lodge ? Teddy(0xFFFFFF) : Teddy(0xE5A868)}, {-0.52f, 0, 0.3f},
              {0, -24, 0});
  room.Attach({"Blocks", Blocks()}, {1.75f, 0, 0.3f}, {0, 14, 0});
  // The group is put together with the shelf's top at height 0, so books and plant need no height
  // of their own, and is then moved to the wall as one.
  room.Add((Shelf(1) + Books().At(0.22f, 0, -0.13f) + PottedPlant(1).At(-0.26f, 0, -0.13f)).At(1.95f, 1.32f, kWallZ));
  room.Add(PottedPlant(3).At(-3, 0, 1.2f));
  return room;
}

const Recipes kRecipes([](Cookbook& book) { AddRoom(book, "bedroom", Bedroom); });

}  // namespace
}  // namespace bawl::art
