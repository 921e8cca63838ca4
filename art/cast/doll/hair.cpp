/*
 * Builds a head of hair by adding three layers: a cap that hugs the skull, a fringe over the face,
 * and a style for the sides, back or crown. Hair is the way in; it takes hair and ties from
 * StyleOf as separate shapes, so each can have its own colour, and joins them to the rest. Parts
 * are placed through SkullPoint by bearing from the front, degrees down from the crown and lift
 * off the skull, where a negative lift buries a root. Nothing is kept between calls.
 */
#include "art/cast/doll/hair.h"

#include <cmath>

#include "art/cast/doll/figure.h"
#include "art/kit/clip.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// Lift of the cap above its hem; the grooves vary it by up to .005 either way, so it stays between
// .019 and .029.
constexpr float kCapThickness = 0.024f;

// Combed from the crown down to the hairline, where it rounds off into the skin.
Shape Cap() {
  // Bearing from the front against degrees down: 47 at the brow, 136 at the nape. Both sides share
  // these keys, as the lookup takes the absolute bearing.
  const Track<float> hairline{{0, 47}, {35, 52}, {68, 78}, {84, 88}, {108, 118}, {180, 136}};
  return Surface(48, 12, [&](float u, float v) {
    // The bearing runs from 180 to -180, so the seam falls at the back, where the groove wave is
    // at its crest on both edges and they meet. combed is 1 at the hairline and 0 at the crown,
    // which also fades the grooves out where they would crowd together.
    const float around = 180 - 360 * u, combed = 1 - std::pow(v, 1.4f);
    const float grooves = .005f * std::cos(glm::radians(around * 12)) * combed;
    // Over the first .17 of v the lift climbs from -.012, under the skin, to full thickness. lip *
    // (2 - lip) levels off as it reaches 1, so the ramp ends without a crease.
    const float lip = std::min(1.0f, v / .17f);
    return SkullPoint(around, hairline(std::abs(around)) * combed,
                      (kCapThickness + grooves + .012f) * lip * (2 - lip) - .012f);
  });
}

// A tapering lock along a curve over the forehead, given as seen from the front.
Shape Lock(Vec2 root, Vec2 bend, Vec2 tip, float width, float tipWidth = 0.18f) {
  const int steps = 10;
  Path path;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    // A quadratic curve: it is only pulled toward bend, and at t = .5 it is a quarter root, half
    // bend and a quarter tip.
    const Vec2 flat = glm::mix(glm::mix(root, bend, t), glm::mix(bend, tip, t), t);
    const Vec2 unit = (flat - Vec2(0, .01f)) / Vec2(.295f, .28f);
    // Depth comes from an ellipsoid standing in for the head. The floor of .01 keeps the root real
    // for points outside its outline, which get a depth of .1.
    const float depth = std::sqrt(std::max(.01f, 1 - glm::dot(unit, unit)));
    // Scaling from .975 to 1.01 sinks the root below that ellipsoid and brings the tip just
    // outside it.
    path.push_back(Vec3(flat, depth * .27f) * (.975f + .035f * t));
  }
  return Tube(path, {width * .86f, width, width * .92f, width * (.55f + tipWidth * .45f), width * tipWidth});
}

// Balls scattered evenly over the skull, as far down as `lowest` says for each bearing.
Shape Curls(int count, float radius, float lift, const Track<float>& lowest) {
  // Nothing reads this object, so any effect comes from its being constructed and alive; an
  // unnamed temporary would be destroyed before the first Ball.
  const Detail coarse(0.72f);
  Shape curls;
  for (int i = 0; i < count; ++i) {
    // Equal steps in the cosine give each ball the same share of the sphere, and the golden angle
    // keeps neighbours from lining up. count covers the whole sphere, so fewer come out once those
    // below the limit are skipped.
    const float down = glm::degrees(std::acos(1 - 2 * (i + .5f) / count)),
                around = std::remainder(i * 137.508f, 360.0f);
    if (down < lowest(std::abs(around)))
      curls += Ball(radius * (.9f + .1f * (i % 3))).At(SkullPoint(around, down, lift));
  }
  return curls;
}

// Fourteen balls spiral over a solid core. Centred at .6 of the radius and .47 in size, they reach
// 1.07 times radius, while the .85 core fills the gaps.
Shape Puffball(float radius) {
  const Detail coarse(0.68f);
  Shape puff = Ball(radius * .85f);
  for (int i = 0; i < 14; ++i) {
    const float height = 1 - (i + .5f) / 7;
    puff +=
        Ball(radius * .47f).At((Compass(i * 137.508f) * std::sqrt(1 - height * height) + kUp * height) * radius * .6f);
  }
  return puff;
}

