/*
 * Describes each animal as a function that starts from one of the shared builds and returns a
 * Creature ready for modelling. The build supplies the body and limbs; the function then sets the
 * skull and whatever else differs, such as features, ears, tail, eyes or mouth. Collars are added
 * after the build because Collar reads the creature it is to fit. Skull, features and ears are
 * placed about the middle of the head, tails about their own pivot. The table holds the functions
 * themselves, so a Creature is made afresh on each call.
 */
#include "art/cast/pets/menagerie.h"

#include <cmath>

#include "art/cast/motifs.h"
#include "art/cast/pets/builds.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

using namespace builds;

constexpr Hex kNoseBrown = 0x5A3038;
const Vec3 kSmallSmile{-.066f, .028f, 0};

// Points and radii need not match in number: the mouse gives five points and three radii. A tail's
// path starts at (0, 0, 0), its joint, so that the root stays put when the tail wags. The
// elephant's trunk is made with this too.
Shape Tail(const Path& through, const std::vector<float>& radii, Hex color) {
  return Tube(Curve(through), radii).Paint(color);
}
Shape Charm(Motif motif, Hex color) { return Emblem(motif, .032f, color); }
Shape Whiskers() {
  return (Rod({.15f, -.045f, .09f}, {.23f, -.03f, .095f}, .003f, .002f) +
          Rod({.15f, -.062f, .09f}, {.225f, -.072f, .095f}, .003f, .002f))
      .Paired()
      .Paint(0x9C7F98);
}

Creature Puppy() {
  const Hex cream = 0xFFF1DC, tan = 0xE59A55;
  Creature pet = FourLegged({cream, cream, cream});
  // The tan patch is painted before the collar is added, so it cannot colour the collar.
  pet.body = pet.body.PaintWhere(clay::Ball({.04f, .29f, -.14f}, .125f), tan) +
             Collar(pet, 0xFF6F8E, Charm(Motif::Star, kYellow));
  pet.skull = MuzzledHead(cream, cream).PaintWhere(clay::Egg({-.105f, .04f, .12f}, {.075f, .085f, .12f}), 0xEDA863);
  pet.features = ButtonNose(kNoseBrown) + Tuft(cream);
  // The ear hangs from its joint: the egg spans y -.215 to -.025, and the ball round the pivot
  // reaches down to -.05, so the two overlap and blend into one piece.
  const Clay ear = clay::Egg({.025f, -.12f, 0}, {.045f, .095f, .075f}).Blend(clay::Ball({0, -.01f, 0}, .04f), .04f);
  pet.ear = {{.125f, .12f, 0}, Wrap(ear, 12).Turn(0, -25, 30).Paint(0xC9793F)};
  pet.tail.shape = Tail({{0, 0, 0}, {0, .05f, -.07f}, {0, .15f, -.08f}}, {.028f, .038f, .016f}, tan);
  return pet;
}

Creature Penguin() {
  const Hex slate = 0x5E6FB8;
  Creature pet = Feathered({slate, kMilk, kOrange});
  pet.body += Emblem(Motif::Bow, .05f, kRed).At(0, .2f, .162f);
  pet.skull = RoundHead(slate).PaintWhere(
      clay::Egg({.07f, -.02f, .13f}, {.092f, .12f, .13f}).Paired().Blend(clay::Ball({0, -.13f, .1f}, .11f)), kMilk);
  pet.features = Beak(kOrange);
  pet.eyes = kBlue;
  return pet;
}

Creature Bunny() {
  Creature pet = Hopper({kMilk, kBlush, kMilk});
  pet.skull = MuzzledHead(kMilk, kMilk);
  pet.features = ButtonNose(kPink) + Emblem(Motif::Flower, .045f, kLilac).Turn(-30, 20, 0).At(.1f, .135f, .07f);
  pet.ear = {{.07f, .14f, -.01f}, UprightEar(.33f, .12f, kMilk, kPink).Turn(-5, 0, -12)};
  pet.tail.shape = Fleece(Vec3(.035f), 7, .032f);
  pet.eyes = kRose;
  pet.lashes = 2;
  return pet;
}

