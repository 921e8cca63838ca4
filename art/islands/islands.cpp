// What grows and stands on each island, and where its buildings go.

#include "art/islands/island.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"

namespace bawl::art {
namespace {

// A dome of radius 1 standing on y = 0, which the callers scale and move. Its colours are well
// lightened, so it looks paler than the island's own ground.
Shape FarHill(Hex color) {
  Detail distant(0.6f);
  return Dome(1, .5f).Fade(Lighter(color, .55f), Lighter(color, .2f)).With(Matte());
}

// Two buildings stand on the hill with the stairs between them, and two on the lawn at either
// side. Plots, paths and props come first, because the scattering fills only what they leave free.
Island Meadow() {
  // Another seed would change both the coast and the scattered plants, so the spots below would
  // need another look.
  Island island(0xFFE6B0, 3);
  island.Plot("Pimbra", {-.58f, .56f});
  island.Plot("Tusselle", {.6f, .56f});
  island.Plot("Zibbet", {-1.33f, -.33f}, .92f);
  island.Plot("Cinema", {1.36f, -.33f}, .92f);
  island.Stairs(0, kCream);
  island.Trail({{0, -.34f}, {.04f, -.75f}, {0, -1.12f}}, kCream);
  // The side paths leave the middle one near z = -.62 and end at the doorsteps. The plot at -.33
  // with scale .92 has its front edge at -.33 - .56 * .92, about -.85.
  island.Trail({{-.16f, -.62f}, {-.6f, -.82f}, {-1.15f, -.8f}}, kCream);
  island.Trail({{.2f, -.62f}, {.6f, -.84f}, {1.12f, -.85f}}, kCream);
  island.Put(Jetty(6).At(0, .05f, 0), {0, -1.3f});

  const Shape apple = RoundTree(kLeaf, kRed), cherry = RoundTree(0xFFB3CF, kMilk);
  island.Put(apple, {0, 1.1f}, 1.15f);
  island.Put(cherry, {-1.5f, .5f}, 1.25f);
  island.Put(apple, {1.52f, .52f}, 1.2f);
  island.Put(FirTree(kPine, false), {-1.88f, .1f}, .85f);
  island.Put(cherry, {1.9f, .08f}, .8f);
  // `side` mirrors both places and turns, so each pair faces the middle alike. The boulders also
  // shift by side * .06 in z, to -1.26 on the left and -1.14 on the right.
  for (const float side : {-1.0f, 1.0f}) {
    island.Put(Lantern(kLilac), {side * .26f, -.24f});
    island.Put(Fence(5), {side * .42f, -1.08f}, .8f, side * -7);
    island.Put(Bush(Mix(kPine, kLeaf, .6f), side < 0 ? kPink : kYellow), {side * .66f, -.13f});
    island.Put(Boulders(0xCFC8EA), {side * 1.62f, -1.2f + side * .06f}, .9f, side * 30);
  }
  island.Put(Toadstool(kRed), {-.72f, -.5f}, 1.25f);
  island.Put(Toadstool(kOrange), {-.58f, -.55f}, .8f);
  island.Put(Star(.06f).Paint(kCoral).Turn(70, 0, 20).At(0, .02f, 0), {.75f, -1.38f});
  // The kinds go by turns, so 17 plants make four each of the first two and three each of the
  // others. The grass comes afterwards and takes spots that are still free.
  island.Scatter({Daisy(kMilk), Tulip(kRose), Daisy(kLilac), Tulip(kYellow), Daisy(kPink, kCream)}, 17);
  island.Scatter({GrassTuft(kLeaf)}, 20);

  // All of this lies at z = 6 or beyond, while the island itself ends before z = 1.5.
  island.Backdrop(Rainbow(2.5f).At(-2.2f, -.9f, 7.5f) + FarHill(kLeaf).At(-4.4f, -.05f, 6.4f) +
                  FarHill(kMint).Scale(.7f).At(-3.3f, 0, 6) + FarHill(kLeaf).Scale(.9f).At(4.4f, 0, 6));
  return island;
}

// One building has the hill to itself here, with firs around it in mirrored pairs and presents
// beside it.
Island Snow() {
  Island island(0xEBE6FF, 8);
  island.Plot("Brimmory", {0, .55f}, 1.1f);
  island.Plot("Kivvia", {-1.25f, -.36f}, 1.02f);
  island.Plot("Cinema", {1.33f, -.33f}, .95f);
  island.Stairs(0, 0xBFE5FF);
  island.Trail({{-.14f, -.36f}, {-.5f, -.76f}, {-1.05f, -.84f}}, 0xC9B8F5);
  island.Trail({{.14f, -.36f}, {.6f, -.72f}, {1.1f, -.86f}}, 0xC9B8F5);
  // The pond is a flat ring and a disc under one scale of .8 in z, so that the water fits its rim.
  // The disc is lifted by .012 to stay above the ground.
  island.Put(Ring(.3f, .035f).Scale(1, 1, .8f) + Disc(.3f).Scale(1, 1, .8f).Paint(kSky).With(Glossy()).At(0, .012f, 0),
             {.02f, -.85f});

  const Shape fir = FirTree(kPine, true), spruce = FirTree(kTeal, true);
  for (const float side : {-1.0f, 1.0f}) {
    // The sizes differ from side to side: 1.2 and 1.4 here, 1.35 and 1.15 for the other firs, so
    // the larger one changes sides.
    island.Put(fir, {side * .82f, .88f}, 1.3f + side * .1f);
    island.Put(spruce, {side * 1.15f, .6f}, .9f);
    island.Put(fir, {side * 1.66f, .42f}, 1.25f - side * .1f);
    island.Put(spruce, {side * 1.92f, 0}, .75f);
    island.Put(Lantern(kRose), {side * .26f, -.16f});
    island.Put(Crystals(side < 0 ? kLilac : kPink), {side * 1.5f, -1.1f});
  }
  // This star belongs to the fir on the right, which stands at the same x and z. Its height is set
  // by hand, so it must change along with that tree's place or scale.
  island.Put(Star(.07f).Paint(kYellow).With(Glowing()).At(0, .97f, 0), {.82f, .88f});
  island.Put(Snowman(), {.62f, -.3f}, 1.05f, 10);
  island.Put(CandyCane(), {-.56f, -.2f}, 1, 180);
  island.Put(Present(kRose, kYellow), {.74f, .3f}, 1, 20);
  island.Put(Present(kLilac, kMilk), {.92f, .32f}, .8f, -15);
  island.Put(Present(kYellow, kRed), {-.78f, .28f}, 1, -20);
  island.Put(Boulders(0xFFFFFF), {-.7f, -1.4f});
  island.Put(Boulders(0xFFFFFF), {.85f, -1.36f}, .8f);
  // These are scaled down beforehand, since Scatter itself varies the size only from .8 to 1.1.
  // Crystals at .5 end up between .4 and .55.
  island.Scatter({Crystals(kSky).Scale(.5f), Bush(kIce, kRed).Scale(.7f), Crystals(kLilac).Scale(.42f)}, 12);

  island.Backdrop(Mountain(0xA9A6EE).Scale(1.6f).At(-3.6f, -.1f, 6.6f) +
                  Mountain(0x9DBDF5).Scale(1.1f).At(-4.7f, 0, 6) + Mountain(0x9DBDF5).Scale(1.3f).At(3.2f, -.1f, 6.8f) +
                  Mountain(0xA9A6EE).Scale(1.6f).At(4.5f, -.1f, 6.4f));
  return island;
}

// The most crowded of the three, with five plots. The cinema stands in front in the middle, so
// there are two flights of stairs, one on each side of it, leading to the two houses on the hill.
Island Tropics() {
  Island island(0xFFEDB8, 21);
  island.Plot("Yolpa", {-.68f, .6f}, .95f);
  island.Plot("Wrenaby", {.7f, .6f}, .95f);
  island.Plot("Selkwyn", {-1.42f, -.3f}, .88f);
  island.Plot("Ismerel", {1.42f, -.26f}, .88f);
  island.Plot("Cinema", {0, -.56f}, .8f);
  island.Stairs(-.62f, kWood);
  island.Stairs(.66f, kWood);
  // Each path starts at the foot of its stairs and bends outwards past the cinema to the house on
  // that side.
  island.Trail({{-.62f, -.3f}, {-.66f, -.68f}, {-1.2f, -.74f}}, kCream);
  island.Trail({{.66f, -.3f}, {.68f, -.7f}, {1.1f, -.8f}}, kCream);

  // One palm serves for the whole island. Mirrored and at different scales, its copies don't look
  // alike.
  const Shape palm = PalmTree();
  island.Put(palm, {-.1f, 1.05f}, 1.25f);
  island.Put(palm.Mirrored(), {-1.5f, .5f}, 1.45f);
  island.Put(palm, {1.52f, .52f}, 1.45f);
  island.Put(palm.Mirrored(), {-1.92f, .05f}, .85f);
  island.Put(palm, {1.92f, .1f}, .9f);
  island.Put(Parasol(kRose).Turn(-8, 0, 10), {-1.05f, -1.28f});
  island.Put(BeachBall(.06f), {-.78f, -1.38f});
  // The ring is tipped by 75 degrees, so it lies almost flat, and is lifted by .03 to rest on the
  // sand rather than sink in.
  island.Put(LifeRing(.07f).Turn(75, 0, 0).At(0, .03f, 0), {.5f, -1.42f});
  island.Put(Star(.06f).Paint(kCoral).Turn(70, 0, 20).At(0, .02f, 0), {1, -1.32f});
  island.Put(Boulders(0xF2B9A8), {1.6f, -1.12f});
  island.Scatter({Fern(kPine), Daisy(kRose), Daisy(kOrange, kCream), Fern(kTeal).Scale(.8f), Daisy(kMilk)}, 12);
  island.Scatter({GrassTuft(kLeaf)}, 14);

  Detail distant(0.6f);
  // The hill is flattened to .5 * .3 = .15 high, and the palms start at .1, so their feet are
  // inside it.
  const Shape islet =
      FarHill(kYellow).Scale(.7f, .3f, .5f) + palm.At(.1f, .1f, 0) + palm.Mirrored().Scale(.75f).At(-.12f, .1f, 0);
  island.Backdrop(islet.At(-4.6f, 0, 5.6f) + islet.Mirrored().Scale(1.15f).At(4.6f, 0, 5.6f));
  return island;
}

// The island functions are passed on without being called here. AddIsland wraps each one, so the
// detail is already lowered when it runs.
const Recipes kRecipes([](Cookbook& book) {
  AddIsland(book, "meadow", Meadow);
  AddIsland(book, "snow", Snow);
  AddIsland(book, "tropics", Tropics);
});

}  // namespace
}  // namespace bawl::art
