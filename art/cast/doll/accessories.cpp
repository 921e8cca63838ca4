/*
 * Builds what the doll wears on face, neck and wrist or holds in its hands, and lists it all in
 * one table. Small functions model a thing about its own origin, and placing helpers such as
 * InMouth, OverEye, OnTorso and Held then move it to where it is worn, so sizes and offsets inside
 * a model are local to it. Accessories gives each entry a name, a slot, its colours and a function
 * that builds the shape when called. Much of the paint is kMain, kTrim or kAccent instead of a
 * fixed colour, and things made for one side are mirrored with Paired.
 */
#include "art/cast/doll/accessories.h"

#include "art/cast/doll/tailoring.h"
#include "art/cast/motifs.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// --- On the face, about the middle of the head -----------------------------------------------------------------------

// The ring of a pacifier is seen large in its icon, where a coarse one shows its corners.
Shape RoundRing(float radius, float thickness) {
  // Needs a name: an unnamed Detail would end at its semicolon, before the ring is built.
  const Detail round(1.5f);
  return Ring(radius, thickness);
}

// The ring is tilted by 70 degrees and centred 0.032 below the middle, so its upper edge comes to
// about y = -0.002, just behind the knob, and it seems to hang from there.
Shape Dummy(const Outline& shield, Motif knob) {
  return InMouth(Puff(shield, .034f).Paint(kMain) + Emblem(knob, .028f, kTrim).At(0, .004f, .022f) +
                 RoundRing(.032f, .0085f).Turn(70, 0, 0).At(0, -.032f, .034f).Paint(kAccent))
      .With(Glossy());
}

// Turns the shape about its own middle first, to follow the curve of the face, and then moves it
// to the eye on the +x side. The other eye comes from Paired.
Shape OverEye(const Shape& shape) { return shape.Turn(0, 20, 0).At(.128f, -.018f, .272f); }

// The lens and arm are made for one side and mirrored, while the bridge already spans both sides
// and stays out of Paired. Arm and bridge have fixed ends that suit a lens about 0.094 in radius:
// turned by 20 degrees, its inner edge comes to x = 0.04, z = 0.304, where the bridge ends, and
// its outer edge to x = 0.216, z = 0.24, where the arm starts.
Shape Spectacles(const Outline& lens, const Shape& trimming = {}) {
  Path rim;
  for (Vec2 point : lens) rim.emplace_back(point, 0);
  // Repeats the first point to close the tube into a loop; without it the rim would have a gap.
  // The outline must not be empty, as front() needs a point.
  rim.push_back(rim.front());
  const Shape arm = Tube(Curve({{.215f, 0, .24f}, {.292f, .005f, .13f}, {.3f, 0, 0}}, 3), .009f);
  const Shape bridge = Tube(Curve({{-.042f, 0, .303f}, {0, .014f, .305f}, {.042f, 0, .303f}}, 2), .009f);
  return ((OverEye(Tube(rim, .012f).Paint(kMain) + trimming) + arm.Paint(kMain)).Paired() + bridge.Paint(kMain))
      .With(Glossy());
}

Outline RoundLens() { return FlowerOutline(.094f, 4, 1); }

Shape EyePatch() {
  const Shape patch = Egg({.098f, .092f, .018f}).Paint(kMain) + Emblem(Motif::Star, .04f, kAccent).At(0, 0, .016f);
  // These points already lie on the head, so the strap is added outside OverEye, which would shift
  // it a second time.
  const Path strap{SkullPoint(-70, 58, .04f), SkullPoint(-25, 62, .014f), SkullPoint(8, 78, .008f),
                   SkullPoint(30, 92, .012f), SkullPoint(62, 104, .026f), SkullPoint(100, 108, .02f)};
  return OverEye(patch.At(0, 0, -.014f)) + Tube(Curve(strap, 3), .009f).Paint(kMain);
}

// --- Round the neck, in the figure's space ---------------------------------------------------------------------------

constexpr float kNeckLift = .036f;

Shape Bowtie(float size, Motif knot) {
  // The gloss applies to the bow and its knot, not to the band. The knot moves forward with the
  // size, 0.021 for a bow of 0.07, so that it stays in front of a larger bow.
  return Girdle(.565f, .6f, kNeckLift - .012f, .011f).Paint(kMain) +
         OnTorso(Bow(size).Paint(kMain) + Emblem(knot, .028f, kAccent).At(0, 0, size * .3f), 0, .535f,
                 kNeckLift + .022f)
             .With(Glossy());
}

