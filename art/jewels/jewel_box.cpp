// The jewel box on a dressing table in a tropical room, in metres: the table top is at y = 0, and the box stands on
// the origin. Its tray has six recesses, one for each shape of gem, and its lid turns on the back edge.
#include "art/house/shell.h"
#include "art/house/toys.h"
#include "art/kit/kit.h"
#include "art/props/nature.h"

namespace bawl::art::jewels {
namespace {

constexpr float kBoxWidth = 0.56f, kBoxDepth = 0.36f, kBoxHeight = 0.08f;
constexpr float kWallZ = 0.75f;
constexpr Hex kVelvet = 0x7A3C8C, kDeepVelvet = 0x5C2A70;

// The outlines of the six shapes, as they are cut into the tray and as the gems are cut; each about 0.1 across.
Outline ShapeOutline(int shape) {
  switch (shape) {
    case 0:
      return {{-.04f, -.04f}, {.04f, -.04f}, {.04f, .04f}, {-.04f, .04f}};
    case 2:
      return {{0, .056f}, {.054f, -.036f}, {-.054f, -.036f}};
    case 3:
      return {{-.064f, -.021f}, {.064f, -.021f}, {.064f, .021f}, {-.064f, .021f}};
    case 4: {
      Outline pentagon;
      for (int corner = 0; corner < 5; ++corner) pentagon.push_back(Clock(corner * 72.0f) * .05f);
      return pentagon;
    }
    case 5:
      return StarOutline(.055f, 5, .48f);
    default:
      return {};
  }
}

// A gem: a glossy, faceted stone, lying flat, its bottom at y = 0.
Shape Gem(int shape, Hex color) {
  const Finish sparkle = Glossy();
  Shape gem;
  if (shape == 1) {
    gem = Ball(.044f).At(0, .044f, 0);
  } else {
    gem = Slab(ShapeOutline(shape), .045f, .003f).Turn(90, 0, 0).At(0, .0225f, 0);
  }
  const Shape table = gem.Scale(.7f, .3f, .7f).At(0, .033f, 0);
  return (gem.Fade(Darker(color, .2f), Lighter(color, .3f)) + table.Paint(Lighter(color, .55f))).With(sparkle);
}

constexpr std::array<Hex, 6> kGemColors{0xFA5A6A, 0x5FA0F2, 0x7FDB84, 0xFFC43D, 0xBBA0F2, 0xFF8FB4};

Shape Recess(int shape) {
  if (shape == 1) return Disc(.05f).Paint(kDeepVelvet).With(Matte());
  return Slab(ShapeOutline(shape), .004f, 0).Scale(1.12f).Turn(90, 0, 0).Paint(kDeepVelvet).With(Matte());
}

// The golden rim that covers a ready recess, with crisp corners so that the shapes are told apart at a glance. It is
// scaled along x to grow in.
Shape Rim(int shape) {
  Outline outline = shape == 1 ? Outline() : ShapeOutline(shape);
  if (shape == 1) {
    for (int step = 0; step < 24; ++step) outline.push_back(Clock(step * 15.0f) * .05f);
  }
  constexpr float kThickness = .0055f;
  Shape rim;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i] * 1.2f, to = outline[(i + 1) % outline.size()] * 1.2f;
    rim += Rod({from.x, 0, from.y}, {to.x, 0, to.y}, kThickness) + Ball(kThickness).At(from.x, 0, from.y);
  }
  return rim.Paint(kGold).With(Glossy());
}

Piece JewelBox() {
  const Shape body = Box({kBoxWidth, kBoxHeight, kBoxDepth}, .02f).At(0, kBoxHeight / 2, 0).Fade(kRose, kPink);
  const Shape tray = Box({kBoxWidth - .04f, .01f, kBoxDepth - .04f}, .004f).Paint(kVelvet).With(Matte());
  // A golden frame round the tray.
  const Shape side = Box({kBoxWidth + .01f, .014f, .022f}, .006f), end = Box({.022f, .014f, kBoxDepth + .01f}, .006f);
  const Shape trim = (side.At(0, 0, kBoxDepth / 2) + side.At(0, 0, -kBoxDepth / 2) + end.At(kBoxWidth / 2, 0, 0) +
                      end.At(-kBoxWidth / 2, 0, 0))
                         .Paint(kGold)
                         .With(Glossy());
  Shape feet;
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f}) feet += Ball(.018f).Paint(kGold).At(x * .25f, .008f, z * .15f);
  }
  return {"Box", (body + trim.At(0, kBoxHeight - .004f, 0) + tray.At(0, kBoxHeight - .003f, 0) + feet).With(Satin())};
}

// Hinged on its back edge, at the origin: it lies along -z, over the box, when shut.
Piece Lid() {
  const Shape shell = Box({kBoxWidth, .05f, kBoxDepth}, .02f).At(0, .025f, -kBoxDepth / 2).Fade(kPink, kRose);
  const Shape heart = Heart(.055f).Paint(kGold).With(Glossy()).Turn(90, 0, 0).At(0, .052f, -kBoxDepth / 2);
  Shape pearls;
  for (int i = 0; i < 11; ++i) pearls += Ball(.009f).Paint(kMilk).At(-.25f + i * .05f, .052f, -.02f);
  const Shape lining = Box({kBoxWidth - .05f, .006f, kBoxDepth - .05f}, .003f).Paint(kVelvet).With(Matte());
  return {"Lid", shell.With(Satin()) + heart + pearls.With(Glossy()) + lining.At(0, -.001f, -kBoxDepth / 2)};
}