// Parted, Curls and Bare go without the temple locks; Parted's own outer locks already run down
// the sides. A value with no case gives an empty shape.
Shape FringeOf(Fringe fringe) {
  const Shape temples = Lock({.13f, .23f}, {.24f, .16f}, {.272f, .02f}, .04f).Paired();
  Shape locks;
  switch (fringe) {
    case Fringe::Swept:
      return temples + Lock({-.05f, .25f}, {-.02f, .135f}, {.085f, .125f}, .05f) +
             Lock({.02f, .25f}, {.09f, .165f}, {.185f, .135f}, .046f) +
             Lock({-.07f, .25f}, {-.095f, .17f}, {-.165f, .14f}, .044f);
    case Fringe::Straight:
      // The square term curves the cut edge: tips end at .15 in the middle and .134 at the sides.
      for (float i : {-2, -1, 0, 1, 2}) {
        locks += Lock({i * .04f, .255f}, {i * .07f, .2f}, {i * .08f, .15f - .004f * i * i}, .046f, .62f);
      }
      return temples + locks;
    case Fringe::Parted:
      return (Lock({.025f, .245f}, {.08f, .13f}, {.245f, .085f}, .052f) +
              Lock({.05f, .26f}, {.23f, .2f}, {.278f, -.02f}, .046f))
          .Paired();
    case Fringe::Side:
      return temples + Lock({.11f, .235f}, {.03f, .13f}, {-.16f, .125f}, .055f) +
             Lock({.07f, .26f}, {-.1f, .21f}, {-.245f, .085f}, .052f) +
             Lock({.12f, .235f}, {.16f, .17f}, {.21f, .125f}, .036f);
    case Fringe::Curls:
      for (int i = -4; i <= 4; ++i) {
        // The square term takes the row from 49 degrees down in the middle to 79.4 at bearing 76.
        // For negative odd i, i % 2 is -1, which still counts as true, so both sides alternate
        // alike.
        locks += Ball(i % 2 ? .046f : .055f).At(SkullPoint(i * 19.0f, 49 + 1.9f * i * i + (i % 2 ? 2 : 0), 0));
      }
      return locks;
    case Fringe::Wisps:
      return temples + Lock({0, .25f}, {-.015f, .18f}, {.02f, .115f}, .044f) +
             Lock({.06f, .25f}, {.09f, .2f}, {.135f, .145f}, .04f).Paired();
    case Fringe::Bare:
      return Tube(Curve({SkullPoint(0, 44, .008f), SkullPoint(-7, 54, .004f), SkullPoint(0, 62, .003f),
                         SkullPoint(8, 58, .003f), SkullPoint(4, 54, .003f)},
                        3),
                  {.022f, .014f, .006f});
  }
  return {};
}

// Thick strands all round the back, down to `length` below the middle of the head and curling by `flick` at the end.
Shape Curtain(float length, float flick) {
  const Detail coarse(0.8f);
  Shape strands;
  for (int i = 0; i < 9; ++i) {
    // Bearings run from 84 to 276, centred on the back at 180, which leaves the face open.
    const float around = 84 + 24.0f * i;
    const Vec3 out = Compass(around), widest = SkullPoint(around, 88, 0);
    strands += Tube(Curve({SkullPoint(around, 42, -.025f), SkullPoint(around, 66, -.012f), widest,
                           widest - kUp * (length * .6f), widest - kUp * length + out * flick},
                          3),
                    {.04f, .062f, .074f, .072f, flick > 0 ? .026f : .045f});
  }
  return strands;
}

// A gathered tail: three strands that fan out from one band.
Shape Tail(const Path& through, float width) {
  const Detail coarse(0.85f);
  Shape tail = Tube(Curve(through, 5), {width * .45f, width * .9f, width * 1.08f, width * .75f, width * .2f});
  for (float side : {-1, 1}) {
    Path beside = through;
    // Starting at 1 keeps the strands on one root. Later points fan out in z, .049 each way for a
    // width of .082, and the last is raised so the side strands end above the middle one.
    for (size_t i = 1; i < beside.size(); ++i)
      beside[i] += Vec3(-.012f, i + 1 == beside.size() ? .05f : 0, side * width * .6f);
    tail += Tube(Curve(beside), {width * .35f, width * .72f, width * .6f, width * .15f});
  }
  return tail;
}

// The skull point without lift serves as the outward direction, so the ring circles hair growing
// straight out there.
Shape Band(float around, float down, float lift, float radius) {
  return Ring(radius, .018f).Along(SkullPoint(around, down, 0)).At(SkullPoint(around, down, lift));
}

// For a radius of .105 the centre is lifted .0985 and the lobes reach down .0903, so the bun
// starts .008 off the skull, within the cap's thickness.
Shape Bun(float around, float down, float radius) {
  const Shape lobes = Egg(Vec3(.62f, .86f, .62f) * radius).At(0, 0, radius * .42f).Around(6);
  return lobes.Along(SkullPoint(around, down, 0)).At(SkullPoint(around, down, .025f + radius * .7f));
}

// ties has a default so that a style without bands can return its hair alone.
struct Style {
  Shape hair, ties{};
};