// How high a necklace lies round the base of the neck: low in front, where the chin comes down as the head nods, over
// the shoulders at the sides, and under the back of the head, where neither jaw nor nape reaches as it turns.
float NeckHeight(float degrees) {
  constexpr float kFront = .505f, kBack = .575f, kShoulders = .0265f;
  // Front runs from 1 at 0 degrees to 0 at the back, and squaring it keeps the dip near the front.
  // The height is 0.505 at 0 degrees, about 0.584 at 90, where the shoulder term is full, and
  // 0.575 at 180. Side is squared too, so left and right match.
  const float front = .5f + .5f * Clock(degrees).y, side = Clock(degrees).x;
  return glm::mix(kBack, kFront, front * front) + kShoulders * side * side;
}

Shape Strung(int count, const std::function<Shape(int)>& bead) {
  Shape beads;
  for (int i = 0; i < count; ++i) {
    // Divides by count and not count - 1, so no bead falls at 360 degrees on top of the first. A
    // count of zero gives an empty shape.
    const float degrees = 360.0f * i / count;
    beads += OnTorso(bead(i), degrees, NeckHeight(degrees), kNeckLift);
  }
  return beads;
}

Shape Beads() {
  // The count must stay even: with 22, the last bead is kTrim beside the first in kMain, while an
  // odd count would put two of one colour together.
  return Strung(22, [](int i) { return Ball(.022f).Paint(i % 2 ? kTrim : kMain); }).With(Glossy());
}

// The head is wider than the neck and turns and nods over it, and the sleeves rise by it as the arms lift, so a lei's
// flowers lie in a short arc on the middle of the chest, below the chin's reach and inside the shoulders, and only a
// cord of small beads, close to the neck, goes round under the jaw and the back of the head.
Shape Lei(Motif between) {
  constexpr int kFlowers = 5, kCordBeads = 15;
  constexpr float kArc = 42, kFlower = .042f, kFront = .5f, kArcRise = .025f;
  constexpr float kCordLift = .016f, kCordBead = .012f;
  const Detail coarse(0.7f);
  Shape lei;
  for (int i = 0; i < kFlowers; ++i) {
    // Along runs from -1 to 1, which places the five flowers at -42, -21, 0, 21 and 42 degrees and
    // lifts the outer two by the full 0.025. Dividing by kFlowers - 1 needs at least two flowers.
    const float along = 2.0f * i / (kFlowers - 1) - 1, degrees = kArc * along;
    const Motif motif = i % 2 ? between : Motif::Flower;
    // The odd ones stand 0.006 further out, so neighbours that overlap do not share a surface.
    lei += OnTorso(Emblem(motif, kFlower, i % 2 ? kTrim : kMain).At(0, 0, i % 2 * .006f), degrees,
                   kFront + kArcRise * along * along, kNeckLift);
  }
  for (int i = 0; i < kCordBeads; ++i) {
    // The cord goes the long way round, from 60 to 300 degrees, leaving 18 degrees free beyond the
    // outermost flower on either side. The 1.0f matters: with integers the quotient would be 0 for
    // all but the last bead.
    const float degrees = glm::mix(kArc + 18, 360 - kArc - 18, i / (kCordBeads - 1.0f));
    lei += OnTorso(Ball(kCordBead).Paint(kTrim), degrees, NeckHeight(degrees), kCordLift);
  }
  return lei;
}

Shape Pendant(Motif charm) {
  return Girdle(.515f, .61f, kNeckLift - .006f, .008f).Paint(kTrim).With(Glossy()) +
         OnTorso(Emblem(charm, .055f, kMain), 0, .47f, kNeckLift + .014f);
}

// --- On the wrist, hanging from the elbow ----------------------------------------------------------------------------

Shape Bracelet(const Shape& band, Motif charm) {
  // The charm stands at 0.094, so a band must stay within that radius or it will cover the charm:
  // the widest here reaches 0.074 + 0.019 = 0.093. Band and charm are lowered together at the end.
  return (band.With(Glossy()) + Emblem(charm, .036f, kAccent).At(0, 0, .094f)).At(0, -.052f, 0);
}

