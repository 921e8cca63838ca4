/*
 * Builds the headwear, with each public function returning one finished shape. Hats with a base
 * are modelled upright, then PulledOn or Perched lifts and tilts them onto the head. Hoods, arches
 * and earmuffs are built in place about the middle of the head and skip that step; the hoods share
 * one shell, and HoodEdge gives rims, puffs and petals the same opening to follow. Transforms
 * apply in the order they are chained, so swapping a move and a turn changes the result.
 */
#include "art/cast/doll/hats.h"

#include <cmath>

#include "art/cast/doll/figure.h"
#include "art/cast/dye.h"
#include "art/cast/motifs.h"
#include "art/kit/shapes.h"

namespace bawl::art::hats {
namespace {

// Hats are modelled standing on the origin. These set one on the hair: a big one pulled down to the brow, a small one
// perched at an angle.
Shape PulledOn(const Shape& hat, float tilt = 0) { return hat.At(0, .165f, 0).Turn(-17, 0, tilt); }
// The lift comes before the turn, so the hat swings about the middle of the head and not its own
// base: a tilt of 14 degrees also slides the base about .067 sideways. An At chained onto the
// result moves it along the head's upright axes.
Shape Perched(const Shape& hat, float tilt) { return hat.At(0, .275f, 0).Turn(-4, 0, tilt); }

// Something facing outward from the hair.
Shape Pinned(const Shape& shape, float around, float down, float lift = .04f) {
  // The point with no lift gives the direction to face; the second call, with the lift, gives the
  // place.
  return shape.Facing(SkullPoint(around, down, 0)).At(SkullPoint(around, down, lift));
}

// Ripples a turned shape all the way round.
Shape Fluted(const Outline& profile, int flutes, float depth, int smoothing = 1) {
  // Four sides to a flute put successive corners a quarter wave apart, about the fewest that still
  // show the ripple. depth is a fraction of the radius: .06 on a radius of .34 moves the wall by
  // .02. Height is untouched, and points on the axis stay there.
  return Lathe(profile, smoothing, flutes * 4).Warp([=](Vec3 p) {
    const float swell = 1 + depth * std::cos(flutes * std::atan2(p.x, p.z));
    return p * Vec3(swell, 1, swell);
  });
}

// A point on the edge of a hood's opening, `degrees` round from the top.
Vec3 HoodEdge(float degrees) {
  const Vec2 round = Clock(degrees);
  // The opening leans: its top is at height .31 and depth .125, its bottom at -.286 and .09.
  return {round.x * .328f, round.y * .298f + .012f, .1075f + .0175f * round.y};
}

// A hood turns with the head, about the top of the neck. It ends behind no lower than that, or its back would sweep
// into the shoulders as the head tilts, and its hem slopes down to the opening under the chin.
Shape Hood() {
  constexpr float kHemSlope = .14f;
  const Vec3 chin{0, -.29f, .1f};
  // The first cut opens the face at depth .1. The second takes off what lies below the hem, which
  // is at -.29 at the opening and has risen to about -.248 at depth -.2.
  const Clay form = clay::Egg({0, .025f, -.045f}, {.385f, .365f, .345f})
                        .Cut(clay::Beyond({0, 0, .1f}, kForward), .02f)
                        .Cut(clay::Beyond(chin, glm::normalize(Vec3(0, -1, -kHemSlope))), .02f);
  // The form is turned for Wrap and the result turned back by the same angle; the two must cancel
  // or the face opening would point the wrong way.
  return Wrap(form.Turn(-90, 0, 0), 19).Turn(90, 0, 0).Paint(kMain);
}

Shape HoodRim(float thickness, Hex color) {
  Path edge;
  // Stops at 154 degrees on either side, leaving the rim open under the chin.
  for (int i = -14; i <= 14; ++i) edge.push_back(HoodEdge(i * 11.0f));
  return Tube(edge, thickness).Paint(color);
}

Shape HoodPuffs(float size) {
  const Detail coarse(0.85f);
  Shape puffs;
  for (int i = -7; i <= 7; ++i) {
    // Puffs shrink toward the chin and alternate in size: .088 at the top, about .046 at the ends.
    // Negative odd i also counts as true here, so the two sides match.
    const float degrees = i * 21.0f, radius = (.065f + .015f * Clock(degrees).y) * (i % 2 ? .88f : 1.1f);
    puffs += Ball(radius * size).At(HoodEdge(degrees));
  }
  return puffs.Paint(kTrim).With(Matte());
}

// The arc lies in the plane of the face, so stretching depth by 1.5 turns the round tube into a
// flat band: a thickness of .018 becomes .027 deep.
Shape Arch(float thickness) { return Tube(Arc(.322f, -88, 88), thickness).Scale(1, .97f, 1.5f).At(0, .01f, .03f); }

Shape Beanie() { return PulledOn(Dome(.288f, .23f).Paint(kMain)); }

Shape Fluff(float radius) {
  return Fluted({{0, -radius}, {radius * 1.1f, -radius * .7f}, {radius * 1.1f, radius * .7f}, {0, radius}}, 7, .07f);
}

}  // namespace

Shape CloudHood() {
  const Shape stalk = Tube(Curve({{0, .35f, -.03f}, {.022f, .44f, -.02f}, {.075f, .49f, -.01f}}), {.04f, .016f, .012f});
  return Hood() + HoodPuffs(1) + stalk.Paint(kMain) +
         Emblem(Motif::Star, .075f, kAccent).Turn(0, 0, -36).At(.088f, .51f, 0);
}

Shape StrawberryHood() {
  Shape hood = Hood() + HoodRim(.04f, kTrim) + Rod({0, .38f, -.04f}, {.03f, .5f, -.04f}, .026f, .018f).Paint(kPine);
  // The leaf is laid flat first, then droops with the square of its reach: at .27 out it has
  // dropped by .084.
  const Shape leaf = Leaf(.27f, .15f).Turn(90, 0, 0).Warp([](Vec3 p) { return p - kUp * (1.15f * p.z * p.z); });
  hood += leaf.Around(6).At(0, .41f, -.04f).Paint(kLeaf);
  for (int i = 0; i < 22; ++i) {
    const float down = 52 + 22.0f * (i % 3);
    // Bearings go from 82 round the back to about 277, keeping seeds off the face, and i % 3 deals
    // them into rows 52, 74 and 96 degrees down.
    const Vec3 out = Compass(82 + 9.3f * i) * Clock(down).x + kUp * Clock(down).y;
    hood += Egg({.012f, .02f, .008f})
                .Facing(out)
                .At(out * Vec3(.385f, .365f, .345f) + Vec3(0, .025f, -.045f))
                .Paint(kCream);
  }
  return hood;
}

Shape SunflowerHood() {
  Shape hood = Hood() + HoodRim(.034f, kTrim);
  for (int i = -6; i <= 6; ++i) {
    const float degrees = i * 20.5f;
    // Long and short petals lean opposite ways, so neighbours overlap instead of cutting through
    // each other. Scaling the edge point sets their roots slightly inside and behind the rim.
    hood += Leaf(i % 2 ? .21f : .24f, .15f)
                .Turn(i % 2 ? -8 : 10, 0, -degrees)
                .At(HoodEdge(degrees) * Vec3(.98f, .98f, .85f))
                .Paint(kAccent);
  }
  return hood;
}

Shape SnowHood() {
  return Hood() + HoodRim(.062f, kTrim) + Cone(.2f, .03f, .22f).At(0, .32f, -.07f).Paint(kMain) +
         Emblem(Motif::Snowflake, .1f, kAccent).At(0, .6f, -.07f);
}

Shape BearHood() {
  const Shape ear = Egg({.105f, .105f, .055f}).Paint(kMain) + Egg({.062f, .062f, .03f}).At(0, 0, .036f).Paint(kTrim);
  return Hood() + HoodRim(.04f, kTrim) + ear.At(.26f, .345f, -.01f).Paired();
}

Shape FrogHood() {
  // Each layer has to poke out past the one below: the ball ends at depth .1, the white at .108
  // and the pupil at .117. The pupil's offset is toward the nose, and Paired mirrors it for the
  // other eye.
  const Shape eye = Ball(.1f).Paint(kMain) + Egg({.068f, .068f, .04f}).At(0, .008f, .068f).Paint(kMilk) +
                    Egg({.04f, .044f, .02f}).At(-.006f, .008f, .097f).Paint(kInk).With(Glossy());
  return Hood() + HoodRim(.036f, kTrim) + eye.At(.17f, .39f, .02f).Paired();
}

Shape DragonHood() {
  Shape hood = Hood() + HoodRim(.036f, kTrim);
  for (int i = 0; i < 5; ++i) {
    // The spine is raised to .335, swung about the origin, then moved to the centre of the hood's
    // egg, so the row follows the shell from 10 degrees forward of the top to 98 behind it. Since
    // .335 is less than the shell's radii, the bases are buried.
    hood += Cone(.08f, .015f, .15f - .012f * i, .015f)
                .Scale(.65f, 1, 1)
                .At(0, .335f, 0)
                .Turn(10 - 27.0f * i, 0, 0)
                .At(0, .025f, -.045f)
                .Paint(kAccent);
  }
  return hood + Rod({.24f, .27f, 0}, {.33f, .41f, 0}, .055f, .016f).Paired().Paint(kTrim);
}

Shape Cupcake() {
  const Shape paper = Fluted({{.19f, -.05f}, {.2f, 0}, {.245f, .13f}, {.2f, .13f}}, 12, .03f, 0).Paint(kMain);
  const Shape cream = Whip(.27f).Scale(1, .85f, 1).At(0, .1f, 0).Paint(kTrim);
  return Perched(paper + cream + Ball(.055f).At(0, .385f, 0).Paint(kRed).With(Glossy()), 10).At(0, -.03f, 0);
}

Shape Baker() {
  // The puff starts at .1 with a radius of .2, inside the band of radius .245 and height .17, so
  // its open bottom is hidden.
  const Shape puff = Fluted({{.2f, .1f}, {.33f, .16f}, {.34f, .32f}, {.15f, .38f}, {0, .37f}}, 7, .06f, 2);
  return PulledOn(
      (Cylinder(.245f, .17f).Paint(kMain) + puff.Paint(kTrim) + Emblem(Motif::Heart, .04f, kAccent).At(0, .075f, .25f))
          .At(0, .04f, 0),
      -5);
}

Shape Teacup() {
  const Shape saucer =
      Lathe({{0, 0}, {.15f, 0}, {.27f, .035f}, {.27f, .055f}, {.14f, .03f}, {0, .03f}}, 1).Paint(kTrim);
  // The profile turns over the lip and stops inside at .2, leaving the cup without a floor. The
  // disc of tea at .21 covers that, and its radius of .165 runs slightly into the wall.
  const Shape cup = Lathe({{.07f, .03f}, {.16f, .07f}, {.19f, .25f}, {.165f, .25f}, {.16f, .2f}}, 1).Paint(kMain);
  const Shape extras = Ring(.177f, .016f).At(0, .24f, 0).Paint(kAccent) + Disc(.165f).At(0, .21f, 0).Paint(kToffee) +
                       Ring(.058f, .018f).Turn(90, 0, 0).At(.215f, .15f, 0).Paint(kAccent);
  return Perched((saucer + cup + extras).With(Glossy()) +
                     Emblem(Motif::Heart, .045f, kAccent).Turn(14, 0, 0).At(0, .14f, .172f),
                 12)
      .At(0, .02f, 0);
}

Shape Nightcap() {
  const Path droop = Curve({{0, .06f, 0}, {.03f, .22f, 0}, {.17f, .33f, 0}, {.34f, .25f, 0}, {.41f, .08f, .02f}});
  // The wide end of the tube bulges below the base and is cut flat there. Keeping the cut within
  // .33 of the origin means it cannot touch the hanging tip, which is .41 out.
  const Shape cap = Tube(droop, {.265f, .18f, .1f, .055f, .025f}).Without(clay::Below(0).Within(clay::Ball({}, .33f)));
  return PulledOn(cap.Paint(kMain) + Ring(.268f, .045f).At(0, .01f, 0).Paint(kTrim) +
                  Emblem(Motif::Star, .07f, kAccent).At(.42f, .02f, .03f));
}

Shape Beret() {
  const Shape felt = Lathe({{.2f, -.05f}, {.23f, 0}, {.35f, .04f}, {.27f, .15f}, {0, .17f}}).Paint(kMain);
  const Shape brush =
      Rod({0, 0, 0}, {0, .24f, 0}, .014f).Paint(kWood) + Rod({0, .23f, 0}, {0, .27f, 0}, .021f).Paint(kSilver) +
      Tube(Curve({{0, .28f, 0}, {0, .33f, 0}, {.025f, .41f, 0}}, 3), {.024f, .045f, .008f}).Paint(kAccent);
  return Perched(felt + Rod({0, .15f, 0}, {0, .2f, 0}, .02f).Paint(kTrim) + brush.Turn(0, 0, -38).At(.08f, .06f, .17f),
                 14)
      .At(0, -.045f, 0);
}

Shape Jester() {
  const Shape horn =
      Tube(Curve({{.08f, .1f, 0}, {.2f, .27f, 0}, {.35f, .31f, 0}, {.45f, .22f, 0}}), {.15f, .09f, .05f, .018f});
  const Shape bell = Ball(.045f).At(.47f, .18f, 0).Paired().Paint(kGold).With(Glossy());
  // The horns are mirrored by hand because each side has its own colour; the bells match, so
  // Paired does for them.
  return PulledOn(Dome(.27f, .2f).Paint(kMain) + horn.Paint(kMain) + horn.Mirrored().Paint(kAccent) + bell +
                  Ring(.265f, .036f).At(0, .015f, 0).Paint(kTrim));
}

Shape TopHat() {
  // The crown widens upward, and the ribbon widens with it to stay about .006 outside: .15 against
  // .144 at its foot, .16 against .154 at its top.
  const Shape hat = (Cylinder(.25f, .03f, .015f) + Cone(.14f, .18f, .28f)).Paint(kMain) +
                    Cone(.15f, .16f, .075f).At(0, .025f, 0).Paint(kTrim);
  return Perched(hat + Emblem(Motif::Star, .055f, kAccent).At(.05f, .08f, .158f), -14).At(0, .012f, 0);
}

Shape BigBow() { return Arch(.018f).Paint(kTrim) + Perched(Bow(.2f).At(0, .12f, .04f).Paint(kMain), 14); }

Shape Garland() {
  Shape garland = PulledOn(Ring(.268f, .016f).At(0, .025f, 0).Paint(kLeaf));
  for (int i = -3; i <= 3; ++i) {
    const Shape flower = Emblem(Motif::Flower, i % 2 ? .058f : .075f, i % 2 ? kTrim : kAccent);
    // Each flower is set at the front and then swung round by up to 84 degrees, so it keeps facing
    // outward. PulledOn comes last to give it the same tilt as the ring.
    garland += PulledOn(flower.Turn(-22, 0, i * 20.0f).At(0, .04f, .285f).Turn(0, i * 28.0f, 0));
  }
  return garland;
}

Shape Boppers() {
  const Shape feeler = Tube(Curve({{.1f, .3f, .03f}, {.12f, .42f, .03f}, {.19f, .5f, .03f}}), .011f).Paint(kTrim);
  return Arch(.018f).Paint(kTrim) +
         (feeler + Emblem(Motif::Heart, .07f, kAccent).Turn(0, 0, -25).At(.21f, .54f, .03f)).Paired();
}

Shape Acorn() {
  Shape cap = Dome(.29f, .25f).Paint(kCocoa) +
              Tube(Curve({{0, .23f, 0}, {.01f, .32f, 0}, {.06f, .38f, 0}}), {.04f, .024f, .03f}).Paint(kCocoa);
  // Declared after the dome and stalk, so those are built before it exists.
  const Detail coarse(0.66f);
  for (int row = 0; row < 3; ++row) {
    const Vec2 round = Clock(84 - 22.0f * row);
    // Scales sit close to the dome's surface and lean back further in each row. Rows have 15, 12
    // and 9 scales as the circle narrows from about .284 to .183, and 13 degrees of turn per row
    // staggers them.
    cap += Egg({.068f, .066f, .036f})
               .Turn(-12 - 24.0f * row, 0, 0)
               .At(0, round.y * .25f, round.x * .285f)
               .Around(15 - 3 * row)
               .Turn(0, row * 13.0f, 0)
               .Paint(Mix(kToffee, kCocoa, .15f + .2f * row));
  }
  return PulledOn(cap + Leaf(.26f, .15f).Turn(10, 0, 52).At(-.01f, .27f, .01f).Paint(kLeaf), -6);
}

Shape VetCap() {
  return PulledOn(Cone(.278f, .25f, .2f, .07f).Paint(kMain) + Ring(.272f, .026f).At(0, .02f, 0).Paint(kTrim) +
                  (Egg({.075f, .075f, .016f}).Paint(kTrim) + Emblem(Motif::Paw, .052f, kAccent).At(0, 0, .016f))
                      .At(0, .11f, .268f));
}

Shape Toadstool() {
  const Vec3 radii(.42f, .34f, .42f);
  Shape cap = Dome(radii.x, radii.y).Paint(kMain).With(Glossy()) + Ring(.41f, .034f).Paint(kTrim);
  for (int i = 0; i < 12; ++i) {
    const Vec2 round = Clock(i % 2 ? 70 : 42);
    const Vec3 out = Compass(i * 30.0f) * round.x + kUp * round.y;
    // out * radii lies on the dome, and out / radii is the normal there; facing along out alone
    // would tilt the spots on this flattened shape. The factor .985 sinks them in a little.
    cap += Egg({.06f, .06f, .016f}).Facing(out / radii).At(out * radii * .985f).Paint(kTrim);
  }
  return PulledOn(cap.At(0, .035f, 0).Turn(7, 0, 0), 6);
}

Shape GemCrown() {
  const auto wall = [](float u, float v) {
    // Six points to the turn: the height is .26 where u * 6 is whole and .13 halfway between. The
    // wall flares by .3 of its height, so a point ends at radius .268, which is where the beads
    // below are set.
    const float peak = .13f + .13f * std::pow(std::abs(std::fmod(u * 6, 1.0f) * 2 - 1), 1.3f);
    return Compass(-360 * u) * (.19f + .3f * v * peak) + kUp * (v * peak);
  };
  Shape crown = (Surface(36, 2, wall).TwoSided() + Ring(.195f, .028f).At(0, .01f, 0)).Paint(kGold).With(Glossy());
  crown += Ball(.026f).At(0, .265f, .268f).Around(6).Paint(kTrim).With(Glossy()) + Dome(.19f, .23f).Paint(kMain);
  crown += Emblem(Motif::Gem, .045f, kAccent).Turn(15, 0, 0).At(0, .11f, .232f).Around(6);
  return Perched(crown + Emblem(Motif::Gem, .1f, kAccent).Scale(1, 1, 1.7f).At(0, .3f, 0), -7).At(0, -.03f, 0);
}

Shape Tiara() {
  Shape tiara = Arch(.016f).Paint(kGold).With(Glossy());
  for (int i = -2; i <= 2; ++i) {
    // Sizes fall from .08 in the middle to .044 at the ends. Each ornament is raised by .7 of its
    // size, so small ones still sit on the band, then turned about the middle of the head to
    // follow the arch.
    const float size = .08f - .018f * std::abs(i);
    tiara += Emblem(i % 2 ? Motif::Pompom : Motif::Heart, size * (i % 2 ? .7f : 1), i % 2 ? kTrim : kAccent)
                 .At(0, .33f + size * .7f, .05f)
                 .Turn(0, 0, i * 17.0f);
  }
  return tiara;
}

Shape Wizard() {
  // The cut at .02 falls inside the brim, which is .028 thick, so the edge does not show.
  const Shape cone =
      Tube(Curve({{0, .04f, 0}, {0, .22f, 0}, {-.04f, .38f, 0}, {-.16f, .46f, 0}}), {.245f, .14f, .065f, .018f})
          .Without(clay::Below(.02f));
  return PulledOn(((cone + Cylinder(.4f, .028f, .014f)).Paint(kMain) + Ring(.238f, .028f).At(0, .05f, 0).Paint(kTrim) +
                   Emblem(Motif::Moon, .065f, kAccent).Turn(-28, 0, 0).At(0, .19f, .17f) +
                   Emblem(Motif::Star, .05f, kAccent).At(-.2f, .45f, 0))
                      .At(0, .04f, 0));
}

Shape Lantern() {
  const Shape paper = Fluted({{.08f, .02f}, {.22f, .07f}, {.22f, .24f}, {.08f, .29f}}, 10, .035f, 2).Paint(kMain);
  // The two cylinders cover the paper's open ends, whose radius of .08 is smaller than theirs.
  const Shape fittings =
      Cylinder(.12f, .05f) + Cylinder(.1f, .04f).At(0, .275f, 0) + Ring(.05f, .011f).Turn(90, 0, 0).At(0, .33f, 0);
  return Perched(paper + fittings.Paint(kGold).With(Glossy()) + Emblem(Motif::Flower, .06f, kTrim).At(0, .155f, .226f),
                 -9);
}

Shape ButtonHat() {
  // The emblem is tipped back 62 degrees, so the button lies 28 degrees short of flat and its face
  // still shows from the front.
  return Perched(Emblem(Motif::Button, .24f, kMain).Turn(-62, 0, 0).At(0, .075f, .02f) +
                     Emblem(Motif::Bow, .08f, kAccent).At(.17f, .03f, .17f),
                 20);
}

Shape SunHat() {
  const Shape brim =
      Lathe({{.24f, 0}, {.4f, -.02f}, {.49f, -.045f}, {.49f, -.02f}, {.4f, .005f}, {.24f, .03f}}, 1, 36)
          .Warp([](Vec3 p) { return p + kUp * (.09f * (p.x * p.x + p.z * p.z) * std::cos(6 * std::atan2(p.x, p.z))); });
  return PulledOn(((brim + Dome(.265f, .21f)).Paint(0xFBE0A0) + Ring(.258f, .03f).At(0, .045f, 0).Paint(kMain) +
                   Emblem(Motif::Flower, .085f, kAccent).Turn(-15, 0, 0).At(0, .1f, .275f).Turn(0, 32, 0))
                      .At(0, .045f, 0),
                  5);
}

Shape Pineapple() {
  Shape leaves = Leaf(.34f, .11f).Turn(8, 0, 0).Around(3).Paint(kLeaf);
  // Bending comes before the lean and the copying round, so each leaf of the outer ring curls
  // outward in its own direction; at .27 up, the bend is .13.
  leaves += Leaf(.27f, .12f)
                .Warp([](Vec3 p) { return p + kForward * (1.8f * p.y * p.y); })
                .Turn(22, 0, 0)
                .Around(7)
                .Paint(kPine);
  return Beanie() + PulledOn(leaves.At(0, .2f, 0) + Ring(.276f, .03f).At(0, .01f, 0).Paint(kTrim));
}

Shape BobbleHat() {
  const Shape knit = Lathe({{.275f, 0}, {.28f, .14f}, {.17f, .3f}, {0, .34f}})
                         .Paint(kMain)
                         .PaintWhere(clay::Above(.17f).Within(clay::Below(.215f)), kAccent);
  const Shape cuff = Fluted({{.25f, -.03f}, {.31f, -.03f}, {.31f, .1f}, {.25f, .1f}}, 14, .016f).Paint(kTrim);
  // The flaps are placed in head space and joined after PulledOn, so they hang by the ears without
  // the hat's backward tilt.
  const Shape flap = Egg({.055f, .125f, .11f}).Turn(0, 0, 4).At(.3f, -.02f, -.02f).Paint(kMain) +
                     Rod({.31f, -.12f, 0}, {.335f, -.22f, .02f}, .009f).Paint(kAccent) +
                     Ball(.042f).At(.34f, -.24f, .02f).Paint(kTrim);
  return PulledOn(knit + cuff + Fluff(.115f).At(0, .41f, 0).Paint(kTrim) +
                  Emblem(Motif::Snowflake, .05f, kAccent).At(0, .036f, .312f)) +
         flap.Paired();
}

Shape Earmuffs() {
  // The fluff is flattened along its own axis first, then turned so that axis points out from the
  // ear.
  return Arch(.02f).Paint(kMain) +
         Fluff(.115f).Scale(1, .7f, 1).Turn(0, 0, 90).At(.34f, -.01f, .02f).Paired().Paint(kTrim);
}

Shape PaperBoat() {
  // Flat-sided, like folded paper: wide in the middle and pinched to a crease at bow and stern.
  const auto side = [](float u, float v) {
    // reach is 0 amidships and 1 at the ends, where the square root brings the depth to 0 and lets
    // the two halves meet in a crease. The rim rises from .13 to .24 there, and the length grows
    // from .33 at the bottom to .49 at the rim.
    const float along = 1 - 2 * u, reach = std::abs(along);
    return Vec3(along * (.33f + .16f * v), v * (.13f + .11f * reach),
                std::sqrt(1 - reach * reach * reach) * (1 - .35f * reach) * (.27f + .015f * v));
  };
  // One side only, as an open sheet; Around(2) below adds the other by a half turn.
  const Shape half =
      Surface(16, 4, side).Paint(kMilk).PaintWhere(clay::Above(.035f).Within(clay::Below(.075f)), kMain).TwoSided();
  const Shape sail = Lathe({{.3f, .02f}, {0, .43f}}, 0, 4).Scale(1, 1, .9f).Paint(kIce);
  const Shape flag = Rod({0, .4f, 0}, {0, .54f, 0}, .008f).Paint(kWood) +
                     Slab({{0, .54f}, {.14f, .5f}, {0, .455f}}, .014f).Paint(kAccent);
  return PulledOn((half.Around(2) + sail + flag + Dome(.25f, .15f).Paint(kIce)).At(0, .02f, 0), 6);
}

Shape PartyCone() {
  Outline profile;
  // Two points would draw the same straight side; the steps add rings up the cone for the slanted
  // stripes to cross. It ends open at radius .015 and height .42, inside the fluff on top.
  for (int i = 0; i <= 10; ++i) profile.emplace_back(.18f - .0165f * i, .042f * i);
  const Shape cone = Lathe(profile, 0).Paint(kMain).PaintWhere(clay::Stripes({.45f, 1, 0}, .055f), kAccent);
  const Detail coarse(0.8f);
  return Perched(
      cone + Ball(.04f).At(0, .005f, .175f).Around(14).Paint(kTrim) + Fluff(.06f).At(0, .45f, 0).Paint(kTrim), -10);
}

Shape ShellCrown() {
  const Shape pearls =
      PulledOn(Ball(.024f).At(0, .075f, .235f).Around(26)).Without(clay::Beyond({0, 0, -.1f}, -kForward));
  return Emblem(Motif::Shell, .22f, kBlush).Turn(-8, 0, 0).At(0, .44f, .03f) +
         Ball(.05f).At(0, .335f, .1f).Paint(kMilk).With(Glossy()) + pearls.Paint(kMilk).With(Glossy()) +
         Pinned(Emblem(Motif::Star, .075f, kCoral), 58, 58, .06f);
}

Shape Propeller() {
  const Shape peak = Egg({.2f, .018f, .17f}).At(0, .02f, .25f).Paint(kAccent);
  const Shape blades = Rod({0, .22f, 0}, {0, .32f, 0}, .012f).Paint(kTrim) +
                       Egg({.09f, .012f, .04f}).Turn(35, 0, 0).At(.09f, .31f, 0).Around(2).Paint(kAccent);
  // The panel is painted on the hat already in place. The tilt is about the sideways axis, so the
  // limit of .16 either side still holds.
  return Beanie().PaintWhere(clay::Box({}, {.16f, 2, 2}), kTrim) + PulledOn(peak + blades);
}

Shape Headband() {
  return Arch(.022f).Turn(16, 0, 0).Paint(kMain) + Pinned(Emblem(Motif::Bow, .1f, kMain), 50, 36, .075f);
}

Shape Sprout() {
  return Rod({0, .28f, 0}, {0, .4f, 0}, .014f).Paint(kPine) +
         Leaf(.17f, .11f).Turn(0, 0, -58).At(0, .39f, 0).Paired().Paint(kLeaf);
}

}  // namespace bawl::art::hats
