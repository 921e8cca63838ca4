// The playroom: the wardrobe on the left, the feeding corner on the right, and the pet's things between them.
#include "art/house/shell.h"
#include "art/house/toys.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"

namespace bawl::art {
namespace {

// Hangs from the top of its hook, 0.07 above the origin, with the cloth below.
Shape Frock(Hex color) {
  // Only the right half is listed, from the neck down to the hem; Symmetric supplies the left.
  const Outline cut =
      Symmetric({{0.04f, 0}, {0.13f, -0.03f}, {0.15f, -0.12f}, {0.08f, -0.13f}, {0.15f, -0.42f}, {0.02f, -0.44f}});
  return Slab(Rounded(cut, 1), 0.05f).Paint(color) +
         Ball(0.018f).Paint(kMilk).Row(2, {0, 0.08f, 0}).At(0, -0.14f, -0.028f) +
         Rod({}, {0, 0.07f, 0}, 0.008f).Paint(kSilver);
}

Piece Wardrobe(HouseStyle style) {
  const Shape sides = Box({0.06f, 1.3f, 0.5f}, 0.025f, 0.5f).At(0.5f, 0.8f, 0).Paired() +
                      Box({1.06f, 0.3f, 0.52f}, 0.04f, 0.5f).At(0, 0.25f, 0);
  const Shape crown = Box({1.18f, 0.09f, 0.6f}, 0.04f, 0.5f).At(0, 1.47f, 0) +
                      Box({0.84f, 0.17f, 0.05f}, 0.024f, 1).At(0, 0.25f, -0.26f);
  const Shape foot = Ball(0.07f).Paint(kWood).At(0.42f, 0.06f, -0.17f).Paired();
  // The style changes nothing else about the wardrobe, so the doors and their clips are the same
  // in every house.
  const Shape crest = style == HouseStyle::Cottage ? Cloud(0.2f).Paint(kIce)
                      : style == HouseStyle::Lodge ? Star(0.16f).Paint(kIce)
                                                   : PaperBoat(kCoral).At(0, -0.09f, 0);
  Shape clothes = Rod({-0.48f, 1.32f, 0}, {0.48f, 1.32f, 0}, 0.014f).Paint(kSilver) +
                  Box({1, 1.1f, 0.04f}, 0.01f, 0.4f).Paint(kBlush).At(0, 0.92f, 0.22f);
  // Picks the accents 1, 3 and 5 and hangs the frocks at x = -0.29, 0 and 0.29. At 1.26 the hook's
  // tip comes to 1.33, which meets the rail at 1.32.
  for (int i = 0; i < 3; ++i) clothes += Frock(kAccents[i * 2 + 1]).Turn(0, 20, 0).At(i * 0.29f - 0.29f, 1.26f, 0);
  Piece wardrobe("Wardrobe", sides.With(Accent()) + crown.Paint(kMilk) + foot + crest.At(0, 1.6f, -0.16f) + clothes +
                                 Ball(0.035f).Paint(kPink).At(0, 0.25f, -0.3f));

  // Modelled shut, as the right-hand door, in the wardrobe's own coordinates: it covers x from
  // 0.005 to 0.495 with the knob near the middle. The left door is its mirror image.
  const Shape door = Box({0.49f, 1.02f, 0.05f}, 0.024f, 0.5f).With(Accent()).At(0.25f, 0.915f, -0.26f) +
                     Box({0.34f, 0.82f, 0.03f}, 0.014f, 0.5f).Paint(kMilk).At(0.27f, 0.915f, -0.285f) +
                     Ball(0.034f).Paint(kYellow).With(Glossy()).At(0.055f, 0.88f, -0.31f);
  // The pivot is at the door's outer edge, so it swings open from the middle. WardrobeDoors turns
  // the doors by these names, so a new name has to be changed there too.
  wardrobe.Hinge("DoorLeft", {-0.5f, 0, -0.27f}, door.Mirrored() + Frock(kPink).Scale(0.85f).At(-0.27f, 1.1f, -0.3f))
      .apart = true;
  wardrobe.Hinge("DoorRight", {0.5f, 0, -0.27f}, door + Bow(0.12f).Paint(kLilac).At(0.27f, 0.95f, -0.31f)).apart = true;
  return wardrobe;
}

Controller WardrobeDoors() {
  // Turns both doors between two angles, with opposite signs because they are hinged on opposite
  // sides. The right one moves from 0.15 to 0.8 and the left from 0.25 to 0.9, so they follow one
  // another. Each holds its `from` angle until it starts.
  const auto swing = [](const char* name, float from, float to, Timing timing) {
    Clip clip(name, 0.9f);
    clip.Turn("DoorLeft", {{0, {0, from, 0}}, {0.25f, {0, from, 0}}, {0.9f, {0, to, 0}, timing}});
    return clip.Turn("DoorRight", {{0, {0, -from, 0}}, {0.15f, {0, -from, 0}}, {0.8f, {0, -to, 0}, timing}});
  };
  Controller doors("Wardrobe");
  // "Shut" has no keys. "Close" begins at the 125 degrees where "Open" ends, so the doors do not
  // jump between the two.
  doors.State(Clip("Shut", 1))
      .State(swing("Open", 0, 125, Timing::Overshoot))
      .State(swing("Close", 125, 0, Timing::SpeedUp));
  doors.Go(Controller::kAnyState, "Open").On("open");
  // Leaves from "Open" only, so a "close" sent to shut doors finds no transition and cannot fling
  // them open first.
  doors.Go("Open", "Close").On("close");
  return doors;
}

// A counter with a laid top; in the lodge its cupboard is a stove.
Shape Kitchenette(HouseStyle style) {
  // The top is at 0.7 + 0.035 = 0.735. The fruit bowl here and the teapot in Playroom both stand
  // at that height.
  Shape counter = Box({1.2f, 0.6f, 0.48f}, 0.06f).With(Accent()).At(0, 0.38f, 0) +
                  Box({1.3f, 0.07f, 0.56f}, 0.033f).Paint(kMilk).At(0, 0.7f, 0) +
                  Ball(0.06f).Paint(kWood).At(0.48f, 0.055f, -0.15f).Paired();
  // Built round the origin so that the ornament can simply be centred on it; the finished door is
  // then moved into place and mirrored for the second cupboard.
  const Shape door = Box({0.48f, 0.44f, 0.05f}, 0.024f, 1).Paint(kMilk);
  const Shape front = style == HouseStyle::Lodge
                          ? Box({0.34f, 0.28f, 0.03f}, 0.014f, 1).Paint(kOrange).With(Glowing()) +
                                Leaf(0.2f, 0.13f).Paint(kYellow).With(Glowing()).At(0, -0.12f, -0.02f)
                      : style == HouseStyle::Cabin ? Roundel(0.12f, kSky, kGold)
                                                   : Heart(0.08f).Paint(kPink).With(Glossy());
  counter += (door + front.At(0, 0, -0.025f)).At(0.27f, 0.38f, -0.24f).Paired();
  return counter + FruitBowl().At(-0.33f, 0.735f, 0);
}

Shape PetBowl() {
  // The profile goes up the outside, over the lip and down to an inner floor at 0.07, and the
  // kibble covers that floor.
  const Shape bowl =
      Lathe({{0, 0}, {0.2f, 0}, {0.2f, 0.03f}, {0.165f, 0.13f}, {0.13f, 0.13f}, {0.12f, 0.07f}, {0, 0.07f}}, 1)
          .Paint(kRed)
          .With(Glossy());
  const Shape kibble = (Ball(0.036f).At(0.075f, 0.11f, 0).Around(6) + Ball(0.042f).At(0, 0.14f, 0)).Paint(kToffee);
  // Two balls stacked at one end, then mirrored, make the four knobs of the bone.
  const Shape bone =
      Rod({-0.04f, 0, 0}, {0.04f, 0, 0}, 0.013f) + Ball(0.017f).Row(2, {0, 0.024f, 0}).At(0.046f, 0, 0).Paired();
  // The wall is about 0.19 from the middle at this height, so the bone sits half sunk into it.
  return bowl + kibble + bone.Paint(kMilk).At(0, 0.06f, -0.19f);
}

Shape Speaker() {
  const Shape cone = Roundel(0.085f, kPlum, kYellow) + Ball(0.032f).Paint(kPink).At(0, 0, -0.02f);
  return Box({0.46f, 0.28f, 0.18f}, 0.07f).Paint(kRose).With(Glossy()).Grounded() +
         cone.At(0.11f, 0.135f, -0.085f).Paired() + Tube(Arc(0.14f, -75, 75), 0.02f).Paint(kMilk).At(0, 0.23f, 0);
}

Shape BigPacifier() {
  const Shape shield = Heart(0.15f).Scale(1.1f, 0.9f, 0.6f).Paint(kPink) + Ball(0.052f).Paint(kMilk).At(0, 0, -0.04f);
  return (shield + Ring(0.072f, 0.019f).Paint(kYellow).Turn(65, 0, 0).At(0, -0.07f, -0.095f) +
          Rod({}, {0, 0, 0.13f}, 0.03f, 0.05f).Paint(0xFFD9A0))
      .With(Glossy());
}

Shape Pouffe() {
  return Lathe({{0, 0}, {0.2f, 0}, {0.25f, 0.1f}, {0.23f, 0.24f}, {0, 0.26f}}).With(Fabric()) +
         Ring(0.235f, 0.02f).Paint(kMilk).At(0, 0.12f, 0);
}

// Fills the same two spots in every style, but the names of the pieces differ: "Horse" and
// "Rings", "Fir" and "Penguin", or "Cargo" and "Drum". Only "Blocks" can be found in all three
// houses.
void AddFloorToys(Piece& room, HouseStyle style) {
  const Vec3 left(-0.9f, 0, 1.3f), right(1.2f, 0, 1.25f);
  if (style == HouseStyle::Cottage) {
    room.Attach({"Horse", RockingHorse()}, left, {0, -12, 0});
    room.Attach({"Rings", StackingRings()}, right);
  } else if (style == HouseStyle::Lodge) {
    room.Attach({"Fir", FirTree(kPine, true).Scale(1.5f) + Present(kPink, kYellow).Scale(1.2f).At(0.25f, 0, -0.3f)},
                left);
    room.Attach({"Penguin", Penguin()}, right, {0, 15, 0});
  } else {
    room.Attach({"Cargo", Barrel().Scale(3.4f) + PaperBoat(kSky).At(0.38f, 0, -0.2f)}, left);
    room.Attach({"Drum", Drum()}, right);
  }
  room.Attach({"Blocks", Blocks()}, {2.35f, 0, 0.6f}, {0, -20, 0});
}

Piece Playroom(HouseStyle style) {
  const Detail toyLike(0.72f);
  Piece room = RoomShell("Playroom", style, Flooring::Planks);
  AddWindow(room, style, {0.42f, 1.32f}, false);
  AddRug(room, {0, 0, -0.3f}, 1.2f);
  room.Add(Garland(style, -3.1f, -0.45f, 2.08f) + Garland(style, -3.1f, 0, 2.95f) + Garland(style, 0, 3.1f, 2.95f));

  room.Attach(Wardrobe(style), {-2.1f, 0, 1.35f}, {0, -6, 0});
  // Low beside the window: higher up, the feeding view would show it behind its back button and its bar.
  room.Attach({"Clock", style == HouseStyle::Cabin ? ShipsWheel() : WallClock()}, {-0.85f, 1.0f, kWallZ});
  AddFloorToys(room, style);

  // Counter, shelf and books are merged into the room itself. The teapot, rainbow and plant that
  // stand on them are pieces of their own, so they carry the heights 0.735 and 1.24 again and have
  // to move along with the furniture.
  room.Add(Kitchenette(style).At(2.2f, 0, 1.38f) + (Shelf(1.1f) + Books().At(-0.3f, 0, -0.13f)).At(2, 1.24f, kWallZ));
  room.Attach({"Teapot", Teapot()}, {2.45f, 0.735f, 1.35f});
  room.Attach({"Rainbow", RainbowToy()}, {2.07f, 1.24f, kWallZ - 0.14f});
  room.Attach({"Plant", PottedPlant(1)}, {2.41f, 1.24f, kWallZ - 0.14f});

  // Shares its x and z with the pacifier, which is shown above it.
  room.Add(Pouffe().At(-1.75f, 0, 0));
  room.Attach({"Pacifier", BigPacifier().Scale(1.15f)}, {-1.75f, 0.45f, 0}, {0, -15, 0}).apart = true;
  room.Attach({"Feeder", PetBowl()}, {-1.1f, 0, 0});
  // Hidden at first, like the ball below; the scene has to reveal them.
  room.Attach({"Speaker", Speaker()}, {1.95f, 0, 0.05f}, {0, 18, 0}).hidden = true;
  // No place is given, so it starts at the room's origin. The band is painted round the middle
  // before the turn, which is why it ends up slanted.
  room.Attach(
          {"Ball",
           Ball(0.14f).Paint(kCoral).PaintWhere(clay::Box({}, {1, 0.1f, 1}), kMilk).With(Glossy()).Turn(25, 0, -30)})
      .hidden = true;
  return room;
}

// The controller gets the cottage's wardrobe as its model. Any style would do, since the hinges
// have the same names in each.
const Recipes kRecipes([](Cookbook& book) {
  AddRoom(book, "playroom", Playroom);
  AddController(book, WardrobeDoors(), [] { return Wardrobe(HouseStyle::Cottage); });
});

}  // namespace
}  // namespace bawl::art
