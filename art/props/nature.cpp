/*
 * Builds plants, stones and a rainbow out of solids that are turned, painted and added up, each
 * function returning a new shape. The trees, the fern and the flowers hand the finished sum to
 * Swaying last, since it sets the material of the whole and measures its full height. A Detail
 * affects what is made after it in its scope, so its place among the statements decides which
 * parts are cut coarser.
 */
#include "art/props/nature.h"

#include <cmath>

#include "art/props/revolve.h"

namespace bawl::art {
namespace {

// A long leaf that leaves the origin towards -z and droops.
Shape Frond(float length, float width, float droop) {
  return Leaf(length, width).Turn(-90, 0, 0).Warp([=](Vec3 p) {
    // Here out runs from 0 at the stem to 1 at the tip, and |x| folds the sides down along the
    // midrib. The tip ends at length * (0.75 - droop): the palm's .36 with 1.15 hangs to -.144,
    // while the fern's droop of .3 keeps it above the origin.
    const float out = -p.z / length;
    return p + Vec3(0, length * (0.75f * out - droop * out * out) - std::abs(p.x) * 0.35f, 0);
  });
}

Shape Stalk(float height) {
  Detail coarse(0.5f);
  return (Cone(.006f, .005f, height, 0) + Leaf(height * .7f, .035f).Turn(0, 0, 42).Paired()).Paint(kPine);
}

}  // namespace

Shape Swaying(const Shape& shape, float amount) {
  const float height = shape.Extent().max.y;
  return shape.With(Satin().Named("Foliage").Shader("foliage")).Each([=](Shape::Vertex& vertex) {
    // The weight is zero at the foot, amount * height at the top and a quarter of that halfway up,
    // so a low plant needs a larger amount for the same weight. The top must lie above y = 0,
    // since height divides.
    vertex.uv.x = amount * vertex.position.y * vertex.position.y / height;
  });
}

Shape RoundTree(Hex leaves, Hex fruit) {
  const Shape crown = Ball(.2f).At(0, .56f, 0) + Ball(.145f).At(.15f, .43f, 0).Paired() + Ball(.15f).At(0, .42f, -.09f);
  Shape tree = crown.Fade(leaves, Lighter(leaves, .3f)) +
               Lathe({{.075f, 0}, {.042f, .06f}, {.036f, .36f}}, 1, 10).Paint(kToffee);
  // Set after the crown, so that only the fruit is coarser. The spots lie on the crown's surface,
  // all towards the front.
  Detail coarse(0.8f);
  for (const Vec3& spot : {Vec3(-.19f, .46f, -.135f), Vec3(.03f, .45f, -.235f), Vec3(.21f, .43f, -.13f),
                           Vec3(-.06f, .63f, -.175f), Vec3(.12f, .6f, -.155f)}) {
    tree += Ball(.028f).Paint(fruit).At(spot);
  }
  return Swaying(tree);
}

// Each tier hides the top of the one below it, and its snow hides most of its needles: the tree is made from the top
// down, snow before needles and the trunk last, so that what hides is drawn first and what it hides is never shaded.
Shape FirTree(Hex needles, bool snowy) {
  Shape tree;
  for (int tier = 2; tier >= 0; --tier) {
    const float radius = .23f - .055f * tier, height = .29f - .03f * tier, base = .1f + .17f * tier;
    const auto skirt = [&](float hem, float puff) {
      return Revolve(Detail::Scaled(24, 12), [=](float angle) -> Outline {
        // The hem is a share of the tier's height and r shrinks with it, so the snow, with a hem
        // of .3, follows the same cone, only puff further out. At 12 sides cos(angle * 6) just
        // alternates between 1 and -1; fewer would lose the six scallops.
        const float edge = hem + .06f * std::cos(angle * 6), r = radius * (1 - edge) + puff;
        return {{r * .6f, edge * height},
                {r, edge * height + .008f},
                {r * .93f, edge * height + .035f},
                {.025f + puff, height * .93f + puff},
                {0, height + puff}};
      });
    };
    if (snowy) tree += skirt(.3f, .016f).At(0, base, 0);
    tree += skirt(0, 0).Paint(Lighter(needles, .08f * tier)).At(0, base, 0);
  }
  tree += Cone(.045f, .04f, .14f, 0).Paint(kToffee);
  return Swaying(tree, .5f);
}

Shape PalmTree() {
  constexpr int kRings = 7;
  const auto spine = [](float t) { return Vec3(.17f * t * t, .7f * t, 0); };
  Shape palm;
  for (int i = 0; i < kRings; ++i) {
    const float t = static_cast<float>(i) / kRings, radius = .052f - .018f * t;
    // Rings start .1 apart in height and are .115 tall, so each reaches into the next and the bent
    // trunk stays closed.
    palm += Lathe({{radius * .75f, 0}, {radius, .095f}, {radius * .8f, .115f}}, 0, 10)
                .Paint(i % 2 ? kToffee : Lighter(kToffee, .25f))
                .Along(spine(t + .14f) - spine(t))
                .At(spine(t));
  }
  // The second whorl is turned by 36 degrees, half of the 72 between fronds, and so fills the gaps
  // of the first.
  const Shape crown = Frond(.36f, .17f, 1.15f).Paint(Mix(kPine, kLeaf, .5f)).Around(5) +
                      Frond(.27f, .14f, .5f).Paint(Lighter(kLeaf, .15f)).Turn(0, 36, 0).Around(5) +
                      Ball(.036f).Paint(kCocoa).At(0, -.035f, -.05f).Around(3);
  return Swaying(palm + crown.Turn(-10, 0, -10).At(spine(1)), 1.3f);
}

Shape Bush(Hex leaves, Hex berries) {
  Shape bush = (Ball(.1f).At(0, .07f, 0) + Ball(.07f).At(.1f, .04f, -.01f).Paired()).Fade(leaves, Lighter(leaves, .3f));
  Detail coarse(0.7f);
  for (const Vec3& spot :
       {Vec3(-.11f, .075f, -.066f), Vec3(-.015f, .13f, -.076f), Vec3(.045f, .07f, -.09f), Vec3(.12f, .085f, -.055f)}) {
    bush += Ball(.016f).Paint(berries).At(spot);
  }
  return bush;
}

Shape Fern(Hex leaves) {
  Detail coarse(0.7f);
  return Swaying(Frond(.17f, .08f, .3f).Paint(leaves).Around(5) +
                     Leaf(.19f, .07f).Paint(Lighter(leaves, .2f)).Turn(0, 0, 22).Paired(),
                 2);
}

Shape GrassTuft(Hex color) {
  const Shape blade = Lathe({{.009f, 0}, {.011f, .03f}, {0, .07f}}, 0, 4);
  return (blade + blade.Scale(.8f).Turn(0, 0, 32).Paired()).Paint(color);
}

Shape Daisy(Hex petals, Hex middle) {
  Detail coarse(0.6f);
  return Swaying(Stalk(.1f) + Flower(.05f, petals, middle).Turn(25, 0, 0).At(0, .115f, -.008f), 2.5f);
}

Shape Tulip(Hex petals) {
  // Three petals of four sides each. The last point lies below the rim, which makes the cup
  // hollow.
  const Shape cup = Revolve(12, [](float angle) -> Outline {
    return {{0, 0}, {.024f, .008f}, {.031f, .03f}, {.023f, .056f + .011f * std::cos(angle * 3)}, {0, .04f}};
  });
  return Swaying(Stalk(.1f) + cup.Paint(petals).At(0, .09f, 0), 2.5f);
}

Shape Toadstool(Hex cap) {
  Shape toadstool = Cone(.032f, .022f, .07f).Paint(kCream) + Dome(.07f, .058f).Paint(cap).At(0, .06f, 0);
  Detail coarse(0.7f);
  return toadstool + Egg({.015f, .006f, .015f}).Turn(-48, 0, 0).At(0, .094f, -.054f).Around(5) +
         Egg({.016f, .006f, .016f}).At(0, .116f, 0);
}

Shape Boulders(Hex color) {
  Detail coarse(0.7f);
  return (Egg({.11f, .09f, .09f}).At(0, .03f, 0) + Egg({.065f, .05f, .06f}).At(.12f, .015f, -.04f))
      .Fade(Darker(color, .12f), Lighter(color, .3f));
}

Shape Crystals(Hex color) {
  // Faded before it is copied, so that each shard runs through the whole range of colour.
  const Shape shard = Lathe({{.028f, 0}, {.042f, .15f}, {0, .22f}}, 0, 6).Fade(color, Lighter(color, .75f));
  return (shard + shard.Scale(.68f).Turn(0, 0, 30).At(-.02f, 0, -.02f) +
          shard.Scale(.55f).Turn(0, 0, -36).At(.02f, 0, -.02f))
      .With(Glossy());
}

Shape Mountain(Hex rock) {
  const auto slope = [](float from, float scallop, float puff) {
    return Revolve(42, [=](float angle) {
      const float hem = from + scallop * std::cos(angle * 7);
      Outline profile{{.75f * (1 - hem), hem}};
      for (const float t : {.04f, .5f, .8f}) {
        // The cap of .9 on y keeps the point below the next one at .94: a hem of .6 and t = .8
        // give .92, which becomes .9. Each angle yields six points, as Revolve needs equally many.
        const float y = glm::mix(hem, 1.0f, t);
        profile.emplace_back(.75f * (1 - y) + puff + .03f * t, std::min(y, .9f));
      }
      profile.insert(profile.end(), {{.055f, .94f + puff}, {0, .955f + puff}});
      return profile;
    });
  };
  // The snow first, so that the rock it covers is not shaded.
  return (slope(.55f, .05f, .025f) + slope(0, 0, 0).Fade(rock, Lighter(rock, .3f))).With(Matte());
}

Shape Rainbow(float radius) {
  Detail coarse(0.5f);
  const float band = radius * .042f;
  Shape bow;
  for (const Hex color : {kPink, kCoral, kYellow, kMint, kSky, kLilac}) {
    Path arc;
    // Clock(0) points up, so at 100 degrees both ends of the bow dip a little below y = 0.
    for (int degrees = -100; degrees <= 100; degrees += 8) arc.emplace_back(Clock(degrees) * radius, 0);
    bow += Tube(arc, band).Paint(Lighter(color, .15f));
    // Less than the two bands that a tube is thick, so neighbouring colours overlap and leave no
    // gap.
    radius -= band * 1.6f;
  }
  return bow.With(Matte().Named("Rainbow").Set("_Glow", .6f));
}

}  // namespace bawl::art