Creature Lamb() {
  const Hex skin = 0xFFD9C2;
  Creature pet = Woolly({skin, kMilk, kCocoa});
  pet.body += Collar(pet, kSky, Charm(Motif::Pompom, kGold));
  pet.skull = MuzzledHead(skin, skin);
  pet.features = ButtonNose(kCoral) + Fleece({.115f, .035f, .1f}, 12, .055f).At(0, .135f, -.015f);
  // Turned past the horizontal, the ear droops: at -108 degrees its .15 of length ends about .143
  // outward from the pivot and .046 below it.
  pet.ear = {{.165f, .06f, 0}, UprightEar(.15f, .085f, skin, kPink).Turn(0, 0, -108)};
  pet.lashes = 1;
  return pet;
}

Creature Llama() {
  const Hex wool = 0xFFE3B8;
  Creature pet = LongNecked({wool, wool, kToffee});
  // Later paint covers earlier, so the narrow rose band has to follow the wider teal one it lies
  // within. The fringe is a ring of nine balls made about the upright axis and only then moved
  // .055 forward as a whole.
  pet.body = pet.body.PaintWhere(clay::Box({0, .33f, -.1f}, {.5f, .26f, .16f}, .03f), kTeal)
                 .PaintWhere(clay::Box({0, .33f, -.1f}, {.5f, .26f, .05f}), kRose) +
             Ball(.022f).At(0, .37f, .085f).Around(9).At(0, 0, .055f).Paint(kRose);
  pet.skull = MuzzledHead(wool, kMilk);
  pet.features = ButtonNose(kCocoa) + Fleece({.06f, .015f, .04f}, 6, .04f).At(0, .155f, .04f);
  pet.ear = {{.11f, .125f, -.02f}, UprightEar(.18f, .075f, wool, kCoral).Turn(0, 0, -16)};
  pet.tail.shape = Ball(.045f).At(0, .02f, -.02f);
  pet.lashes = 2;
  return pet;
}

Creature BearCub() {
  const Hex brown = 0xC98B5C;
  Creature pet = Upright({brown, kCream, brown});
  pet.body += Emblem(Motif::Bow, .058f, kMint).At(0, .285f, .125f);
  pet.skull = MuzzledHead(brown, kCream);
  pet.features = ButtonNose(kNoseBrown);
  pet.ear = {{.115f, .11f, -.01f}, RoundEar(.062f, brown, kCream).Turn(0, 0, -32)};
  pet.tail.shape = Ball(.04f).At(0, 0, -.025f).Paint(brown);
  return pet;
}

// The cone and the ball on its tip are moved up first and then given the same 14-degree turn, so
// both swing about the middle of the head and stay together. Change one turn and the other must
// follow.
Creature Elephant() {
  const Hex blue = 0xAEBFF0;
  Creature pet = FourLegged({blue, blue, kIce});
  // The assignments run from right to left: the hind leg is made stouter, then the fore leg copies
  // it. The height keeps a factor of 1, so the scaling neither lifts nor sinks the feet.
  pet.fore.shape = pet.hind.shape = pet.hind.shape.Scale(1.15f, 1, 1.1f);
  pet.skull = RoundHead(blue);
  // The trunk curls up only at its tip, which stays below the eyes, so that it hides neither seen from one side.
  pet.features = Tail({{0, -.025f, .13f}, {0, -.06f, .21f}, {0, -.062f, .265f}, {0, -.028f, .3f}},
                      {.042f, .032f, .026f, .028f}, blue) +
                 Cone(.055f, .008f, .11f).Paint(kYellow).At(0, .155f, 0).Turn(0, 0, 14) +
                 Ball(.02f).Paint(kRose).At(0, .27f, 0).Turn(0, 0, 14);
  pet.ear = {{.15f, .02f, -.03f}, RoundEar(.125f, blue, kBlush).Scale(1.1f, .9f, .6f).Turn(0, 12, -84)};
  pet.tail.shape = Tail({{0, 0, 0}, {0, -.01f, -.05f}, {0, -.08f, -.07f}}, {.016f, .012f, .022f}, blue);
  pet.eyes = kNavy;
  // Lower than the default -.074, to clear the trunk: its root is at y -.025 with a radius of .042
  // and so reaches down to -.067.
  pet.mouth = {-.105f, .03f, 0};
  return pet;
}

