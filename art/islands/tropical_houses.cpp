// The houses of the tropics: a watering can, a jewel box, a sand castle and a seashell.

#include "art/islands/building.h"
#include "art/props/outdoors.h"
#include "art/props/revolve.h"

namespace bawl::art {
namespace {

// The stem starts at height .55, just under the can's soil at .57, so its foot is hidden. It bends
// through 40% of the way out at half the climb: for a flower at (-.2, .77), through (-.08, .66).
Shape TallFlower(Vec3 at, float radius, Hex petals, Hex middle) {
  return Tube(Curve({{0, .55f, 0}, {at.x * .4f, (at.y + .55f) / 2, 0}, at + kForward * .02f}), .012f).Paint(kPine) +
         Flower(radius, petals, middle, 6).Turn(12, 0, 0).At(at);
}

Piece WateringCan() {
  Shape can = Cone(.34f, .28f, .58f).Fade(kSky, Lighter(kSky, .35f)).With(Glossy());
  can += (Ring(.285f, .028f).At(0, .58f, 0) + Ring(.34f, .026f).At(0, .026f, 0)).Paint(kYellow);
  can += Dome(.27f, .1f).Paint(kPine).At(0, .57f, 0);
  // Both ends of the handle lie slightly inside the tapering wall, .27 against a radius of .288
  // and .32 against .326, so no open end shows.
  can += Tube(Curve({{.27f, .5f, 0}, {.44f, .52f, 0}, {.5f, .34f, 0}, {.32f, .14f, 0}}), .035f).Paint(kYellow);
  const Shape rose = Cone(.04f, .1f, .08f).Paint(kYellow) + Dome(.085f, .02f).Paint(kCream).At(0, .078f, 0);
  can += Rod({-.28f, .18f, 0}, {-.48f, .52f, -.03f}, .065f, .038f).Paint(kSky).With(Glossy()) +
         rose.Along({-.65f, .8f, -.35f}).At(-.47f, .51f, -.03f);
  // The can narrows as it rises, so each window has its own radius: the wall is .294 at height
  // .445 and .312 at .27. Change the cone and these must follow.
  can += OnWall(RoundWindow(.058f), .295f, 0, .445f) + OnWall(ArchWindow(.085f), .317f, 46, .27f).Paired();
  can += TallFlower({-.2f, .77f, -.08f}, .11f, kPink, kYellow) + TallFlower({.2f, .75f, -.08f}, .1f, kLilac, kCream) +
         Leaf(.2f, .1f).Paint(kLeaf).Turn(-35, 0, 55).At(-.05f, .62f, -.14f).Paired() +
         Rod({0, .6f, 0}, {0, .88f, 0}, .013f).Paint(kPine);

  Piece house =
      Building("WateringCan", can, {.at = {0, .01f, -.375f}, .door = kCoral, .emblem = Flower(.045f, kMilk)}, 1.2f);
  house.Child("Spin", {0, .89f, -.04f}).Add(Flower(.135f, kYellow, kOrange, 8));
  house.Child("Drips", {-.54f, .6f, -.07f});
  return house;
}

// The profile runs from the bottom point out to the girdle, up to the table's edge and in to its
// centre: four points, so three bands of eight facets.
Shape Gem(float radius, Hex color) {
  const Outline cut{{0, -radius}, {radius, 0}, {radius * .6f, radius * .48f}, {0, radius * .48f}};
  Shape gem;
  for (size_t band = 0; band + 1 < cut.size(); ++band) {
    // Mixing the two directions follows the straight chord between them, not the arc, so the facet
    // is flat. The function refers to `cut` and `band` by reference, so it is valid only within
    // this pass of the loop.
    const Shape facet = Surface(1, 1, [&](float u, float v) {
      const Vec2 point = glm::mix(cut[band], cut[band + 1], v);
      return glm::mix(Compass(22.5f), Compass(-22.5f), u) * point.x + kUp * point.y;
    });
    const Hex shade = Lighter(color, .22f * band);
    // A facet and its lighter neighbour, 45 degrees on, are repeated four times, so light and dark
    // alternate round the stone.
    gem += (facet.Paint(shade) + facet.Paint(Lighter(shade, .35f)).Turn(0, 45, 0)).Around(4);
  }
  return gem.With(Glossy());
}

Piece JewelBox() {
  Shape box = Box({.74f, .43f, .52f}, .04f).Fade(Mix(kPlum, kLilac, .7f), Lighter(kLilac, .3f)).Grounded();
  box += Slab(ArchOutline(.56f, .29f), .78f, .035f).Turn(0, 90, 0).Fade(kRose, kPink).With(Glossy()).At(0, .43f, 0);
  const Shape strap =
      Tube(Arc(.28f, -90, 90), .024f).Turn(0, 90, 0).At(.27f, .44f, 0) + Ball(.05f).At(.34f, .035f, -.24f);
  box += (strap.Paired() + Box({.82f, .05f, .6f}).At(0, .43f, 0) + Cone(.09f, .05f, .05f).At(0, .71f, 0))
             .Paint(kGold)
             .With(Glossy());
  box += Heart(.08f).Paint(kRed).With(Glossy()).Turn(25, 0, 0).At(0, .56f, -.265f) +
         Gem(.045f, kMint).Turn(-62, 0, 0).At(.16f, .56f, -.26f).Paired();
  box += HeartWindow(.06f, kGold).At(.245f, .2f, -.262f).Paired();
  Shape pearls;
  // The height grows with the square of i, so the string sags: .335 in the middle and .3935 at the
  // ends. The pearls are .042 wide and at most .037 apart across, so they stay close together.
  for (int i = -3; i <= 3; ++i) pearls += Ball(.021f).At(.235f + .037f * i, .335f + .0065f * i * i, -.29f);
  box += pearls.Paint(kMilk).With(Glossy()).Paired();

  Piece house = Building("JewelBox", box,
                         {.at = {0, .01f, -.285f}, .door = kTeal, .frame = kGold, .emblem = Gem(.035f, kPink)}, 1.16f);
  // This gem reaches .16 below its centre, to .73, so its point rests within the gold mount, which
  // spans .71 to .76.
  house.Child("Turn", {0, .89f, 0}).Add(Gem(.16f, 0x55C8FA));
  house.Child("Glitter", {0, .88f, -.1f});
  return house;
}

// The widths follow the radius, but the collar and merlons have fixed heights and reach .075 above
// `height`. The fade is applied to the joined tower, so one gradient runs through all its parts.
Shape SandTower(float radius, float height) {
  constexpr Hex kSand = 0xFFD68C;
  const Shape merlon = Box({radius * .55f, .07f, .045f});
  return (Cone(radius * 1.12f, radius * .92f, height) + Cylinder(radius * 1.1f, .06f).At(0, height - .04f, 0) +
          OnWall(merlon, radius * .92f, 0, height + .04f).Around(6))
      .Fade(Mix(kSand, kOrange, .3f), Lighter(kSand, .25f))
      .With(Matte());
}

Piece SandCastle() {
  Shape castle = SandTower(.27f, .38f) + SandTower(.15f, .28f).At(0, .38f, .02f) +
                 SandTower(.115f, .48f).At(.35f, 0, -.1f).Paired();
  // A hat is twice as tall as its radius. The one of .12 at height .69 peaks at .93, so the
  // pennant set at .9 starts inside its tip. Each hat is narrower than its ring of merlons and
  // sits within it.
  const auto hat = [](float radius, Hex color) {
    return Gores({{radius, 0}, {radius * .55f, radius}, {0, radius * 2}}, 8, color, kMilk);
  };
  castle += hat(.12f, kRose).At(0, .69f, .02f) + Pennant(.16f, kTeal).At(0, .9f, .02f);
  castle += (hat(.085f, kSky) + Ball(.024f).Paint(kYellow).At(0, .175f, 0)).At(.35f, .51f, -.1f).Paired();
  castle += ArchWindow(.075f, kCoral).At(0, .53f, -.13f) + ArchWindow(.06f, kCoral).At(.35f, .3f, -.215f).Paired();
  castle += Bunting({.03f, .85f, -.04f}, {.35f, .68f, -.13f}, 4).Paired();
  castle +=
      Star(.05f).Paint(kPink).Turn(0, 0, 18).At(-.35f, .12f, -.23f) + Star(.042f).Paint(kLilac).At(.35f, .11f, -.23f);

  Piece house =
      Building("SandCastle", castle,
               {.at = {0, .01f, -.32f}, .door = kBlue, .frame = kCoral, .emblem = Star(.04f).Paint(kYellow)}, 1.22f);
  // The origin lies on the outer wall of the right-hand tower, and the balloons are placed from
  // there, so a turn of this child pivots at the wall.
  house.Child("Sway", {.47f, .2f, -.05f})
      .Add(Balloon({.08f, .42f, 0}, kRed) + Balloon({-.03f, .55f, .06f}, kYellow) +
           Balloon({.12f, .58f, .08f}, kLilac));
  return house;
}

Shape PianoSteps() {
  constexpr float kKey = .062f;
  Shape keys = Box({kKey * .92f, .04f, .2f}).Paint(kMilk).Row(8, {kKey, 0, 0}).At(0, .02f, 0);
  // The row of eight white keys is centred, so the joints between them fall on whole multiples of
  // kKey. Leaving out joints -1 and 3 groups the dark keys in two and three, as on a piano.
  for (const int gap : {-3, -2, 0, 1, 2}) keys += Box({.034f, .03f, .1f}).Paint(kNavy).At(kKey * gap, .048f, .04f);
  return keys.With(Glossy());
}

Piece Seashell() {
  Shape shell;
  for (int rib = -4; rib <= 4; ++rib) {
    // The ribs fan out 13.5 degrees apart, to 54 on either side, and shorten with the square of
    // their number, from .74 in the middle to .484 at the ends, which rounds the shell's edge.
    const float length = .74f - .016f * rib * rib;
    shell += Rod({0, 0, 0}, {0, length, 0}, .04f, .115f)
                 .Scale(1, 1, .75f)
                 .Fade(kMilk, rib % 2 ? kLilac : kPink)
                 .Turn(0, 0, rib * 13.5f)
                 .At(0, .06f, .1f + .012f * (rib % 2));
  }
  shell += Lathe({{.28f, 0}, {.33f, .2f}, {.24f, .46f}, {0, .5f}}).Fade(0xA6EBE6, kMilk).At(0, 0, -.04f);
  // The gloss goes on before the windows join, so they keep their own finish. They are set round
  // the axis first, then moved back by the same -.04 as the body they sit on.
  shell = shell.With(Glossy()) + OnWall(RoundWindow(.048f, kLilac), .305f, 45, .24f).Paired().At(0, 0, -.04f);
  shell += PianoSteps().At(0, 0, -.52f) + Star(.06f).Paint(kCoral).Turn(30, 0, 15).At(.14f, .42f, -.23f);
  Shape coral;
  for (const float degrees : {-42.0f, -15.0f, 12.0f, 38.0f}) {
    // Branches that lean more are shorter: .172 at 12 degrees and .127 at 42.
    coral += Rod({0, 0, 0}, {0, .19f - std::abs(degrees) * .0015f, 0}, .012f, .03f).Turn(0, 0, degrees);
  }
  shell += coral.Paint(kCoral).At(-.42f, 0, -.2f) + coral.Scale(.8f).Paint(kYellow).At(.42f, 0, -.22f);

  Piece house =
      Building("Seashell", shell, {.at = {0, .04f, -.37f}, .door = kLilac, .emblem = Star(.04f).Paint(kYellow)}, 1.1f);
  house.Child("Pulse", {0, .57f, -.06f})
      .Add(Ball(.095f).Fade(kBlush, 0xFFFFFF).With(Glossy().Named("Pearl").Set("_Glow", .35f)));
  house.Child("Notes", {0, .1f, -.55f});
  return house;
}

const Recipes kRecipes([](Cookbook& book) {
  AddBuilding(book, "Yolpa", WateringCan);
  AddBuilding(book, "Wrenaby", JewelBox);
  AddBuilding(book, "Selkwyn", SandCastle);
  AddBuilding(book, "Ismerel", Seashell);
});

}  // namespace
}  // namespace bawl::art