Piece DressingTable() {
  Piece room("Room");
  const Vec2 wall(5, 3);
  room.Add(Plane(wall, wall / 0.8f, .5f).With(Backdrop("textures/house/wall_shells.png")).At(0, 1.1f, kWallZ));
  room.Add(Floor({5, 3}, Vec2(5, 3) / 1.2f, 1).With(Backdrop("textures/house/planks.png")).At(0, -.75f, -.4f));
  AddWindow(room, HouseStyle::Cottage, {1.45f, .85f}, false);
  // The table, with a frill round its edge.
  const Shape doily = Disc(.42f).Scale(1, 1, .75f).Paint(kMilk).With(Matte()).At(0, .002f, 0) +
                      Ring(.42f, .012f).Scale(1, 1, .75f).Paint(kPink).At(0, .004f, 0);
  const Shape top = Box({2.6f, .06f, 1.2f}, .03f).At(0, -.03f, .1f).Fade(kToffee, kWood) + doily +
                    Box({2.5f, .7f, 1.1f}, .04f).At(0, -.41f, .12f).Fade(kBlush, kPink);
  Shape frill;
  for (int i = 0; i < 26; ++i) frill += Ball(.05f).Scale(1, .6f, .5f).At(-1.25f + i * .1f, -.09f, -.5f);
  room.Add((top + frill.Paint(kPink)).With(Satin()));
  // The mirror behind the box, framed in shells.
  const Shape frame = Ring(.36f, .05f).Scale(1, 1.3f, 1).Turn(90, 0, 0).Fade(kGold, kYellow).With(Glossy());
  const Shape glass = Disc(.34f).Scale(1, 1.3f, 1).Turn(-90, 0, 0).Fade(kIce, kSky).With(Glossy());
  Shape shells;
  for (int i = 0; i < 8; ++i) {
    const Vec2 at = Clock(i * 45.0f) * Vec2(.37f, .48f);
    shells += Ball(.04f).Scale(1, 1, .5f).Paint(i % 2 ? kPink : kCream).At(at.x, at.y, -.02f);
  }
  room.Add((frame + glass + shells).At(0, .6f, kWallZ - .05f));
  // Things on the table: a bottle of scent and a little vase of hibiscus.
  const Shape vase = Lathe({{.05f, 0}, {.07f, .06f}, {.03f, .16f}, {.04f, .19f}}).Paint(kTeal).With(Glossy());
  const Shape hibiscus = Flower(.06f, kRose, kYellow, 5).Turn(-60, 0, 0).At(0, .22f, -.02f) +
                         Flower(.05f, kCoral, kYellow, 5).Turn(-50, 30, 0).At(.04f, .2f, .02f) +
                         Leaf(.12f, .05f).Paint(kLeaf).Turn(-30, 20, 40).At(-.03f, .19f, 0);
  const Shape scent = Lathe({{.045f, 0}, {.05f, .08f}, {.02f, .11f}}).Paint(kLilac).With(Glossy()) +
                      Ball(.028f).Paint(kPink).With(Glossy()).At(0, .13f, 0);
  // A hand mirror, a powder puff and shells: nothing on the table looks like a gem but the gems.
  const Shape handMirror =
      (Cylinder(.07f, .014f).Paint(kLilac) + Disc(.058f).Paint(kIce).With(Glossy()).At(0, .0145f, 0) +
       Rod({0, .007f, -.07f}, {0, .007f, -.19f}, .014f).Paint(kLilac))
          .Turn(0, 35, 0);
  const Shape puff = Dome(.07f, .04f).Paint(kBlush).With(Matte()) + Ball(.018f).Paint(kPink).At(0, .045f, 0);
  Shape shell;
  for (int rib = 0; rib < 7; ++rib) {
    shell += Egg({.012f, .008f, .05f}).At(0, 0, .045f).Turn(0, -54 + rib * 18.0f, 0);
  }
  shell = shell.Fade(kCoral, Lighter(kCoral, .5f)).With(Glossy()).At(0, .006f, 0);
  room.Add(vase.At(-.85f, 0, .35f) + hibiscus.At(-.85f, 0, .35f) + scent.At(.8f, 0, .4f) +
           handMirror.At(.78f, 0, -.32f) + puff.At(-.78f, 0, -.28f) + shell.Turn(0, 20, 0).At(-.98f, 0, .02f) +
           shell.Turn(0, -40, 0).At(1.02f, 0, .12f));
  room.Add(PottedPlant(1.4f).At(-1.7f, -.75f, .3f) + PalmTree().Scale(1.3f).At(1.9f, -.75f, .5f));
  return room;
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "jewels/room", DressingTable, {.reach = .2f});
  AddModel(book, "jewels/box", JewelBox, {.onGround = true});
  AddModel(book, "jewels/lid", Lid);
  for (int shape = 0; shape < 6; ++shape) {
    const std::string name = std::to_string(shape);
    AddModel(book, "jewels/gem" + name, [shape] { return Piece("Gem", Gem(shape, kGemColors[shape])); },
             {.onGround = true});
    AddModel(book, "jewels/recess" + name, [shape] { return Piece("Recess", Recess(shape)); });
    AddModel(book, "jewels/rim" + name, [shape] { return Piece("Rim", Rim(shape)); });
  }
});

}  // namespace
}  // namespace bawl::art::jewels