Style Braids() {
  Style style;
  for (int i = 0; i < 5; ++i) {
    style.hair += Egg(Vec3(.058f, .048f, .052f) * (1 - .06f * i))
                      .Turn(0, 0, i % 2 ? 35 : -35)
                      .At(.285f + .022f * i + (i % 2 ? .008f : -.008f), -.07f - .052f * i, -.07f);
  }
  style.hair = (style.hair + Rod({.392f, -.345f, -.07f}, {.42f, -.4f, -.07f}, .034f, .01f)).Paired();
  // The band at -.315 hides the gap between the last bead, centred at -.278, and the loose end
  // that starts at -.345.
  style.ties = Ring(.026f, .016f).Turn(0, 0, 22).At(.384f, -.315f, -.07f).Paired();
  return style;
}

Style StyleOf(Hairdo hairdo) {
  Style style;
  switch (hairdo) {
    case Hairdo::Short:
      break;
    case Hairdo::Bob:
      return {Curtain(.17f, -.035f)};
    case Hairdo::Long:
      return {Curtain(.36f, .06f)};
    case Hairdo::Pigtails:
      return {Tail({{.29f, .03f, -.07f},
                    {.39f, .03f, -.07f},
                    {.45f, -.08f, -.07f},
                    {.44f, -.2f, -.06f},
                    {.51f, -.27f, -.06f}},
                   .082f)
                  .Paired(),
              Band(103, 86, .04f, .042f).Paired()};
    case Hairdo::Braids:
      return Braids();
    case Hairdo::Ringlets:
      return {Tube(Spiral(.048f, .022f, -.27f, 3), {.05f, .046f, .022f}).Turn(0, 0, 8).At(.345f, .02f, -.06f).Paired(),
              Band(100, 80, .025f, .046f).Paired()};
    case Hairdo::Puffs:
      return {Puffball(.145f).At(SkullPoint(98, 76, .135f)).Paired(), Band(98, 76, .028f, .075f).Paired()};
    case Hairdo::Buns:
      return {Bun(95, 44, .105f).Paired(), Band(95, 44, .028f, .075f).Paired()};
    case Hairdo::TopKnot:
      return {Bun(180, 6, .13f), Band(180, 6, .028f, .095f)};
    case Hairdo::Ponytail:
      return {
          Tail({{.14f, .25f, -.1f}, {.27f, .37f, -.12f}, {.43f, .24f, -.12f}, {.44f, .02f, -.1f}, {.5f, -.1f, -.08f}},
               .095f),
          Band(122, 36, .05f, .055f)};
    case Hairdo::Fountain:
      return {
          Tube(Curve({{0, .29f, 0}, {.03f, .41f, 0}, {.1f, .45f, 0}, {.16f, .39f, 0}}, 3), {.02f, .04f, .042f, .012f})
              .Around(5),
          Band(0, 0, .05f, .038f)};
    case Hairdo::Afro:
      return {Curls(58, .098f, .045f, {{25, 46}, {70, 72}, {105, 112}, {180, 126}})};
    case Hairdo::Knots:
      // Only the first entry names its type and the others are deduced from it, so whichever entry
      // comes first must be spelled std::pair.
      for (const auto& [around, down] : {std::pair(0, 18), {80, 46}, {-80, 46}, {110, 84}, {-110, 84}, {180, 55}}) {
        style.hair += Ball(.068f).At(SkullPoint(around, down, .085f));
        style.ties += Band(around, down, .03f, .044f);
      }
      break;
    case Hairdo::Spikes:
      for (const auto& [around, down] :
           {std::pair(0, 20), {70, 26}, {-70, 24}, {80, 48}, {-80, 46}, {180, 12}, {150, 40}, {-150, 40}, {180, 75}}) {
        // The root is buried and set 6 degrees lower, and the same sideways offset on each tip
        // makes the spikes lean one way.
        style.hair += Tube(Curve({SkullPoint(around, down + 6, -.02f), SkullPoint(around, down, .05f),
                                  SkullPoint(around, down, .085f) + Vec3(.07f, .025f, 0)},
                                 3),
                           {.085f, .064f, .02f});
      }
      break;
    case Hairdo::Quiff:
      return {Tube(
          Curve({{-.03f, .24f, .08f}, {-.03f, .35f, .09f}, {.04f, .41f, .08f}, {.11f, .37f, .08f}, {.08f, .33f, .08f}}),
          {.075f, .055f, .036f, .014f})};
    case Hairdo::Bunches:
      return {Tail({{.22f, .2f, -.03f}, {.32f, .3f, -.03f}, {.43f, .25f, -.03f}, {.47f, .1f, -.03f}}, .072f).Paired(),
              Band(96, 48, .045f, .044f).Paired()};
  }
  return style;
}

}  // namespace

// The ties join after the fade and finish are applied, so they keep their flat colour.
Shape Hair(Fringe fringe, Hairdo hairdo, Hex color, Hex ties) {
  const Style style = StyleOf(hairdo);
  const Finish sheen = Satin().Named("Hair");
  return (Cap() + FringeOf(fringe) + style.hair).Fade(Darker(color, .06f), Lighter(color, .06f)).With(sheen) +
         style.ties.Paint(ties);
}

}  // namespace bawl::art