Creature Kitten() {
  const Hex grey = 0xCDBDEB;
  Creature pet = FourLegged({grey, kMilk, kMilk});
  pet.body += Collar(pet, kRose, Charm(Motif::Heart, kGold));
  pet.skull = MuzzledHead(grey, kMilk)
                  .PaintWhere(clay::Stripes(kRight, .026f, -.013f).Within(clay::Ball({0, .17f, .07f}, .085f)), kPlum);
  pet.features = ButtonNose(kPink) + Whiskers();
  pet.ear = {{.11f, .115f, 0}, UprightEar(.155f, .135f, grey, kPink).Turn(0, 0, -26)};
  // The height in Above is measured from the tail's pivot, not the ground. The path climbs from
  // .18 to .25 in its last stretch, so .19 whitens the end alone.
  pet.tail.shape =
      Tail({{0, 0, 0}, {0, .05f, -.08f}, {.03f, .18f, -.07f}, {.1f, .25f, -.1f}}, {.026f, .028f, .03f}, grey)
          .PaintWhere(clay::Above(.19f), kMilk);
  pet.eyes = kLeaf;
  pet.lashes = 2;
  return pet;
}

Creature Dragon() {
  Creature pet = Upright({kMint, kCream, kMint});
  const Shape wing =
      Puff(Rounded({{0, 0}, {.06f, .13f}, {.24f, .17f}, {.2f, .06f}, {.15f, .05f}, {.13f, -.02f}}, 1), .03f);
  // The wing is turned and placed as the right-hand one before Paired adds its mirror image.
  // Paired first, both wings would turn the same way and lose their symmetry.
  pet.body += wing.Turn(0, 18, 0).At(.06f, .25f, -.09f).Paired().Paint(kLilac);
  pet.skull = MuzzledHead(kMint, Lighter(kMint));
  pet.features = Ball(.007f).At(.022f, -.035f, .178f).Paired().Paint(kPine) +
                 Rod({.075f, .135f, 0}, {.11f, .23f, -.02f}, .032f, .01f).Paired().Paint(kYellow);
  // Each cone is set on the crown and then turned about the middle of the head, at 14, -16, -46
  // and -76 degrees, which makes a row from just before the crown down the back of the head.
  for (int i = 0; i < 4; ++i)
    pet.features += Cone(.034f, .008f, .055f).At(0, .155f, 0).Turn(14 - 30.0f * i, 0, 0).Paint(kLilac);
  pet.tail.shape = Tail({{0, 0, 0}, {.04f, -.06f, -.11f}, {.15f, -.04f, -.16f}}, {.065f, .042f, .016f}, kMint) +
                   Heart(.04f).Turn(0, 0, 110).At(.18f, -.025f, -.16f).Paint(kLilac);
  pet.eyes = kPlum;
  pet.mouth = {-.075f, .036f, 0};
  return pet;
}

