// Tusselle's dressing corner in a carnival tent, in the doll's own units: pink and cream striped cloth behind her,
// bunting and a scalloped valance above, a mirror framed in bulbs on her right and a counter of paint pots and brushes
// in front of her, with hat boxes and balloons on her left. She stands on the origin, and the camera looks at her from
// -z.
#include "art/kit/kit.h"
#include "art/props/outdoors.h"

namespace bawl::art::makeup {
namespace {

constexpr float kWallZ = 1.9f;

Shape TentWall() {
  const Vec2 size(9, 5.2f);
  const Shape cloth = Plane(size, {size.x / 0.7f, 1}, 0.5f).With(Backdrop("textures/makeup/tent.png"));
  // The sides fold towards the camera, so a wide screen still sees cloth.
  const Vec2 side(3, 5.2f);
  const Shape flap = Plane(side, {side.x / 0.7f, 1}, 0.5f).With(Backdrop("textures/makeup/tent.png"));
  return cloth.At(0, 1.4f, kWallZ) + flap.Turn(0, -55, 0).At(-4.5f - 0.86f, 1.4f, kWallZ - 1.23f) +
         flap.Turn(0, 55, 0).At(4.5f + 0.86f, 1.4f, kWallZ - 1.23f);
}

Shape Valance() {
  Shape scallops;
  constexpr int kCount = 22;
  for (int i = 0; i < kCount; ++i) {
    const Hex color = i % 2 ? kYellow : kMint;
    scallops += Egg({0.24f, 0.2f, 0.05f}).Paint(color).At(-5.25f + 0.5f * i, 2.05f, kWallZ - 0.25f);
  }
  const Shape rail = Rod({-5.6f, 2.22f, kWallZ - 0.25f}, {5.6f, 2.22f, kWallZ - 0.25f}, 0.07f).Paint(kMilk);
  Shape lights;
  for (int i = 0; i < kCount; ++i) {
    lights += Ball(0.045f).Paint(kAccents[i % 6]).At(-5.25f + 0.5f * i, 1.86f, kWallZ - 0.32f);
  }
  return scallops + rail.With(Glossy()) + lights.With(Glowing());
}

Shape Streamers() {
  return Bunting({-3.2f, 1.78f, 1.45f}, {0, 1.78f, 1.45f}, 9) + Bunting({0, 1.78f, 1.45f}, {3.2f, 1.78f, 1.45f}, 9);
}

// An oval looking-glass in a frame of bulbs, hung beside her.
Shape Mirror() {
  constexpr int kBulbs = 14;
  const Vec3 radii(0.42f, 0.56f, 0.03f);
  Shape frame;
  Path rim;
  for (int i = 0; i <= 48; ++i) {
    const float angle = 2 * kPi * i / 48;
    rim.push_back({std::cos(angle) * radii.x * 1.08f, std::sin(angle) * radii.y * 1.06f, 0});
  }
  frame += Tube(rim, 0.06f).Paint(kGold).With(Glossy());
  Shape bulbs;
  for (int i = 0; i < kBulbs; ++i) {
    const float angle = 2 * kPi * i / kBulbs;
    bulbs +=
        Ball(0.055f).Paint(kCream).At(std::cos(angle) * radii.x * 1.08f, std::sin(angle) * radii.y * 1.06f, -0.05f);
  }
  const Shape glass = Egg(radii).Paint(Mix(kIce, kSky, 0.35f)).With(Glossy()) +
                      Egg({0.08f, 0.22f, 0.01f}).Paint(kMilk).Turn(0, 0, -25).At(-0.18f, 0.18f, -0.03f);
  const Shape stand = Rod({0, -0.62f, 0.05f}, {0, -1.5f, 0.1f}, 0.04f).Paint(kGold) +
                      Cone(0.28f, 0.06f, 0.1f).Paint(kGold).At(0, -1.58f, 0.1f);
  return glass + frame + bulbs.With(Glowing()) + stand.With(Glossy());
}

Shape PaintPot(Hex paint) {
  return Cylinder(0.085f, 0.11f).Paint(kMilk) + Cylinder(0.072f, 0.02f, 0.01f).Paint(paint).At(0, 0.1f, 0) +
         Dome(0.05f, 0.03f).Paint(paint).At(0.01f, 0.115f, 0.01f);
}

Shape Brush(Hex tip, float lean) {
  return (Rod({0, 0, 0}, {0, 0.36f, 0}, 0.014f).Paint(kWood) +
          Rod({0, 0.36f, 0}, {0, 0.42f, 0}, 0.018f).Paint(kSilver) +
          Cone(0.022f, 0.004f, 0.08f).Paint(tip).At(0, 0.42f, 0))
      .Turn(0, 0, lean);
}

Shape Palette() {
  Outline outline;
  for (int i = 0; i < 24; ++i) {
    const float angle = 2 * kPi * i / 24;
    outline.push_back({std::cos(angle) * 0.2f, std::sin(angle) * 0.14f});
  }
  Shape palette = Slab(outline, 0.02f).Paint(kWood).Turn(90, 0, 0);
  const Hex blobs[] = {kPink, kSky, kYellow, kLeaf, kLilac};
  for (int i = 0; i < 5; ++i) {
    const float angle = 0.8f + 1.1f * i;
    palette += Dome(0.03f, 0.012f).Paint(blobs[i]).At(std::cos(angle) * 0.13f, 0.012f, std::sin(angle) * 0.08f);
  }
  return palette.With(Glossy());
}

// The counter in front of her, wide and low: its top is just below her hands, and what is on it keeps to either side
// of her.
Shape DressingTable() {
  const float width = 3.4f;
  const Shape top = Box({width, 0.07f, 0.62f}, 0.03f).Paint(kMilk).At(0, 0.42f, 0);
  const Shape drape = Box({width - 0.1f, 0.42f, 0.05f}, 0.02f).Paint(kLilac).At(0, 0.2f, -0.29f);
  // A row is laid out about its middle, so both run along the whole front from its centre.
  const Shape frill = Ball(0.055f).Paint(kMilk).At(0, 0.37f, -0.32f).Row(28, {0.12f, 0, 0});
  const Shape dots = Ball(0.04f).Paint(kYellow).At(0, 0.18f, -0.33f).Row(12, {0.27f, 0, 0});
  const float on = 0.455f;
  Shape things = PaintPot(kPink).At(-0.92f, on, -0.12f) + PaintPot(kSky).At(-0.72f, on, -0.04f) +
                 PaintPot(kYellow).At(-0.8f, on, 0.14f) + PaintPot(kLeaf).At(0.95f, on, 0.08f) +
                 PaintPot(kLilac).At(1.12f, on, -0.1f);
  const Shape cup = Cylinder(0.08f, 0.2f).Paint(kCoral).At(0.7f, on, 0.02f);
  const Shape brushes = Brush(kPink, 12).At(0.68f, on + 0.04f, 0.02f) + Brush(kSky, -10).At(0.72f, on + 0.04f, 0.03f) +
                        Brush(kYellow, 2).At(0.7f, on + 0.04f, 0);
  const Shape puff = Egg({0.09f, 0.05f, 0.09f}).Paint(kBlush).At(-0.48f, on + 0.04f, -0.12f) +
                     Bow(0.03f).Paint(kPink).At(-0.48f, on + 0.09f, -0.12f);
  things += cup + brushes + puff + Palette().At(0.42f, on + 0.005f, -0.12f);
  return top.With(Glossy()) + drape + frill + dots + things;
}

Shape HatBoxes() {
  const Shape low = Cylinder(0.3f, 0.28f).Paint(kMint) + Cylinder(0.31f, 0.06f).Paint(kMilk).At(0, 0.26f, 0);
  const Shape high = Cylinder(0.22f, 0.24f).Paint(kPink) + Cylinder(0.23f, 0.05f).Paint(kMilk).At(0, 0.22f, 0) +
                     Bow(0.07f).Paint(kYellow).At(0, 0.3f, -0.1f);
  return low + high.At(0.04f, 0.3f, 0) + Star(0.12f).Paint(kYellow).Turn(0, 0, 12).At(0.02f, 0.16f, -0.31f);
}

Piece Corner() {
  const Detail toyLike(0.6f);
  Piece corner("Corner", DressingTable().At(0, 0, -0.62f));
  Piece& wall = corner.Attach({"Tent", TentWall() + Valance() + Streamers()});
  wall.castsShadows = false;
  corner.Attach({"Mirror", Mirror().Turn(0, 14, 0).At(-1.12f, 1.3f, 0.75f)});
  Shape balloons;
  const Hex colors[] = {kPink, kYellow, kSky, kLilac};
  for (int i = 0; i < 4; ++i) balloons += Balloon(Vec3(-0.18f + 0.12f * i, 0.36f + 0.07f * (i % 2), 0), colors[i]);
  corner.Attach({"Boxes", HatBoxes().At(1.2f, 0, 0.7f) + balloons.Scale(2.4f).At(1.2f, 0.58f, 0.7f)});
  const Shape floor = Floor({10, 5}, {10, 5}, 1).Paint(Mix(kWood, kCream, 0.3f)).At(0, 0, 0.5f);
  corner.Attach({"Floor", floor}).castsShadows = false;
  return corner;
}

const Recipes kRecipes([](Cookbook& book) { AddModel(book, "makeup/corner", Corner, {.reach = 0.2f}); });

}  // namespace
}  // namespace bawl::art::makeup
