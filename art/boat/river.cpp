// The winter river of the boat ride, in the units of the ride: the river runs along x, its three lanes 1.55 apart
// along z, and the water's surface is at y = 0. A doll on the boat is scaled to about 0.7 tall.
#include "art/kit/kit.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"

namespace bawl::art::boat {
namespace {

constexpr float kRiverHalfWidth = 2.7f;
// The banks and their pines repeat at this spacing along the river, as the buoys do, so that they can pass by for ever.
constexpr float kTileLength = 5;
constexpr int kTiles = 9;
constexpr float kWaterTile = 4;

// Its bow points along +z and its deck is at y = 0.2; the doll stands at the origin, facing the wheel.
Piece Boat() {
  const Vec3 stretch{0.95f, 1, 1.6f};
  // A bowl turned over is open at the top, with its rim at y = 0.22.
  const Shape hull = Dome(0.5f, 0.34f)
                         .Turn(180, 0, 0)
                         .Paint(kTeal)
                         .PaintWhere(clay::Above(-0.1f), kMilk)
                         .At(0, 0.22f, 0)
                         .Scale(stretch.x, stretch.y, stretch.z);
  const Shape rail = Ring(0.5f, 0.05f).Paint(kYellow).Scale(stretch.x, 1, stretch.z).At(0, 0.25f, 0);
  const Shape deck = Cylinder(0.48f, 0.03f).Paint(kWood).Scale(stretch.x, 1, stretch.z).At(0, 0.21f, 0);
  const Shape stripe = Ring(0.49f, 0.025f).Paint(kCoral).Scale(stretch.x, 1, stretch.z).At(0, 0.1f, 0);
  const Shape bench = Box({0.42f, 0.07f, 0.16f}, 0.03f).Paint(kCoral).At(0, 0.29f, -0.55f);
  const Shape wheel = Ring(0.12f, 0.022f).Paint(kWood).Turn(-65, 0, 0).At(0, 0.56f, 0.34f) +
                      Rod({0, 0.2f, 0.42f}, {0, 0.53f, 0.35f}, 0.035f).Paint(kCoral) +
                      Ball(0.035f).Paint(kGold).At(0, 0.56f, 0.34f);
  const Shape flag =
      Rod({0, 0.2f, 0.68f}, {0, 0.95f, 0.7f}, 0.016f).Paint(kMilk) +
      Puff({{0, 0}, {0.26f, -0.07f}, {0, -0.16f}}, 0.02f).Paint(kPink).Turn(0, -90, 0).At(0, 0.95f, 0.7f);
  const Shape rings = LifeRing(0.1f).Turn(0, 90, 0).At(0.5f, 0.2f, -0.15f).Paired();
  Piece boat("Boat");
  Piece& mesh = boat.Child("Mesh");
  mesh.Add((hull + rail + deck + stripe + bench + wheel + flag + rings).With(Glossy()));
  boat.Child("Wake", {0, 0, -0.85f});
  return boat;
}

// Fat and friendly, with a band of its operation's colour left to the label.
Piece FloatingBarrel() {
  const Shape body = Lathe({{0.26f, 0}, {0.34f, 0.3f}, {0.27f, 0.62f}, {0, 0.62f}}, 2).Paint(kToffee);
  const Shape hoops =
      Lathe({{0.3f, 0}, {0.33f, 0.03f}, {0.3f, 0.06f}}, 0).Paint(kSilver).At(0, 0.1f, 0).Row(2, {0, 0.39f, 0});
  const Shape lid = Disc(0.25f).Paint(kCream).At(0, 0.625f, 0);
  return {"Barrel", (body + hoops + lid).With(Satin()).Scale(1.25f).At(0, -0.2f, 0)};
}

Piece Buoy() {
  const Shape buoy = Egg({0.13f, 0.18f, 0.13f}).Paint(kRed).PaintWhere(clay::Above(0.02f), kMilk) +
                     Rod({0, 0.1f, 0}, {0, 0.34f, 0}, 0.015f).Paint(kSilver) +
                     Ball(0.04f).Paint(kYellow).At(0, 0.36f, 0);
  return {"Buoy", buoy.With(Glossy())};
}

Shape Floe(float radius) {
  return Cylinder(radius, 0.08f, 0.04f).Scale(1, 1, 0.7f).Fade(kSky, kIce).With(Glossy()).At(0, -0.04f, 0);
}

// What passes by is seen for a moment and small, so it is made with a part of the usual triangles.
Shape Coarse(const Shape& thing, int part = 3) { return thing.Simplified(std::ssize(thing.triangles) / part); }

// One length of both banks: snow, pines, buoys at the water's edge and a floe or two.
Shape BankTile(int index, const Shape& pine, const Shape& smallPine, const Shape& buoy) {
  const float flip = index % 2 ? 1.0f : -1.0f;
  Shape tile = pine.At(1.2f, 0.2f, kRiverHalfWidth + 1.2f) + smallPine.At(3.6f, 0.2f, kRiverHalfWidth + 0.7f) +
               pine.At(3.1f, 0.2f, -kRiverHalfWidth - 1.5f) + smallPine.At(0.6f, 0.2f, -kRiverHalfWidth - 0.8f) +
               pine.Scale(1.2f).At(2.3f, 0.4f, kRiverHalfWidth + 3.2f) + pine.At(4.4f, 0.4f, -kRiverHalfWidth - 3.4f);
  for (const float side : {1.0f, -1.0f}) {
    tile += buoy.Row(2, {kTileLength / 2, 0, 0}).At(0.4f, 0, side * (kRiverHalfWidth - 0.35f));
  }
  tile += Floe(0.45f).At(2.6f, 0, flip * (kRiverHalfWidth - 0.9f)) + Floe(0.28f).At(4.1f, 0, -flip * 2.05f);
  if (index % 3 == 1) tile += Coarse(Snowman()).Scale(2.4f).Turn(0, -60, 0).At(2, 0.2f, -kRiverHalfWidth - 2.4f);
  return tile;
}

Piece PassingBanks() {
  const Detail small(0.5f);
  const Shape pine = Coarse(FirTree(kPine, true), 5).Scale(3.2f);
  const Shape smallPine = Coarse(FirTree(kLeaf, true), 6).Scale(2.2f);
  const Shape buoy = Coarse(Buoy().shape);
  Piece banks("Banks");
  for (int i = 0; i < kTiles; ++i) banks.Add(BankTile(i, pine, smallPine, buoy).At(i * kTileLength, 0, 0));
  // They pass by too fast for their shadows to be missed, and these would cost as much again to draw.
  banks.apart = true;
  banks.castsShadows = false;
  return banks;
}

// The snow that the banks stand on, the far hills and the sky, which stay where they are.
Piece Valley() {
  Piece valley("Valley");
  const Shape bank = Box({70, 0.4f, 14}, 0.15f, 2).Fade(0xDCEBFA, kMilk).With(Matte());
  valley.Add(bank.At(10, 0, kRiverHalfWidth + 7) + bank.At(10, 0, -kRiverHalfWidth - 7));
  const Shape hills = Mountain(0xB9D4F0).Scale(9, 6, 9).At(40, -0.5f, 14) +
                      Mountain(0xA9C6EA).Scale(12, 8, 12).At(46, -0.5f, -10) +
                      Mountain(0xC8DDF4).Scale(8, 5, 8).At(36, -0.5f, 0);
  valley.Add(Coarse(hills, 5).With(Matte()));
  Piece& water = valley.Child("Water");
  const Vec2 size(44, 2 * kRiverHalfWidth + 1);
  water.Add(Floor(size, size / kWaterTile, 1).With(Backdrop("textures/boat/river.png")).At(8, -0.02f, 0));
  water.castsShadows = false;
  water.apart = true;
  return valley;
}

// An island of snow with a cabin, pines and a jetty that runs towards -x along the left of the boat's lane.
Piece Island() {
  const Shape mound = Dome(2.6f, 0.9f).Scale(1, 1, 1.3f).Fade(0xCFE3F7, kMilk).With(Matte()).At(0.6f, -0.3f, 0);
  const Shape cabin = Box({1.1f, 0.8f, 0.9f}, 0.05f).Paint(kCoral).At(0, 0.4f, 0) +
                      Box({1.3f, 0.12f, 1.1f}, 0.05f).Paint(kMilk).Turn(0, 0, 28).At(-0.28f, 0.92f, 0) +
                      Box({1.3f, 0.12f, 1.1f}, 0.05f).Paint(kMilk).Turn(0, 0, -28).At(0.28f, 0.92f, 0) +
                      Box({0.28f, 0.46f, 0.05f}, 0.03f).Paint(kWood).At(-0.56f, 0.25f, 0).Turn(0, 90, 0) +
                      Box({0.24f, 0.22f, 0.04f}, 0.03f).Paint(kYellow).With(Glowing()).At(0, 0.5f, -0.46f);
  const Shape jetty = Jetty(30).Scale(3.2f, 3.2f, 1).Turn(0, 90, 0).At(-2.5f, 0.12f, 0.9f);
  const Shape flags = Pennant(1.1f, kYellow).At(-1.6f, 0.1f, 1.35f) + Pennant(1.1f, kPink).At(-3.6f, 0.1f, 1.35f);
  const Shape trees = FirTree(kPine, true).Scale(3).At(1.4f, 0.35f, 1.2f) +
                      FirTree(kLeaf, true).Scale(2.4f).At(1.9f, 0.3f, -1) +
                      FirTree(kPine, true).Scale(3.4f).At(2.4f, 0.2f, 0.2f);
  return {"Island", mound + cabin.Turn(0, -20, 0).At(0.6f, 0.45f, 0) + jetty + flags + trees +
                        LifeRing(0.14f).Turn(0, 90, 0).At(-1.3f, 0.35f, 0.76f)};
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "boat/boat", Boat);
  AddModel(book, "boat/barrel", FloatingBarrel);
  AddModel(book, "boat/banks", PassingBanks, {.onGround = true});
  AddModel(book, "boat/valley", Valley, {.reach = 0.5f});
  AddModel(book, "boat/island", Island, {.onGround = true});
});

}  // namespace
}  // namespace bawl::art::boat
