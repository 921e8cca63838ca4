// The mermaid's cove: a sunny beach between rocks, with the sea behind and a flat rock in the middle on which the host
// stands at the origin. Seaweed sways at the rocks' feet, and shells, starfish and coral lie about.
#include "art/kit/kit.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"

namespace bawl::art::mermaid {
namespace {

constexpr Hex kSand = 0xFFE6B0, kWetSand = 0xF7D3A3, kRock = 0xC9B8E8, kDeepRock = 0xA996D6;

// A frond that rises in a gentle wave and tapers to its tip.
Shape Kelp(float height, Hex color, float lean) {
  const Path stem =
      Curve({{0, 0, 0}, {lean * .3f, height * .3f, 0}, {-lean * .2f, height * .6f, .02f}, {lean * .4f, height, 0}});
  const Shape frond = Tube(stem, {.045f, .05f, .035f, .01f}).Fade(Darker(color, .15f), Lighter(color, .25f));
  // Little floats along it, as kelp has.
  Shape floats;
  for (const float t : {.35f, .62f, .85f}) {
    const Vec3 along = stem[static_cast<size_t>(t * static_cast<float>(stem.size() - 1))];
    floats += Ball(.032f).Paint(Lighter(color, .35f)).At(along + Vec3(.04f, 0, 0));
  }
  return frond + floats;
}

Shape SeaweedClump(Hex color, float height) {
  return Swaying(Kelp(height, color, .12f) + Kelp(height * .78f, Lighter(color, .1f), -.1f).At(.12f, 0, .05f) +
                     Kelp(height * .62f, Darker(color, .08f), .08f).At(-.11f, 0, .04f),
                 .6f);
}

Shape Rock(Vec3 size, Hex color) {
  Detail coarse(0.8f);
  return (Egg(size).At(0, size.y * .6f, 0) + Egg(size * .62f).At(size.x * .7f, size.y * .35f, -size.z * .2f) +
          Egg(size * .5f).At(-size.x * .72f, size.y * .28f, size.z * .15f))
      .Fade(Darker(color, .12f), Lighter(color, .2f))
      .With(Matte());
}

// A scallop: a fan of ribs over a little hinge.
Shape Scallop(float radius, Hex color) {
  Shape shell;
  for (int rib = 0; rib < 7; ++rib) {
    const float angle = -60 + rib * 20.0f;
    shell += Egg({radius * .2f, radius * .08f, radius * .55f}).At(0, 0, radius * .45f).Turn(0, angle, 0);
  }
  shell += Box({radius * .5f, radius * .1f, radius * .25f}, .4f).At(0, 0, -radius * .1f);
  return shell.Fade(color, Lighter(color, .45f)).With(Glossy()).At(0, radius * .06f, 0);
}

Shape Conch(float length, Hex color) {
  return Lathe({{0, 0}, {length * .32f, length * .2f}, {length * .28f, length * .55f}, {0, length}})
      .Fade(color, Lighter(color, .5f))
      .With(Glossy())
      .Turn(0, 0, 80)
      .At(0, length * .3f, 0);
}

Shape Starfish(float radius, Hex color) { return Star(radius).Paint(color).Turn(90, 0, 0).At(0, .02f, 0); }

// The flat-topped rock the host stands on, with a ring of small stones and shells round its foot.
Shape Perch() {
  const Shape top = Cylinder(.62f, .42f, .5f).Fade(kDeepRock, kRock).With(Matte()) +
                    Egg({.7f, .12f, .55f}).Paint(Lighter(kRock, .15f)).With(Matte()).At(0, .4f, 0);
  return top + Scallop(.14f, kPink).Turn(0, 20, 0).At(-.55f, 0, -.35f) + Starfish(.09f, kCoral).At(.5f, 0, -.45f) +
         Conch(.22f, kCream).At(.7f, 0, -.1f);
}

Shape Beach() {
  const Shape sand = Box({30, 1, 12}, .5f, 1).At(0, -.5f, -1).Fade(kWetSand, kSand).With(Matte());
  const Shape sea = Floor({90, 40}, Vec2(1), 2).At(0, -.06f, 24).Each([](Shape::Vertex& v) {
    v.uv = {(v.position.z - 5) / 5, v.position.x * .13f};
  });
  return sand + sea.With({.name = "Sea", .shader = "sea"});
}

Shape Distance() {
  Detail distant(0.6f);
  const Shape islet = Dome(2.2f, .7f).Fade(kSand, kWetSand).With(Matte()) + PalmTree().Scale(2.4f).At(-.4f, .55f, 0) +
                      PalmTree().Scale(1.9f).Turn(0, 140, 0).At(.7f, .5f, .2f);
  return islet.At(-9, 0, 26) + Dome(1.4f, .4f).Paint(kSand).With(Matte()).At(11, 0, 30) +
         PalmTree().Scale(2).At(11, .3f, 30) + Cloud(1.6f).Paint(kMilk).With(Glowing()).At(-4, 7, 34) +
         Cloud(2.1f).Paint(kMilk).With(Glowing()).At(8, 8.5f, 38);
}

Piece Cove() {
  Piece cove("Cove", Beach() + Distance());
  cove.Add(Perch());
  // Rocks close the beach on both sides, with seaweed at their feet.
  cove.Add(Rock({1.3f, 1.2f, 1}, kRock).At(-3.6f, 0, .8f) + Rock({.9f, .8f, .8f}, kDeepRock).At(-2.6f, 0, 1.8f) +
           Rock({1.4f, 1.4f, 1.1f}, kRock).Turn(0, 160, 0).At(3.8f, 0, 1) +
           Rock({.8f, .7f, .7f}, kDeepRock).At(2.7f, 0, 2));
  cove.Add(SeaweedClump(kTeal, 1.4f).At(-2.9f, 0, .2f) + SeaweedClump(kLeaf, 1.1f).At(-2.2f, 0, 1.2f) +
           SeaweedClump(kPine, 1.6f).At(3.1f, 0, .3f) + SeaweedClump(kMint, 1.0f).At(2.3f, 0, 1.4f) +
           SeaweedClump(kTeal, .8f).At(-1.3f, 0, -.6f) + SeaweedClump(kLeaf, .7f).At(1.4f, 0, -.7f));
  Detail small(0.7f);
  cove.Add(Crystals(kPink).Scale(2.2f).At(-1.7f, 0, .4f) + Crystals(kCoral).Scale(1.8f).At(1.9f, 0, .5f) +
           Scallop(.16f, kLilac).Turn(0, -30, 0).At(-1, 0, -1.1f) +
           Starfish(.1f, kYellow).Turn(0, 25, 0).At(1.1f, 0, -1.2f) +
           Conch(.2f, kBlush).Turn(0, 200, 0).At(-.5f, 0, -1.5f) + Boulders(kRock).Scale(2).At(.7f, 0, -1.6f) +
           Starfish(.08f, kPink).At(-2.1f, 0, -1.3f) + Scallop(.12f, kYellow).At(2.4f, 0, -1.2f) +
           LifeRing(.28f).Turn(70, 0, 10).At(-3.1f, .05f, -.6f) + BeachBall(.2f).At(3.2f, .2f, -.7f));
  return cove;
}

const Recipes kRecipes([](Cookbook& book) { AddModel(book, "mermaid/cove", Cove, {.reach = .2f}); });

}  // namespace
}  // namespace bawl::art::mermaid