Creature Piglet() {
  const Hex pink = 0xFFBCC4;
  Creature pet = FourLegged({pink, pink, 0xE8869A});
  pet.body = pet.body.Scale(1.18f, 1.04f, 1);
  pet.skull = RoundHead(pink);
  pet.features = Cylinder(.036f, .05f, .014f).Scale(1.3f, 1, 1).Turn(90, 0, 0).At(0, -.045f, .135f).Paint(0xFF97AB) +
                 Egg({.007f, .012f, .005f}).At(.017f, -.045f, .184f).Paired().Paint(0xC8566F);
  pet.ear = {{.115f, .115f, .02f}, UprightEar(.13f, .11f, pink, 0xFF97AB).Turn(28, 0, -40)};
  pet.tail.shape = Tube(Spiral(.026f, .014f, .08f, 2), .011f).Turn(-60, 0, 0).Paint(pink);
  // The snout is centred at y -.045 with a radius of .036, so its underside is at -.081 and the
  // mouth shows below it.
  pet.mouth = {-.102f, .028f, 0};
  return pet;
}

Creature Tortoise() {
  const Hex green = 0xA5E58A;
  Creature pet = Shelled({green, kTeal, kYellow});
  // No ear is given, so the ear shape stays empty. The rig has both ear joints all the same, and
  // the shared clips can turn them.
  pet.skull = RoundHead(green);
  pet.features = Emblem(Motif::Flower, .05f, kPink).Turn(-45, 0, 0).At(-.07f, .15f, .05f);
  pet.mouth = {-.066f, .04f, 0};
  return pet;
}

Creature Narwhal() {
  Creature pet = Swimmer({kSky, kMilk, kSky});
  pet.headAt = {0, .22f, .08f};
  pet.fore.pivot.x = .14f;
  pet.skull = RoundHead(kSky).PaintWhere(clay::Below(-.085f), kMilk);
  // The horn is painted while it still stands upright at the origin, so the stripes slant against
  // its own length. The stripes go over the yellow, and the tilt and the move to the brow come
  // last.
  pet.features = Tube(Curve({{0, 0, 0}, {0, .16f, 0}}, 16), {.036f, .007f})
                     .Paint(kYellow)
                     .PaintWhere(clay::Stripes({.4f, 1, 0}, .024f), kMilk)
                     .Turn(20, 0, 0)
                     .At(0, .14f, .05f);
  pet.eyes = kNavy;
  pet.mouth = kSmallSmile;
  return pet;
}

Creature Seal() {
  const Hex white = 0xEEF3FF;
  Creature pet = Swimmer({white, kMilk, kSilver});
  // The scale and the shift apply to the collar alone, charm included, and widen it by half to go
  // round this build.
  pet.body += Collar(pet, kCoral, Charm(Motif::Snowflake, kBlue)).Scale(1.5f, 1, 1.25f).At(0, .02f, -.01f);
  pet.skull = MuzzledHead(white, kMilk);
  pet.features = ButtonNose(kNavy) + Whiskers() +
                 Egg({.018f, .012f, .006f}).Turn(-30, 20, 0).At(.062f, .088f, .125f).Paired().Paint(0xAAB6D8);
  pet.eyes = kBlue;
  return pet;
}

Creature Fox() {
  const Hex orange = 0xFF9450;
  Creature pet = FourLegged({orange, kMilk, kCocoa});
  pet.skull = MuzzledHead(orange, kMilk).PaintWhere(clay::Egg({.11f, -.11f, .1f}, {.14f, .09f, .16f}).Paired(), kMilk);
  pet.features =
      ButtonNose(kNoseBrown) + Rod({.15f, -.06f, .02f}, {.22f, -.085f, .02f}, .04f, .008f).Paired().Paint(kMilk);
  pet.ear = {{.105f, .115f, 0}, UprightEar(.2f, .14f, orange, kCream).Turn(0, 0, -22)};
  pet.tail.shape =
      Tail({{0, 0, 0}, {.04f, .04f, -.1f}, {.11f, .15f, -.14f}, {.16f, .27f, -.1f}}, {.03f, .075f, .07f, .014f}, orange)
          .PaintWhere(clay::Above(.18f), kMilk);
  pet.lashes = 1;
  return pet;
}