// --- In the hand, upright with the grip at the origin ----------------------------------------------------------------

// Leans what is held forward and outward, clear of the head.
Shape Held(const Shape& thing, float side) { return thing.Scale(1.25f).Turn(14, 0, -22 * side).At(0, 0, .035f); }

Shape Handle(float length) { return Rod({0, -.07f, 0}, {0, length, 0}, .016f).Paint(kMain).With(Glossy()); }

Shape Wand() {
  return Rod({0, -.07f, 0}, {0, .24f, 0}, .012f).Paint(kSilver).With(Glossy()) +
         Emblem(Motif::Star, .085f, kGold).At(0, .27f, 0) + Emblem(Motif::Bow, .04f, kMain).At(0, .16f, .012f);
}

Shape Mirror(const Shape& ornament) {
  // The white streak is painted over the ice, so it must come second. Its box is far longer than
  // the glass in two directions and therefore cuts right across it.
  const Shape glass = Egg({.078f, .078f, .012f})
                          .At(0, 0, .004f)
                          .Paint(kIce)
                          .PaintWhere(clay::Box({}, {.028f, 1, 1}).Turn(0, 0, -35), 0xFFFFFF);
  // The ornament is placed from the middle of the glass, before the lift of 0.17. The ring's outer
  // edge is at 0.099, so it comes down to 0.071 and overlaps the top of the handle at 0.08.
  return Handle(.08f) +
         (Ring(.082f, .017f).Turn(90, 0, 0).Paint(kMain) + glass + ornament).With(Glossy()).At(0, .17f, 0);
}

Shape MirrorWithEyes() {
  // The pupils sit 0.002 nearer the middle than the eyeballs, so once mirrored both eyes look
  // slightly inwards.
  return Mirror(
      (Ball(.034f).Paint(kMilk) + Ball(.017f).At(-.002f, 0, .024f).Paint(kInk)).At(.042f, .1f, .006f).Paired());
}

Shape MirrorWithAntennae() {
  return Mirror(
      (Rod({.03f, .085f, 0}, {.06f, .15f, 0}, .006f).Paint(kMain) + Ball(.022f).At(.063f, .158f, 0).Paint(kAccent))
          .Paired());
}

Shape Cupcake() {
  return (Cone(.05f, .07f, .07f).Paint(kMain) + Whip(.078f).At(0, .06f, 0).Paint(kTrim) +
          Ball(.02f).At(0, .16f, 0).Paint(kRed).With(Glossy()))
      .At(0, 0, .04f);
}

Shape FirstAid() {
  // The cross is 0.09 deep on a bag of 0.08, so it stands out by 0.005 on both faces instead of
  // lying level with them.
  const Shape bag = Box({.21f, .15f, .08f}, .028f).Paint(kTrim).PaintWhere(clay::Above(.04f), kMain) +
                    (Box({.08f, .026f, .09f}) + Box({.026f, .08f, .09f})).At(0, -.012f, 0).Paint(kMain);
  // Hangs from the grip: the top of the arc is at the origin, and the bag's top is at -0.125 +
  // 0.075 = -0.05, level with the arc's centre. Going 5 degrees past the horizontal sinks the
  // handle's ends into the bag.
  return (bag.At(0, -.125f, 0) + Tube(Arc(.05f, -95, 95), .011f).At(0, -.05f, 0).Paint(kMain)).At(.02f, 0, .02f);
}

Shape CatMicrophone() {
  const Shape face =
      Ball(.008f).At(.024f, .008f, .058f).Paired().Paint(kInk) + Ball(.008f).At(0, -.01f, .063f).Paint(kRose) +
      Rod({.028f, -.012f, .058f}, {.07f, -.006f, .052f}, .0025f).Row(2, {0, .012f, 0}).Paired().Paint(kInk);
  // Each ear is raised first and then turned about the centre of the head, which swings it down
  // the side as well as tilting it.
  const Shape head =
      (Ball(.064f) + Cone(.028f, .004f, .05f).At(0, .048f, 0).Turn(0, 0, -32).Paired()).Paint(kTrim) + face;
  return Cone(.016f, .028f, .17f).At(0, -.07f, 0).Paint(kMain).With(Glossy()) +
         Ring(.03f, .01f).At(0, .095f, 0).Paint(kAccent) + head.At(0, .155f, 0);
}

