// The sets of the episodes, and what the cast plays with. The action takes place along x, around the origin.

#include "art/kit/kit.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"
#include "engine/random.h"

namespace bawl::art {
namespace {

// A face about 0.3 across, for the front of something round. Turning its "Mouth" over makes it sad.
Piece Smiling(Piece thing, Vec3 at, float size) {
  const Shape eye = Egg({.032f, .045f, .02f}).Paint(kInk) + Ball(.012f).At(-.008f, .016f, -.016f);
  const Shape cheeks = Egg({.04f, .026f, .014f}).Paint(kPink).At(.145f, -.04f, .024f).Paired();
  // The arc's lowest point is at y = -.05 and its ends at about -.021, so lifting it by .036
  // brings its middle to the origin, the point it turns about. Without the lift, a mouth turned
  // over would jump up the face.
  const Shape mouth = Tube(Arc(.05f, 115, 245), .009f).Paint(kInk).At(0, .036f, 0);
  thing.Add((eye.Row(2, {.17f, 0, 0}).At(0, .03f, .004f).With(Glossy()) + cheeks).Scale(size).At(at));
  // The mouth is a child with its own origin, so it can turn while the eyes stay. Its offset grows
  // with the face: at size 5 it sits .23 below the middle.
  thing.Child("Mouth", at + Vec3(0, -.046f, -.008f) * size).Add(mouth.Scale(size));
  return thing;
}

// Dappled in the colours of the film's world.
Shape Land() {
  // Each vertex gets the same uv in place of the one that Floor gave it, so the shader is handed
  // one constant value over the whole ground.
  const Shape ground = Floor({60, 22}, Vec2(1), 1.5f).At(0, 0, 3).Each([](Shape::Vertex& v) { v.uv = Vec2(1); });
  return ground.With({.name = "Land", .shader = "terrain"});
}

Shape Clouds() {
  const Shape cloud = Cloud(1.2f).With(Matte());
  return cloud.At(-7.5f, 5.4f, 22) + cloud.Scale(.8f).At(1.5f, 6.2f, 23) + cloud.Scale(1.2f).At(9.5f, 5, 24);
}

Shape Hills(Hex near, Hex far) {
  const auto hill = [](Hex color) { return Dome(7, 2.2f).Fade(color, Lighter(color)).With(Matte()); };
  // Neighbours overlap, so no gap opens in a row: near domes are 14 across and 13 apart, far ones
  // 19.6 across and 17 apart. The near row reaches forward to z = 12 and covers the far edge of
  // Land, at z = 14.
  return hill(near).Row(4, {13, 0, 0}).At(0, -.2f, 19) + hill(far).Scale(1.4f).Row(3, {17, 0, 0}).At(0, -.2f, 27);
}

// Small things on both sides of the strip where the cast walks.
Shape Strewn(const std::vector<Shape>& things, int count, float size, float farthest = 5) {
  // The seed is fixed, so a set comes out the same at each bake. Another draw from it would move
  // whatever is placed afterwards.
  Random chance(4);
  Shape all;
  for (int i = 0; i < count; ++i) {
    // Items 0, 3, 6 and so on go in front of the cast, the rest behind it, which leaves z from
    // -1.7 to 1.1 free to walk in.
    const float z = i % 3 ? chance.Range(1.1f, farthest) : chance.Range(-2.4f, -1.7f);
    // The things take turns, so the list must not be empty. A list of three would put just its
    // first thing in front, because the front is also every third item. Along x the spacing is
    // even: 29 items stand .41 apart, from -6 to about 5.6.
    all += things[i % things.size()].Scale(size * chance.Range(.8f, 1.1f)).At(-6 + 12.0f * i / count, 0, z);
  }
  return all;
}

Piece Set(const Shape& near, const Shape& distance) {
  Piece set("Scenery", near);
  // The distance is a piece of its own because shadows are switched off for a piece as a whole,
  // and the near things keep theirs.
  Piece& far = set.Child("Distance").Add(distance);
  far.castsShadows = false;
  return set;
}

Piece Meadow() {
  const Shape apple = RoundTree(kLeaf, kRed), cherry = RoundTree(0xFFB3CF, kMilk);
  Shape near = apple.Scale(4.6f).At(3, 0, 1.6f) + cherry.Scale(4).At(-4.6f, 0, 5) + cherry.Scale(3.4f).At(7, 0, 7) +
               Fence(9).Scale(3).At(-1.2f, 0, 5.5f) + Toadstool(kRed).Scale(3).At(4.4f, 0, 1) +
               Bush(kPine, kPink).Scale(3.5f).Row(2, {8, 0, 0}).At(-2.9f, 0, 4.6f);
  // Declared after the trees, which are therefore built before it exists. It lives until the
  // function returns, so the strewn things and the distance are both made under it.
  Detail small(0.7f);
  near += Strewn({Daisy(kMilk), GrassTuft(kLeaf), Tulip(kRose), Daisy(kLilac), Tulip(kYellow)}, 29, 2);
  return Set(near, Land() + Hills(kLeaf, kMint) + Clouds() + Rainbow(8).At(-3, -2.6f, 26));
}

Piece Snowfield() {
  const Shape fir = FirTree(kPine, true), spruce = FirTree(kTeal, true);
  Shape near = fir.Scale(4).At(-3.6f, 0, 4) + spruce.Scale(3).At(-5.6f, 0, 6) + fir.Scale(3.6f).At(5.6f, 0, 6) +
               spruce.Scale(3.2f).At(3.3f, 0, 4.4f) + CandyCane().Scale(3.4f).At(-2, 0, 3.2f) +
               Lantern(kRose).Scale(3.4f).At(1.9f, 0, 3) + Present(kRose, kYellow).Scale(3).At(-2.8f, 0, 2.6f);
  Detail small(0.7f);
  near += Strewn({Crystals(kLilac), Dome(.12f, .06f).With(Matte()), Crystals(kPink), Dome(.08f, .05f)}, 14, 1.5f);
  return Set(near, Land() + Hills(kIce, kLilac) + Clouds() + Mountain(kLilac).Scale(5).Row(2, {11, 0, 0}).At(0, 0, 22));
}

Shape NightSky() {
  Detail distant(0.6f);
  Random chance(9);
  // The face sits at z = -1.27, just inside the front of a ball of radius 1.3. Flattened makes one
  // shape of the moon and its mouth, so that it can be joined to the sky; the mouth can't be
  // turned after that.
  Shape sky = Smiling({"Moon", Ball(1.3f).Paint(0xFFF3B0)}, {0, 0, -1.27f}, 5).Flattened().At(-6.5f, 5.2f, 26);
  // The stars stand one unit apart, from x = -19.5 to 19.5, and chance decides their size and
  // height. They can't bunch up or leave a wide hole, and at z = 28 they are behind the moon.
  for (int i = 0; i < 40; ++i) {
    sky += Star(chance.Range(.1f, .24f)).Paint(i % 3 ? kCream : kYellow).At(i - 19.5f, chance.Range(1.6f, 15.0f), 28);
  }
  return sky.With(Glowing());
}

Piece Beach() {
  constexpr float kShore = 2.2f;
  // One unit high and centred at y = -.5, so that its top is the ground at y = 0. It ends at z =
  // 2.5, past the sea's near edge at 2.1, and this overlap leaves no gap at the waterline.
  const Shape sand = Box({40, 1, 14}, .5f, 1).At(0, -.5f, kShore - 6.7f).Paint(0xFFE6B0).With(Matte());
  // The first coordinate measures the way out from the shore: 0 at kShore, 1 five units further, 2
  // at z = 12.2. The second runs along the beach. Moving kShore moves sand, sea and this zero line
  // together.
  const Shape sea = Floor({90, 40}, Vec2(1), 2).At(0, -.08f, kShore + 19.9f).Each([](Shape::Vertex& v) {
    v.uv = {(v.position.z - kShore) / 5, v.position.x * .13f};
  });
  // Strewn gets 1.8 as its farthest z, which keeps the small things on dry sand, short of kShore.
  // Its default of 5 would set some of them out in the sea.
  const Shape near =
      PalmTree().Scale(3.8f).At(-3.9f, 0, 1.3f) + PalmTree().Scale(3.2f).Turn(0, 180, 0).At(4.6f, 0, 1.5f) +
      Box({1.7f, .06f, 1.1f}).Paint(kPink).At(-1.8f, .01f, 0) + Lantern(kYellow).Scale(3).At(-3, 0, .7f) +
      BeachBall(.22f).At(3.2f, 0, .9f) +
      Strewn({Star(.07f).Paint(kCoral).Turn(80, 0, 20).At(0, .02f, 0), Boulders(kLilac).Scale(.5f)}, 10, 1.6f, 1.8f);
  return Set(near, sand + sea.With({.name = "Sea", .shader = "sea"}) + NightSky());
}

// Its string ends at the origin.
Piece Zonkwell() {
  const Shape string = Tube(Curve({{0, 0, 0}, {.02f, .25f, 0}, {-.02f, .5f, 0}, {0, .75f, 0}}), .008f);
  // The egg's lowest point is at y = .77 and the string ends at .75. The little cone, from .72 to
  // .79, covers the joint.
  const Shape rubber = Egg({.3f, .35f, .28f}).At(0, 1.12f, 0) + Cone(.05f, .02f, .07f).At(0, .72f, 0);
  return Smiling({"Balloon", string + rubber.Paint(kRed).With(Glossy())}, {0, 1.12f, -.275f}, 1);
}

Piece LittleStar() { return Smiling({"Star", Star(.36f).Paint(kYellow).With(Glowing())}, {0, 0, -.125f}, .75f); }

// Bluer than the ground, to stand out against it.
Shape Snowball(float radius) { return Ball(radius).Fade(0xB5D4F7, 0xF2FAFF).With(Matte()); }

Piece SnowmanHead() {
  // The big ball picks out the hat's band: it cuts the side of the crown where y = sqrt(1.12² -
  // .17²) - 1, about .11 up. A larger radius makes the band taller.
  const Shape hat = Cylinder(.27f, .04f) + Cylinder(.17f, .28f).PaintWhere(clay::Ball({0, -1, 0}, 1.12f), kYellow);
  const Shape scarf = Ring(.24f, .07f).At(0, -.25f, 0) + Box({.13f, .34f, .06f}).Turn(30, 0, 12).At(.15f, -.4f, -.33f);
  // The hat is lifted first and turned afterwards, so it swings about the middle of the head and
  // stays seated on the ball. Turned first, it would tip where it stands and lift off on one side.
  const Shape head = Snowball(.33f) + scarf.Paint(kRose) + hat.Paint(kPlum).At(0, .26f, 0).Turn(0, 0, -12);
  return Smiling({"Head", head}, {0, 0, -.322f}, 1.2f);
}

Piece SnowmanArms() {
  const Shape twig = Rod({.35f, .1f, 0}, {.8f, .38f, 0}, .025f) + Rod({.68f, .3f, 0}, {.84f, .24f, 0}, .018f);
  // The two buttons belong to this piece and so come and go with the twigs. At z = -.49 they sit
  // on the front of a snowball of radius .5.
  return {"Arms", twig.Paint(kCocoa).Paired() + Ball(.045f).Paint(kBlue).Row(2, {0, .16f, 0}).At(0, -.02f, -.49f)};
}

// It points at the camera.
Piece Carrot() {
  const Shape leaves = Leaf(.16f, .07f).Turn(25, 0, 0).Around(3).Paint(kPine).At(0, .01f, 0);
  return {"Carrot", (Rod({0, 0, 0}, {0, -.32f, 0}, .06f, .015f).Paint(kOrange) + leaves).Turn(90, 0, 0)};
}

// Its floor is at y = 0, and its bow towards +z.
Piece Boat() {
  // The outline goes up the outside, over the rim and down to the floor, which gives the hull a
  // thickness. It is round here; the scaling below makes it an oval, longer along z, and leaves
  // the heights alone.
  const Shape hull = Lathe({{0, -.3f}, {.7f, -.25f}, {.95f, .3f}, {.85f, .3f}, {.7f, 0}, {0, 0}}).Paint(kCoral) +
                     Ring(.9f, .07f).Paint(kMilk).At(0, .28f, 0);
  const Shape sail =
      Slab({{0, .7f}, {0, 2.1f}, {-1, .7f}}, .04f).Paint(kMilk) + Star(.17f).Paint(kYellow).At(-.35f, 1.1f, .04f);
  return {"Boat",
          hull.Scale(1.1f, 1, 1.3f) +
              (Cylinder(.035f, 2.2f).Paint(kToffee) + sail + Ball(.07f).Paint(kRose).At(0, 2.2f, 0)).At(0, 0, -.7f)};
}

const Recipes kRecipes([](Cookbook& book) {
  // The first entry spells out std::pair to settle the type of the list; the others are built to
  // match it.
  for (const auto& [name, set] : {std::pair("meadow", &Meadow), {"snowfield", &Snowfield}, {"beach", &Beach}}) {
    AddModel(book, std::string("films/") + name, set, {.reach = .4f});
  }
  AddModel(book, "films/balloon", Zonkwell);
  AddModel(book, "films/star", LittleStar);
  AddModel(book, "films/snowball", [] { return Piece("Snowball", Snowball(.5f)); });
  AddModel(book, "films/snowman_head", SnowmanHead);
  AddModel(book, "films/snowman_arms", SnowmanArms);
  AddModel(book, "films/carrot", Carrot);
  AddModel(book, "films/boat", Boat);
});

}  // namespace
}  // namespace bawl::art