Creature Octopus() {
  Creature pet = Tentacled({kPink, kBlush, kPink});
  pet.skull = RoundHead(kPink);
  // PaintWhere hands back the painted shape, so each pass has to store it for the next spot to add
  // to.
  for (Vec3 spot : {Vec3(.1f, .13f, .04f), {.04f, .145f, .075f}, {.14f, .095f, .02f}})
    pet.skull = pet.skull.PaintWhere(clay::Ball(spot, .024f), kBlush);
  pet.features = Emblem(Motif::Star, .058f, kYellow).Turn(-25, -15, 0).At(-.09f, .13f, .1f);
  pet.eyes = kPlum;
  pet.lashes = 2;
  pet.mouth = kSmallSmile;
  return pet;
}

Creature Hedgehog() {
  const Hex tan = 0xFFDDB5, spines = 0xA9714B;
  Creature pet = Hopper({tan, kCream, tan});
  pet.skull = MuzzledHead(tan, kCream);
  // Outside turns the region round: what lies beyond the two eggs takes the spine colour, and the
  // face within them keeps its own.
  pet.skull = pet.skull.PaintWhere(clay::Egg({.065f, -.03f, .12f}, {.135f, .155f, .19f}).Paired().Outside(), spines);
  pet.body += Egg({.15f, .15f, .13f}).At(0, .17f, -.07f).Paint(spines);
  pet.features = ButtonNose(kNoseBrown);
  // It has a name so that it lives until the function returns; an unnamed one would end with its
  // own statement, before the spine is made.
  const Detail coarse(0.6f);
  const Shape spine = Cone(.036f, 0, .085f, 0).Fade(spines, kWood);
  for (int i = 0; i < 80; ++i) {
    // Equal steps of height with a golden-angle turn between them spread the spines evenly. The
    // height falls from .99 at i = 0 past zero between i = 51 and 52 to about -.53 at i = 79, so
    // the square root never meets a negative number.
    const float height = 1 - (i + .5f) / 52;
    const Vec3 out = Compass(i * 137.508f) * std::sqrt(1 - height * height) + kUp * height;
    // Taking away part of the forward direction leans the spine towards the back.
    const Shape raked = spine.Along(out - kForward * .35f);
    // The limit keeps the face bare. Level with the middle of the head (y = 0) a spine needs z
    // below -.08, while near the top (y = 1) z may reach .52. The spines join the features, not
    // the skull, because the face film has to lie on a bare surface.
    if (out.z < .6f * out.y - .08f) pet.features += raked.At(out * Vec3(.175f, .155f, .15f));
    // These cover the back and sides, and leave out the front and the top. They share the centre
    // of the egg added above, but their radii are .01 smaller than its own, so the roots are sunk
    // in it.
    if (out.z < .1f && out.y < .6f) pet.body += raked.At(out * Vec3(.14f, .14f, .12f) + Vec3(0, .17f, -.07f));
  }
  pet.ear = {{.14f, .07f, .07f}, RoundEar(.04f, tan, kCoral).Turn(0, 0, -45)};
  return pet;
}

Creature Mouse() {
  const Hex grey = 0xC9CCDD;
  Creature pet = Hopper({grey, kMilk, kBlush});
  pet.body += Collar(pet, kYellow, Charm(Motif::Button, kCoral));
  pet.skull = MuzzledHead(grey, kMilk);
  pet.features = ButtonNose(kRose) + Whiskers();
  pet.ear = {{.115f, .1f, -.02f}, RoundEar(.108f, grey, kBlush).Turn(0, 0, -38)};
  pet.tail.shape = Tail({{0, 0, 0}, {.1f, -.03f, -.08f}, {.22f, .04f, -.06f}, {.23f, .15f, -.05f}, {.29f, .19f, -.05f}},
                        {.018f, .013f, .009f}, kPink);
  return pet;
}

Creature Chick() {
  const Hex yellow = 0xFFE270;
  Creature pet = Feathered({yellow, 0xFFF1B0, kOrange});
  pet.skull = RoundHead(yellow);
  pet.features = Beak(kOrange) + Tuft(yellow);
  pet.lashes = 1;
  return pet;
}

