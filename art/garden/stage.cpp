// The garden on the tropical island, seen from the front: a lawn with a bed of dark soil, a fence behind it with
// bushes in bloom, palms, a strip of beach and the sea. The ground is y = 0; the bed lies between x = ±3.2 and z = 0.7
// to 3.9, and the boxes stand in front of it.
#include "art/garden/garden_art.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"
#include "engine/random.h"

namespace bawl::art::garden {
namespace {

constexpr Hex kGrass = 0x8FE39A, kSoil = 0xC68A5E, kSand = 0xFFEDB8;
// The toys of the islands are a fifth of the garden's size.
constexpr float kIslandScale = 5;

// Asks for half of the triangles. Calling it on something already simplified halves it again.
Shape Far(const Shape& thing) { return thing.Simplified(std::ssize(thing.triangles) / 2); }

Shape Lawn() {
  // The colours are mixed before the lawn is moved, so z is the floor's own here, from -7 to 7. At
  // the far edge the mix reaches about 0.8, and a little of the grass colour remains.
  const Shape lawn = Floor({30, 14}, Vec2(1), 1.5f).Fade(Darker(kGrass, 0.08f), kGrass).Each([](Shape::Vertex& v) {
    // Far grass is paler, as if in the haze off the sea.
    v.color = glm::mix(v.color, Vec3(Rgb(Lighter(kGrass, 0.35f))), glm::smoothstep(2.0f, 9.0f, v.position.z));
  });
  return lawn.At(0, 0, 0.5f).With(Matte());
}

Shape Bed() {
  const Outline edge = Rounded({{-3.2f, 0.6f}, {3.2f, 0.6f}, {3.3f, 4}, {-3.3f, 4}}, 3);
  // The outline is drawn upright, with its second number as y. The turn about x lays it flat and
  // makes that number the z of the garden.
  const Shape soil = Slab(edge, 0.06f, 0.03f).Turn(90, 0, 0).Paint(kSoil).At(0, 0.0f, 0);
  Shape rim;
  Random chance(5);
  // The limit is a little over 3.2 because adding 0.4 again and again is not exact; with 3.2
  // itself the last stone could go missing. Each side gets 17 stones.
  for (float x = -3.2f; x <= 3.21f; x += 0.4f) {
    for (const float z : {0.5f, 4.1f}) {
      rim += Egg({0.2f, 0.07f, 0.12f})
                 .Paint(Mix(kMilk, 0xE8D5C4, chance.Value()))
                 .At(x, 0.03f, z + chance.Range(-0.03f, 0.03f));
    }
  }
  return (soil + Far(rim)).With(Matte());
}

Shape Beach() {
  // Ground, sand and sea lie at y = 0, -0.02 and -0.05, and each runs on under the one before:
  // sand from z = 4.7 under a lawn that ends at 7.5, sea from 9.3 under sand that ends at 9.7. The
  // steps keep the overlaps from flickering.
  return Floor({34, 5}, Vec2(1), 1.5f).Fade(Darker(kSand, 0.05f), kSand).At(0, -0.02f, 7.2f).With(Matte());
}

Shape Sea() {
  // Squaring v crowds the rows of the mesh near the beach, where the eye is closest: halfway
  // through them the water is just 15 of its 60 units out.
  const Shape water =
      Surface(24, 12, [](float u, float v) { return Vec3((u - 0.5f) * 90, -0.05f, 9.3f + v * v * 60); });
  return water
      .Each([](Shape::Vertex& vertex) { vertex.uv = {(vertex.position.z - 9.3f) / 6, vertex.position.x * 0.1f}; })
      .With({.name = "Sea", .shader = "sea"});
}

Shape FenceAlong(float fromX, float toX, float z) {
  // A picket takes 0.375 at this scale. The count is rounded down, so the fence never outgrows its
  // span: 6.8 units hold 18. toX must be the greater of the two.
  const int pickets = static_cast<int>((toX - fromX) / (0.075f * kIslandScale));
  return Fence(pickets, kMilk).Scale(kIslandScale).At((fromX + toX) / 2, 0, z);
}

Shape Pot(Hex color, const Shape& plant) {
  const Shape pot = Cone(0.22f, 0.3f, 0.42f).Paint(color) +
                    Ring(0.3f, 0.045f).Paint(Lighter(color, 0.3f)).At(0, 0.42f, 0) +
                    Cylinder(0.27f, 0.03f).Paint(kCocoa).At(0, 0.4f, 0);
  // The plant stands just inside the soil, whose top is at 0.43. Scaling the finished pot scales
  // the plant too: a bush at 4 in a pot at 0.8 ends up at 3.2.
  return pot + plant.At(0, 0.42f, 0);
}

Shape Hibiscus(Hex petals) {
  return Puff(FlowerOutline(0.13f, 5, 0.5f), 0.04f).Paint(petals) +
         Rod({0, 0, 0}, {0, 0.04f, -0.12f}, 0.012f).Paint(kYellow) + Ball(0.03f).Paint(kRose).At(0, 0.04f, -0.12f);
}

// A hedge behind the fence, in bloom.
Shape Hedge(float fromX, float toX, float z) {
  Shape hedge;
  Random chance(11);
  // Even the smallest ball is 0.99 wide, more than the step of 0.85, so the hedge has no holes.
  // Its half height, 0.44 times size, exceeds the 0.35 it is raised by, which sinks its foot into
  // the ground.
  for (float x = fromX; x <= toX; x += 0.85f) {
    const float size = chance.Range(0.9f, 1.2f);
    hedge += Ball(0.55f * size)
                 .Scale(1, 0.8f, 0.8f)
                 .Fade(Darker(kPine, 0.1f), Mix(kPine, kLeaf, 0.5f))
                 .At(x, 0.35f * size, z);
  }
  // The balls are thinned out before the flowers are added, and once more with them at the end.
  // The flowers, with their finer outline, go through it once.
  hedge = Far(hedge);
  for (float x = fromX + 0.3f; x <= toX; x += 0.7f) {
    const Hex petals = std::array{kRose, kOrange, kPink, kYellow}[chance.Range(0, 4)];
    hedge += Hibiscus(petals).Turn(-20, chance.Range(-30.0f, 30.0f), 0).At(x, chance.Range(0.45f, 0.75f), z - 0.42f);
  }
  return Far(hedge);
}

Shape Islet() {
  Detail distant(0.6f);
  return Dome(3, 0.9f).Fade(0xF8E3A8, kSand).Scale(1, 1, 0.5f) +
         PalmTree().Scale(kIslandScale * 0.9f).At(0.3f, 0.5f, 0) +
         PalmTree().Mirrored().Scale(kIslandScale * 0.7f).At(-0.8f, 0.4f, 0.2f);
}

}  // namespace

Piece Stage() {
  // Seen from afar, and mostly in the blur behind the bed.
  const Detail toyLike(0.42f);
  Piece stage("Garden");
  stage.Add(Lawn() + Bed() + Beach());
  // Simplified once, then reused for all five palms; mirroring some of them hides that they are
  // the same tree.
  const Shape palm = Far(PalmTree()).Scale(kIslandScale);
  Shape nature = palm.Scale(1.1f).At(-5.6f, 0, 5.6f) + palm.Mirrored().Scale(1.2f).At(5.9f, 0, 5.8f) +
                 palm.Scale(0.95f).At(-8.4f, 0, 2.4f) + palm.Mirrored().At(8.8f, 0, 2.2f) +
                 palm.Mirrored().Scale(0.9f).At(2.3f, 0, 7.6f);
  nature += Hedge(-7.5f, 7.5f, 5.2f);
  // The two runs leave a gateway between x = -0.7 and 0.7, and the lanterns stand at either side
  // of it, slightly in front.
  nature += Far(FenceAlong(-7.5f, -0.7f, 4.55f) + FenceAlong(0.7f, 7.5f, 4.55f));
  nature += Lantern(kLilac).Scale(kIslandScale).At(-0.85f, 0, 4.45f) +
            Lantern(kLilac).Scale(kIslandScale).At(0.85f, 0, 4.45f);
  nature += Pot(0xF08C64, Fern(kPine).Scale(kIslandScale * 0.9f)).At(-5, 0, 0.4f) +
            Pot(0xF7A6C1, Bush(kLeaf, kRose).Scale(kIslandScale * 0.8f)).Scale(0.8f).At(-5.8f, 0, 1.3f) +
            Pot(0xFFC46B, Fern(kTeal).Scale(kIslandScale * 0.8f)).Scale(0.9f).At(5.1f, 0, 2.6f);
  nature += Bush(Mix(kPine, kLeaf, 0.6f), kYellow).Scale(kIslandScale * 1.3f).At(-6.6f, 0, 3.4f) +
            Bush(Mix(kPine, kLeaf, 0.6f), kPink).Scale(kIslandScale * 1.2f).At(6.6f, 0, 4);
  nature += Boulders(0xF2B9A8).Scale(kIslandScale).At(-4.4f, 0, -1.6f) +
            Boulders(0xE8D5F2).Scale(kIslandScale * 0.8f).At(5.2f, 0, -1.2f);
  Random chance(4);
  for (int i = 0; i < 26; ++i) {
    // Tufts alternate between left and right and keep at least 4.2 from the middle, clear of the
    // bed, whose edge is at about 3.3.
    const float side = i % 2 ? 1.0f : -1.0f;
    // Braces fix the order of the two draws, x before z. As arguments of an ordinary call they
    // could be drawn in either order, and the garden could differ between compilers.
    const Vec3 at{side * chance.Range(4.2f, 9.0f), 0, chance.Range(-2.5f, 4.2f)};
    const Shape tuft =
        i % 3 == 0 ? Daisy(std::array{kMilk, kRose, kYellow}[i % 3 == 0 ? (i / 3) % 3 : 0]) : GrassTuft(kLeaf);
    nature += tuft.Scale(kIslandScale * chance.Range(0.8f, 1.2f)).Turn(0, chance.Range(0.0f, 360.0f), 0).At(at);
  }
  // The edge of the lawn nearest the eye, low enough for the boxes to slide over.
  for (int i = 0; i < 34; ++i) {
    const Vec3 at{chance.Range(-6.0f, 6.0f), 0, chance.Range(-2.6f, -1.1f)};
    const Hex petals = std::array{kMilk, kPink, kYellow, kLilac}[i % 4];
    // Grass draws a shade from chance and a daisy does not. Changing which one is planted
    // therefore shifts the tufts after it.
    const Shape low = i % 2 ? GrassTuft(Mix(kLeaf, kPine, chance.Value() * 0.5f)) : Daisy(petals).Scale(0.7f);
    nature += low.Scale(kIslandScale * chance.Range(0.7f, 1.1f)).Turn(0, chance.Range(0.0f, 360.0f), 0).At(at);
  }
  nature += Toadstool(kRed).Scale(kIslandScale).At(-5.2f, 0, -1.4f) +
            Toadstool(kOrange).Scale(kIslandScale * 0.7f).At(-4.7f, 0, -1.7f) +
            Boulders(0xF2D6C4).Scale(kIslandScale * 0.6f).At(4.6f, 0, -1.9f);
  nature += Parasol(kRose).Scale(kIslandScale * 0.9f).Turn(-6, 0, 8).At(-3.2f, 0, 7.4f) +
            BeachBall(0.3f).At(-1.8f, 0.3f, 7.2f) + Star(0.25f).Paint(kCoral).Turn(80, 0, 20).At(3.6f, 0.04f, 7.6f);
  stage.Add(nature);
  // The sea and the islets are a separate piece so that the two settings below reach them and not
  // the garden. The islets stand well within the water, which runs from z = 9.3 to 69.3.
  Piece& far = stage.Attach(
      {"Distance", Sea() + Far(Islet()).At(-16, 0, 34) + Far(Islet()).Mirrored().Scale(1.3f).At(21, 0, 40)});
  far.apart = true;
  far.castsShadows = false;
  return stage;
}

namespace {

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "garden/stage", Stage, {.reach = 0.3f, .onGround = true});
});

}  // namespace
}  // namespace bawl::art::garden