Shape Gadget(Vec2 size, Motif picture) {
  // Taking 0.035 from both sides gives the screen an even border of 0.0175 whatever the
  // proportions. The picture follows the shorter side, so it fits upright and wide gadgets alike:
  // 0.054 for a size of 0.23 by 0.18.
  return (Box({size, .024f}, .012f).Paint(kMain) +
          Box({size - .035f, .006f}, .003f).At(0, .004f, .011f).Paint(kTrim).With(Glossy()) +
          Emblem(picture, std::min(size.x, size.y) * .3f, kAccent).Scale(1, 1, .4f).At(0, .004f, .015f))
      .At(size.x * .2f, size.y * .36f, .01f);
}

Shape Beaker() {
  return (Cone(.048f, .062f, .14f).Paint(kMain).With(Glossy()) + Dome(.068f, .035f).At(0, .135f, 0).Paint(kTrim) +
          Tube(Curve({{0, .15f, 0}, {0, .23f, 0}, {.05f, .255f, 0}}, 3), .009f).Paint(kAccent) +
          Emblem(Motif::Heart, .03f, kTrim).At(0, .07f, .056f))
      .At(0, -.04f, .045f);
}

}  // namespace

// The two quarter turns cancel, so the guard still lies side to side, and they only change how the
// form is presented to Wrap. Keep or remove them as a pair.
Shape Pacifier(Hex shield, Hex ring) {
  const Shape guard =
      Wrap(clay::Egg({.03f, 0, 0}, {.046f, .044f, .016f}).Paired(.012f).Turn(0, 0, 90), 12).Turn(0, 0, -90);
  return (guard.Paint(shield) + Ball(.025f).At(0, 0, .018f).Paint(kMilk) +
          RoundRing(.034f, .0085f).Turn(70, 0, 0).At(0, -.027f, .036f).Paint(ring) +
          Rod({}, {0, 0, -.035f}, .012f, .018f).Paint(0xFFD9A0))
      .With(Glossy());
}

// Tilts before moving, so the middle of the shield lands exactly on the given point whatever the
// tilt.
Shape InMouth(const Shape& pacifier) { return pacifier.Turn(20, 0, 0).At(0, -.163f, .263f); }