Creature Snail() {
  const Hex peach = 0xFFE0A8;
  Creature pet = Gliding({peach, kPlum, kLilac});
  pet.skull = RoundHead(peach);
  // The stalks take the place of ears: they start at the ear joint, so the clips that turn the
  // ears sway them.
  pet.ear = {{.06f, .14f, .02f},
             Rod({}, {.04f, .11f, 0}, .014f, .01f).Paint(peach) + Ball(.03f).At(.045f, .125f, 0).Paint(kPink)};
  pet.eyes = kTeal;
  pet.mouth = kSmallSmile;
  return pet;
}

Creature Crocodile() {
  const Hex green = 0x6CCB7A;
  Creature pet = Upright({green, 0xF2F7B5, green});
  pet.skull = RoundHead(green);
  // The snout is three eggs: an upper jaw, a tongue and a lower jaw. The lower two are tilted 10
  // and 12 degrees about their own centres before being placed, which drops their front ends and
  // holds the mouth open.
  pet.features =
      Egg({.115f, .05f, .125f}).At(0, -.07f, .14f).Paint(green) +
      Egg({.085f, .02f, .095f}).Turn(10, 0, 0).At(0, -.114f, .135f).Paint(kRose) +
      Egg({.098f, .028f, .108f}).Turn(12, 0, 0).At(0, -.132f, .125f).Paint(0xF2F7B5) +
      (Ball(.02f).Paint(green) + Ball(.008f).At(0, .006f, .015f).Paint(kPine)).At(.035f, -.042f, .225f).Paired() +
      Ball(.012f).At(.045f, -.103f, .226f).Paired().Paint(kMilk);
  for (int i = 0; i < 4; ++i)
    pet.features += Egg({.024f, .034f, .034f}).At(0, .165f, 0).Turn(16 - 28.0f * i, 0, 0).Paint(kPine);
  pet.tail.shape = Tail({{0, 0, 0}, {.05f, -.07f, -.12f}, {.22f, -.08f, -.17f}}, {.07f, .048f, .014f}, green);
  pet.eyes = kGold;
  // All zero, since the jaws are modelled and the face film has no mouth to show.
  pet.mouth = {};
  return pet;
}

// The third value marks forelimbs that beat sideways instead of reaching forward, and is false
// when left out. The name becomes part of the path of the baked model and animator, so renaming a
// pet renames both.
const Species kSpecies[] = {
    {"Fuzzwick", Puppy},   {"Pebbo", Penguin, true}, {"Harrup", Bunny},       {"Ramsel", Lamb},
    {"Yarla", Llama},      {"Dunmop", BearCub},      {"Trumlet", Elephant},   {"Kibbo", Kitten},
    {"Zelph", Dragon},     {"Pudlow", Piglet},       {"Gomble", Tortoise},    {"Whimbo", Narwhal, true},
    {"Ploof", Seal, true}, {"Yipsa", Fox},           {"Vrim", Octopus, true}, {"Hazzle", Hedgehog},
    {"Nibbet", Mouse},     {"Quiblet", Chick, true}, {"Wuffa", Snail},        {"Chompel", Crocodile},
};

}  // namespace

// The span views a table with static lifetime, so it stays valid after the call.
std::span<const Species> Menagerie() { return kSpecies; }

Creature HouseBird() {
  const Hex blue = 0x6FC3F7;
  Creature bird = Feathered({blue, 0xFFC9A8, kYellow});
  bird.skull = RoundHead(blue).Fade(Lighter(blue, .6f), blue);
  bird.features = Beak(kYellow) + Tuft(kRose);
  // Scaled about its own pivot, the tail grows without coming away from the body.
  bird.tail.shape = bird.tail.shape.Scale(1.6f);
  bird.eyes = kNavy;
  return bird;
}

}  // namespace bawl::art
