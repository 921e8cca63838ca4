// The animal clinic, in the units of the house: the examination table, whose top is at y = 0 and whose middle is the
// origin, before a back wall with a window onto the island, shelves of bottles and plush toys, and a poster.
#include "art/house/shell.h"
#include "art/house/toys.h"

namespace bawl::art::vet {
namespace {

constexpr float kFloorY = -0.7f;
// The back wall is this far behind the table, and the room a little wider than a house's.
constexpr float kBackZ = 1.9f;
// Where the vet's step stands behind the table; it is 0.2 high.
constexpr float kStepX = 1.24f, kStepZ = 1.64f;

Shape Far(const Shape& thing) { return thing.Simplified(std::ssize(thing.triangles) / 2); }

// The large flat things that fill the close-ups, the table's top, the tray and the poster, are lit like the walls: they
// cover much of the screen, and a highlight on them would be lost in the paint.
Finish Board() { return Matte().Named("Board").Shader("backdrop"); }

Shape Bottle(Hex liquid, Hex cap, float height) {
  const Shape bottle = Lathe({{0, 0},
                              {0.075f, 0},
                              {0.08f, 0.02f},
                              {0.08f, height * 0.7f},
                              {0.035f, height * 0.86f},
                              {0.035f, height},
                              {0, height}},
                             1, 12)
                           .Paint(liquid)
                           .PaintWhere(clay::Box({0, height * 0.42f, 0}, {0.2f, height * 0.16f, 0.2f}), kMilk);
  return (bottle + Cylinder(0.045f, 0.05f).Paint(cap).At(0, height, 0) +
          Heart(0.03f).Paint(kRed).At(0, height * 0.42f, -0.082f))
      .With(Glossy());
}

// A round plush with ears, of the kind a child is given after a visit.
Shape Plush(Hex fur, float size) {
  const Shape head = Ball(0.12f).Paint(fur) + Ball(0.05f).Paint(fur).At(0.085f, 0.09f, 0).Paired() +
                     Egg({0.05f, 0.035f, 0.03f}).Paint(kCream).At(0, -0.03f, -0.1f) +
                     Ball(0.016f).Paint(kInk).At(0.045f, 0.02f, -0.105f).Paired() +
                     Ball(0.012f).Paint(kInk).At(0, -0.015f, -0.13f);
  const Shape body = Egg({0.11f, 0.12f, 0.1f}).Paint(fur) + Egg({0.06f, 0.07f, 0.02f}).Paint(kCream).At(0, 0, -0.09f);
  return (body.At(0, 0.12f, 0) + head.At(0, 0.31f, 0)).Scale(size);
}

// A poster of a smiling pet under a big heart with a cross, framed.
Shape Poster() {
  const Shape frame = Box({0.95f, 1.2f, 0.04f}, 0.02f, 0.3f).Paint(kWood);
  const Shape paper = Box({0.85f, 1.1f, 0.02f}, 0.01f, 0.3f).Paint(kIce).At(0, 0, -0.025f);
  const Shape heart = Heart(0.2f).Paint(kRose).At(0, 0.22f, -0.04f);
  const Shape cross =
      (Box({0.16f, 0.05f, 0.02f}, 0.01f, 1) + Box({0.05f, 0.16f, 0.02f}, 0.01f, 1)).Paint(kMilk).At(0, 0.25f, -0.06f);
  const Shape pet = Ball(0.17f).Paint(kYellow).At(0, -0.25f, -0.04f) +
                    Egg({0.06f, 0.09f, 0.02f}).Paint(kToffee).At(0.15f, -0.14f, -0.04f).Paired() +
                    Ball(0.025f).Paint(kInk).At(0.06f, -0.22f, -0.2f).Paired() +
                    Ring(0.05f, 0.012f).Paint(kInk).Turn(90, 0, 0).At(0, -0.31f, -0.2f).Scale(1, 0.6f, 1);
  // From the front back, so that the paper is not shaded under the pictures, nor the frame under the paper.
  return heart + cross + pet + (paper + frame).With(Board());
}

// The examination table: a padded top on a cabinet with drawers.
Shape Table() {
  const Shape top = (Box({1.9f, 0.1f, 1.1f}, 0.05f, 0.3f).Paint(kMint).At(0, -0.05f, 0) +
                     Box({1.96f, 0.06f, 1.16f}, 0.03f, 0.4f).Paint(kMilk).At(0, -0.12f, 0))
                        .With(Board());
  const Shape cabinet = Box({1.7f, 0.55f, 0.95f}, 0.04f, 0.4f).Paint(kMilk).At(0, -0.42f, 0.03f);
  Shape drawers;
  for (float x : {-0.55f, 0.0f, 0.55f}) {
    drawers += Box({0.48f, 0.38f, 0.04f}, 0.03f, 0.3f).Paint(kSky).At(x, -0.42f, -0.45f) +
               Ball(0.035f).Paint(kPink).At(x, -0.36f, -0.48f);
  }
  const Shape paws = Cylinder(0.09f, 0.02f).Paint(kPink).Turn(-90, 0, 0).At(-0.55f, -0.52f, -0.475f) +
                     Cylinder(0.09f, 0.02f).Paint(kPink).Turn(-90, 0, 0).At(0.55f, -0.52f, -0.475f);
  return top + cabinet + drawers + paws;
}

// The tray on the table's front edge on which the tools' stands sit.
Shape Tray() {
  return (Box({1.5f, 0.03f, 0.34f}, 0.015f, 0.3f).Paint(kLilac).At(0, 0.015f, 0) +
          Box({1.5f, 0.05f, 0.03f}, 0.012f, 0.3f).Paint(kLilac).At(0, 0.04f, -0.16f))
      .With(Board());
}

Shape WallShelves() {
  const auto shelved = [](const Shape& things) { return Shelf(1.5f) + things.At(0, 0, -0.14f); };
  const Shape bottles = Bottle(kPink, kMilk, 0.32f).At(-0.45f, 0, 0) + Bottle(kMint, kPink, 0.26f).At(-0.15f, 0, 0) +
                        Bottle(kSky, kYellow, 0.36f).At(0.15f, 0, 0) + Bottle(kYellow, kSky, 0.28f).At(0.45f, 0, 0);
  const Shape plush =
      Plush(kPink, 0.8f).At(-0.45f, 0, 0) + Plush(kYellow, 0.9f).At(0, 0, 0) + Plush(kLilac, 0.75f).At(0.45f, 0, 0);
  const Shape jars =
      Flask(kCoral, 0.3f).At(-0.4f, 0, 0) + Far(Books()).At(0.05f, 0, 0) + Flask(kTeal, 0.26f).At(0.5f, 0, 0);
  return shelved(Far(bottles)).At(-2.1f, 1.75f, 0) + shelved(Far(plush)).At(-2.1f, 1.15f, 0) +
         shelved(Far(jars)).At(2.3f, 1.55f, 0) +
         shelved(Far(Teddy(kToffee)).At(-0.3f, 0, 0) + Far(RubberDuck()).At(0.35f, 0, 0)).At(2.3f, 0.95f, 0);
}

// What stands on the floor along the walls.
Shape FloorThings() {
  const Shape basket = Cylinder(0.45f, 0.28f).Paint(kWood) + Ring(0.43f, 0.05f).Paint(kToffee).At(0, 0.28f, 0) +
                       Egg({0.38f, 0.1f, 0.38f}).Paint(kBlush).At(0, 0.22f, 0);
  const Shape bowl =
      Lathe({{0, 0}, {0.14f, 0}, {0.17f, 0.08f}, {0.13f, 0.08f}, {0.1f, 0.03f}, {0, 0.03f}}).Paint(kRose) +
      Disc(0.12f).Paint(kCocoa).At(0, 0.05f, 0);
  const Shape scale = Box({0.6f, 0.06f, 0.45f}, 0.03f, 0.3f).Paint(kMilk) +
                      Cylinder(0.12f, 0.02f).Paint(kSky).Turn(-90, 0, 0).At(0, 0.14f, -0.2f) +
                      Box({0.08f, 0.16f, 0.06f}, 0.02f, 1).Paint(kMilk).At(0, 0.08f, -0.2f);
  return basket.At(-2.2f, 0, 1.2f) + bowl.At(-1.5f, 0, 0.8f) + Far(PottedPlant(1.4f)).At(3.0f, 0, 1.35f) +
         scale.At(1.9f, 0, 1.2f) + Far(Blocks()).At(-2.9f, 0, 0.6f) + Far(PottedPlant(1.1f)).At(-3.3f, 0, 1.4f);
}

// The step behind the table on which the vet stands, so that she sees over it.
Shape Step() {
  return Box({0.56f, 0.16f, 0.44f}, 0.05f, 0.3f).Paint(kSky).At(0, 0.08f, 0) +
         Box({0.6f, 0.05f, 0.48f}, 0.025f, 0.3f).Paint(kMilk).At(0, 0.175f, 0);
}

Piece Clinic() {
  Piece clinic = RoomShell("Clinic", HouseStyle::Cottage, Flooring::Tiles);
  Piece room("Room");
  Piece& inside = room.Attach(std::move(clinic), {0, 0, kBackZ - kWallZ});
  AddWindow(inside, HouseStyle::Cottage, {0.5f, 1.45f}, false);
  inside.Add((Poster().At(-0.9f, 1.55f, 0) + WallShelves() + Far(WallClock()).At(1.55f, 2.2f, 0) +
              Garland(HouseStyle::Cottage, -3.2f, 3.2f, 2.55f).At(0, 0, -kWallZ))
                 .At(0, 0, kWallZ - 0.02f));
  inside.Add(FloorThings());
  AddRug(inside, {0.3f, 0.001f, 0.6f}, 1.1f);
  Piece& table = room.Attach({"Table", Table() + Tray().At(0, 0, -0.38f)}, {0, -kFloorY, 0});
  table.castsShadows = false;
  room.Attach({"Step", Step()}, {kStepX, 0, kStepZ});
  // The whole room stands on the floor, so that the table's top is at 0.
  Piece model("VetClinic");
  model.Attach(std::move(room), {0, kFloorY, 0});
  return model;
}

const Recipes kRecipes([](Cookbook& book) { AddModel(book, "vet/clinic", Clinic, {.reach = 0.22f}); });

}  // namespace
}  // namespace bawl::art::vet