std::vector<Wearable> Accessories() {
  using namespace slot;
  // Takes a plain function pointer, so a lambda passed here cannot capture anything. The pointer
  // is copied into the returned function, which stays valid after Accessories returns.
  const auto left = [](Shape (*make)()) { return [make] { return Held(make(), -1); }; };
  const auto right = [](Shape (*make)()) { return [make] { return Held(make(), 1); }; };
  return {
      {"FacePacifier001", kFace, {kSky, kMilk, kYellow}, [] { return InMouth(Pacifier(kMain, kAccent)); }},
      {"FacePacifier002", kFace, {kRose, kMilk, kBlush}, [] { return Dummy(HeartOutline(.068f), Motif::Pompom); }},
      {"FacePacifier003",
       kFace,
       {kYellow, kMilk, kCoral},
       [] { return Dummy(StarOutline(.074f, 5, .58f), Motif::Pompom); }},
      {"FacePacifier004",
       kFace,
       {kLilac, kYellow, kMint},
       [] { return Dummy(FlowerOutline(.066f, 6, .7f), Motif::Pompom); }},
      {"FacePacifier005", kFace, {kGold, kSky, kMilk}, [] { return Dummy(FlowerOutline(.058f, 4, 1), Motif::Gem); }},
      {"GlassesHeart001", kFace, {kRose}, [] { return Spectacles(HeartOutline(.105f)); }},
      {"FaceGlasses000", kFace, {kRed}, [] { return Spectacles(RoundLens()); }},
      {"FaceGlasses001",
       kFace,
       {kNavy},
       [] {
         // The outline is in the lens's own space with +x towards the temple, so the corner at
         // 0.1, 0.092 flares up and outwards, and does so on both sides once mirrored.
         return Spectacles(Rounded({{-.09f, .088f},
                                    {0, .088f},
                                    {.1f, .092f},
                                    {.1f, 0},
                                    {.095f, -.085f},
                                    {0, -.085f},
                                    {-.09f, -.085f},
                                    {-.09f, 0}},
                                   1));
       }},
      {"FaceGlasses002", kFace, {kGold}, [] { return Spectacles(StarOutline(.122f, 5, .66f)); }},
      {"FaceGlassesTrizzle",
       kFace,
       {kMint, kMilk, kPink},
       [] {
         // The butterfly is passed as trimming so that it is placed with the lens, at its upper
         // outer corner, and mirrored with it.
         return Spectacles(FlowerOutline(.108f, 7, .8f),
                           Emblem(Motif::Butterfly, .042f, kAccent).At(.08f, .08f, .016f));
       }},
      {"FaceEyePatch", kFace, {kNavy}, EyePatch},
      {"NeckBowtie001", kNeck, {kRed}, [] { return Bowtie(.07f, Motif::None); }},
      {"NeckBowtie002", kNeck, {kBlue}, [] { return Bowtie(.065f, Motif::Star); }},
      {"NeckBowtie003", kNeck, {kPink, kMilk, kRose}, [] { return Bowtie(.088f, Motif::Heart); }},
      {"NeckBowtie004", kNeck, {kPine, kMilk, kOrange}, [] { return Bowtie(.074f, Motif::Button); }},
      {"NeckCollar001", kNeck, {kMilk, kBlush}, Beads},
      {"NeckCollar002", kNeck, {kRose, kGold}, [] { return Pendant(Motif::Heart); }},
      {"NeckCollarWrenaby",
       kNeck,
       {kGold, kPlum, kSky},
       [] { return Beads() + OnTorso(Emblem(Motif::Gem, .055f, kAccent), 0, .455f, kNeckLift + .012f); }},
      {"NeckCollarYolpa", kNeck, {kYellow, kPine}, [] { return Pendant(Motif::Sun); }},
      {"NeckFlowers001", kNeck, {kPink, kMilk}, [] { return Lei(Motif::Flower); }},
      {"NeckFlowers002", kNeck, {kYellow, kLeaf}, [] { return Lei(Motif::Leaf); }},
      {"NeckFlowers003", kNeck, {kSky, kLilac}, [] { return Lei(Motif::Pompom); }},
      {"NeckFlowers004", kNeck, {kRed, kOrange}, [] { return Lei(Motif::Heart); }},
      {"NeckFlowers005", kNeck, {kPlum, kYellow}, [] { return Lei(Motif::Star); }},
      {"NeckPimbra001", kNeck, {kSky, kGold}, [] { return Pendant(Motif::Cloud); }},
      {"NeckTusselle001", kNeck, {kPlum, kRose}, [] { return Pendant(Motif::Palette); }},
      {"NeckZibbet001", kNeck, {kToffee, kLeaf}, [] { return Pendant(Motif::Acorn); }},
      {"LowArmRBracelet001",
       kWrist,
       {kPink, kMilk, kRose},
       [] { return Bracelet(Ball(.019f).At(0, 0, .074f).Around(13).Paint(kMain), Motif::Heart); }},
      {"LowArmRBracelet002",
       kWrist,
       {kGold, kMilk, kSky},
       [] { return Bracelet(Ring(.074f, .011f).Row(2, {0, .024f, 0}).Paint(kMain), Motif::Gem); }},
      {"LowArmRBracelet003",
       kWrist,
       {kLeaf, kMilk, kMilk},
       [] { return Bracelet(Ring(.072f, .017f).Paint(kMain), Motif::Flower); }},
      {"LH_MetalWand", kLeftHand, {kPink}, left(Wand)},
      {"LH_MirrorEyes", kLeftHand, {kLeaf}, left(MirrorWithEyes)},
      {"LH_MicrophoneCat", kLeftHand, {kPlum, kSilver, kPink}, left(CatMicrophone)},
      {"LH_CupQuendra", kLeftHand, {kCoral, kMilk, kMint}, left(Beaker)},
      {"RH_Cupcake", kRightHand, {kSky, kBlush}, right(Cupcake)},
      {"RH_FirstAid", kRightHand, {kPine, kMilk}, FirstAid},
      {"RH_MirrorAntenna", kRightHand, {kLilac}, right(MirrorWithAntennae)},
      {"RH_Tablet", kRightHand, {kOrange, kSky}, right([] { return Gadget({.23f, .18f}, Motif::Rainbow); })},
      {"RH_Smartphone", kRightHand, {kRose, kIce, kPlum}, right([] { return Gadget({.115f, .19f}, Motif::Note); })},
  };
}

}  // namespace bawl::art
