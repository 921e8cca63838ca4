// The toy kitchen: a long table, whose top is at y = 0, before a wall of cupboards and shelves. And the cake stand.
#include "art/cake/cake_form.h"
#include "art/house/shell.h"
#include "art/house/toys.h"

namespace bawl::art::cake {
namespace {

constexpr float kWidth = 17;
constexpr float kMiddleX = 1.3f;
constexpr float kFloorY = -0.6f;
constexpr float kBackZ = 2.3f;

// What stands far behind the bowl is seen small, and with half its triangles.
Shape Far(const Shape& thing) { return thing.Simplified(std::ssize(thing.triangles) / 2); }

Shape Jar(Hex contents, float height) {
  // Its heart is too thin to lose any triangles.
  const Shape jar = Cylinder(0.13f, height).Paint(contents) + Dome(0.14f, 0.06f).Paint(kMilk).At(0, height - 0.01f, 0) +
                    Ball(0.035f).Paint(kGold).At(0, height + 0.07f, 0);
  return (Far(jar) + Heart(0.055f).Paint(kMilk).At(0, height / 2, -0.125f)).With(Glossy());
}

Shape Cupcake(Hex icing) {
  return Cone(0.08f, 0.11f, 0.11f).Paint(kToffee) + Swirl(0.135f, icing).Scale(1, 0.8f, 1).At(0, 0.09f, 0) +
         Ball(0.032f).Paint(kBerry).With(Glossy()).At(0, 0.25f, 0);
}

// Hangs from the origin.
Shape Pan(Hex color, float radius) {
  return Rod({0, 0, -0.04f}, {0, -0.2f, -0.04f}, 0.022f).Paint(kWood) +
         Roundel(radius, Lighter(color), color).At(0, -0.2f - radius, 0);
}

Shape RollingPin() {
  return (Cylinder(0.07f, 0.5f).Paint(kWood).At(0, -0.25f, 0) + Rod({0, -0.4f, 0}, {0, 0.4f, 0}, 0.03f).Paint(kCoral))
      .Turn(0, 0, 90)
      .Grounded();
}

Shape Cupboards() {
  constexpr int kDoors = 20;
  const Shape door =
      Far(Box({0.7f, 0.4f, 0.05f}, 0.024f, 1).Paint(kMilk) + Ball(0.04f).Paint(kPink).At(0, 0.08f, -0.04f));
  return Box({kWidth, 0.56f, 0.55f}, 0.02f, 0.8f).Paint(kMint).At(0, -0.32f, -0.275f) +
         Box({kWidth, 0.07f, 0.62f}, 0.03f, 1).Paint(kWood).At(0, -0.02f, -0.31f) +
         door.Row(kDoors, {kWidth / kDoors, 0, 0}).At(0, -0.31f, -0.55f);
}

// Everything that hangs on the back wall or stands against it, with the wall at kWallZ as in the house.
Piece BackWall() {
  const auto sheet = [](const char* texture, float from, float to, float tile) {
    const Vec2 size(kWidth, to - from);
    return Plane(size, size / tile, to - from < 1 ? 0.3f : 0.5f)
        .With(Backdrop(std::string("textures/") + texture))
        .At(0, (from + to) / 2, 0);
  };
  Piece wall("Wall");
  const Shape shell = sheet("cake/wall_cherries.png", 0.476f, 3.4f, 0.85f) +
                      sheet("house/tiles.png", 0.016f, 0.425f, 0.42f) +
                      Box({kWidth, 0.05f, 0.06f}, 0.02f, 1).Paint(kMilk).At(0, 0.45f, 0) + Cupboards();
  wall.Attach({"Shell", shell.At(kMiddleX, 0, kWallZ)}).castsShadows = false;
  for (float x : {-1.55f, 4.9f}) {
    Piece window("Window");
    AddWindow(window, HouseStyle::Cottage, {x, 0.98f}, false);
    wall.Add(Far(window.shape));
    wall.children.splice(wall.children.end(), window.children);
  }

  // All of it is a couple of metres behind the bowl, and out of focus in most shots.
  const Shape jars = Jar(kCoral, 0.3f).At(-0.32f, 0, 0) + Jar(kYellow, 0.24f) + Jar(kLilac, 0.19f).At(0.32f, 0, 0);
  const Shape cupcakes =
      Far(Cupcake(kPink)).At(-0.33f, 0, 0) + Far(Cupcake(kMint)) + Far(Cupcake(kLilac)).At(0.33f, 0, 0);
  const Shape pans = Rod({-0.5f, 0, -0.04f}, {0.5f, 0, -0.04f}, 0.02f).Paint(kMilk) +
                     Far(Pan(kCoral, 0.15f)).At(-0.32f, 0, 0) + Far(Pan(kTeal, 0.11f)).At(0.04f, 0, 0) +
                     Far(Pan(kGold, 0.09f)).At(0.34f, 0, 0);
  const auto shelved = [](const Shape& things) { return Shelf(1.15f) + things.At(0, 0, -0.14f); };
  Shape things = shelved(cupcakes).At(0.2f, 1.62f, 0) + shelved(jars).At(2.9f, 0.85f, 0) + pans.At(-3.1f, 1.2f, 0) +
                 shelved(Far(Books()).At(-0.25f, 0, 0) + Far(RainbowToy()).At(0.25f, 0, 0)).At(-4.5f, 0.8f, 0) +
                 pans.At(6.5f, 1.2f, 0) + Far(WallClock()).At(2.55f, 1.55f, 0);
  const Shape counterTop = jars.At(-3, 0, 0) + Far(Teapot()).At(-2.1f, 0, 0) + Far(PottedPlant(1.1f)).At(-1.3f, 0, 0) +
                           cupcakes + Far(FruitBowl()).At(2.4f, 0, 0) + Far(PottedPlant(1.3f)).At(5.6f, 0, 0) +
                           cupcakes.At(4.6f, 0, 0) + Far(Teddy(kToffee)).At(-4.3f, 0, 0) +
                           Far(ToadstoolLamp()).At(6.7f, 0, 0);
  wall.Add((things + counterTop.At(0, 0.015f, -0.28f)).At(0, 0, kWallZ));
  for (float x : {-5.2f, -0.6f, 4.0f}) wall.Add(Far(Garland(HouseStyle::Cabin, x, x + 4.6f, 2.3f)));
  return wall;
}

Shape Table() {
  const Vec2 size(10.5f, 2.5f);
  const Shape board = Box({size.x + 0.1f, 0.12f, size.y + 0.1f}, 0.05f, 2).Paint(kMilk).At(0, -0.066f, 0) +
                      Box({size.x - 0.3f, 0.5f, size.y - 0.3f}, 0.04f, 2).Paint(kLilac).At(0, -0.35f, 0);
  const Shape cloth = Floor(size, size / 0.5f, 0.5f).With(Backdrop("textures/cake/gingham.png"));
  // The cloth first, so that the board's top under it is never shaded.
  return (cloth + board).At(kMiddleX, 0, -0.5f);
}

Piece Kitchen() {
  const Detail toyLike(0.55f);
  Piece kitchen("Kitchen", RollingPin().Turn(0, 20, 0).At(-1.75f, 0, 0.42f));
  kitchen.Attach(BackWall(), {0, 0, kBackZ - kWallZ});
  const Shape floor = Floor({kWidth, 5}, Vec2(kWidth, 5) / 2.2f, 1).With(Backdrop("textures/house/planks.png"));
  Piece& table = kitchen.Attach({"Table", Table() + floor.At(kMiddleX, kFloorY, kBackZ - 2.5f)});
  table.apart = true;
  table.castsShadows = false;
  const Shape stool = Cylinder(0.36f, 0.1f).Paint(kPink).At(0, 0.3f, 0) + Cone(0.3f, 0.24f, 0.32f).Paint(kMilk);
  kitchen.Add(stool.At(1.25f, kFloorY, 1.2f));
  return kitchen;
}

// The cake stands 0.25 up.
Piece Stand() {
  const Detail mostlyCovered(0.7f);
  const Shape foot =
      Lathe({{0, 0}, {0.36f, 0}, {0.33f, 0.05f}, {0.1f, 0.08f}, {0.1f, 0.17f}, {0.4f, 0.21f}, {0, 0.21f}});
  const Shape plate = Cylinder(0.74f, 0.045f).At(0, 0.203f, 0);
  // The beads of the frill are small enough to need few triangles.
  const Shape bead = Egg({0.085f, 0.026f, 0.075f});
  const Shape frill = bead.Simplified(std::ssize(bead.triangles) / 3).At(0, 0.225f, 0.73f).Around(28);
  return {"Stand",
          (foot.Simplified(std::ssize(foot.triangles) / 2).Paint(kMint) + plate.Paint(kMilk) + frill.Paint(kMint))
              .With(Glossy())};
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "cake/kitchen", Kitchen, {.reach = 0.2f});
  AddModel(book, "cake/stand", Stand, {.onGround = true});
});

}  // namespace
}  // namespace bawl::art::cake
