/*
 * Makes the separate lower garments, tops and shoes, fifteen of each. A row in a rack pairs a cut
 * function with a motif and dyes, and Garments turns rows into numbered wearables whose shapes are
 * built on demand. The cuts share small parts such as Waistband, Bodice, LongSleeves and Upper, so
 * a change to one of those reaches several garments. Body pieces are tied to the chest or waist,
 * sleeves to the arm joints and shoes to the legs. Right-side limbs are modelled once and mirrored
 * by the On helpers.
 */
#include "art/cast/doll/garments.h"

#include <fmt/format.h>

#include <cmath>

#include "art/cast/doll/tailoring.h"
#include "art/cast/motifs.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// --- Lower garments --------------------------------------------------------------------------------------------------

Shape Waistband(Motif buckle) {
  // The buckle is lifted .022 beyond the garment, which brings it clear of the .018 band.
  return Girdle(kWaist, kWaist, kGarmentLift, .018f).Paint(kAccent) +
         OnTorso(Emblem(buckle, .05f, kAccent), 0, kWaist, kGarmentLift + .022f);
}

// The skirt follows the waist joint while the band stays with the chest. On trims chest shapes
// against the torso but leaves those on the waist whole.
Shape Belted(const Shape& skirt, Motif buckle) { return On(Joint::Waist, skirt) + On(Joint::Chest, Waistband(buckle)); }

// It hugs the body lower down, so that the legs stand clear of it.
Shape Seat() {
  // Raises points by nothing at height .3, by .012 at .215 and by the full .024 from .13 down,
  // with a smooth change between.
  const auto hug = [](Vec3 p) { return p + kUp * (.024f * glm::smoothstep(.3f, .13f, p.y)); };
  // Cutting the shell at the waist leaves it open on top; the disc just below the cut closes it.
  return TorsoShell(kGarmentLift).Without(clay::Above(kWaist)).Warp(hug).Paint(kPrinted) +
         Disc(.2f).Scale(1.1f, 1, 1).At(0, kWaist - .01f, .01f).Paint(kTrim);
}

// The hem is a height above the ground. Fullness widens leg and cuff together: .012 gives a cuff
// ring of .092.
Shape Trousers(float hem, float fullness) {
  const Shape leg =
      Trouser(fullness, hem).Paint(kMain) + Ring(.08f + fullness, .018f).At(0, hem + .008f, 0).Paint(kTrim);
  // Moves each leg a little outwards. It happens before OnLegs, so the mirrored left leg moves out
  // as well.
  return OnLegs(leg.At(.012f, 0, 0));
}

Shape Flounce(Motif buckle) {
  const SkirtCut cut{.hem = .2f, .flare = .33f, .lift = kGarmentLift};
  return Belted(Skirt(cut).Paint(kPrinted) + Hem(cut, .018f).Paint(kTrim), buckle);
}

Shape Tiers(Motif buckle) {
  Shape tiers;
  for (int i = 0; i < 3; ++i) {
    // From bottom to top the hems are .19, .25 and .31 and the flares .335, .323 and .311, so each
    // tier leaves the edge of the one below in view.
    const SkirtCut cut{
        .hem = .19f + .06f * i, .flare = .335f - .012f * i, .folds = 11, .scallop = .012f, .lift = kGarmentLift};
    // With 11 folds, half a turn is five and a half folds, which sets the ridges of one tier over
    // the hollows of the next.
    tiers += Skirt(cut).Turn(0, i * 180.0f, 0).Paint(std::array{kMain, kTrim, kAccent}[i]);
  }
  return Belted(tiers, buckle);
}

Shape PetalSkirt(Motif buckle) {
  // Nine petals stand 40 degrees apart, so turning the longer layer by 20 shows its petals between
  // those of the upper one.
  return Belted(
      Petals(9, .25f, 36, kGarmentLift).Turn(0, 20, 0).Paint(kTrim) + Petals(9, .2f, 50, kGarmentLift).Paint(kMain),
      buckle);
}

Shape Shorts(Motif buckle) { return On(Joint::Chest, Seat() + Waistband(buckle)) + Trousers(.125f, .012f); }

Shape Bloomers(Motif buckle) {
  const Shape puff =
      Egg({.13f, .1f, .145f}).At(.025f, .215f, 0).Paint(kMain) + Ring(.082f, .022f).At(.012f, .125f, 0).Paint(kTrim);
  return On(Joint::Chest, Seat() + Waistband(buckle)) + OnLegs(puff);
}

Shape Overalls(Motif badge) {
  // The panel stands .014 off the garment's surface. The badge below uses .018 to lie on top of
  // it.
  const Shape bib = (Panel(.34f, .51f, 33, kGarmentLift + .014f, 1) + Straps(.49f, kGarmentLift, .017f)).Paint(kMain);
  return On(Joint::Chest, Seat() + bib + Girdle(kWaist, kWaist, kGarmentLift - .006f, .012f).Paint(kMain) +
                              OnTorso(Emblem(badge, .052f, kAccent), 0, .43f, kGarmentLift + .018f)) +
         Trousers(.105f, .01f);
}

Shape SwimRing(Motif badge) {
  // Two slabs through the middle, at right angles, colour four patches on the ring. They are
  // centred on the origin, so the painting has to come before the ring is moved to the hips.
  const Shape ring = Ring(.255f, .07f)
                         .Paint(kMain)
                         .PaintWhere(clay::Box({}, {.17f, 1, 1}), kTrim)
                         .PaintWhere(clay::Box({}, {1, 1, .17f}), kTrim);
  return On(Joint::Chest,
            ring.Scale(1, 1, .93f).At(0, .27f, .01f).With(Glossy()) + Emblem(badge, .05f, kAccent).At(0, .275f, .314f));
}

// --- Tops ------------------------------------------------------------------------------------------------------------

constexpr float kTopHem = .37f;

// The hem is at .37, a little under the waist at .385, so a top overlaps what is worn below. The
// girdle covers the cut edge.
Shape Bodice() {
  return TorsoShell(kTopLift).Without(clay::Below(kTopHem)).Paint(kPrinted) +
         Girdle(kTopHem, kTopHem, kTopLift - .004f, .013f).Paint(kTrim);
}
// A collar round the base of the neck. A thick one sits lower, under the chin's path as the head nods and the nape's
// as it tips back.
Shape Neckline(float thickness, float front = .56f, float back = .6f) {
  return Girdle(front, back, kTopLift, thickness).Paint(kTrim);
}
Shape Badge(Motif motif) { return OnTorso(Emblem(motif, .055f, kAccent), 0, .46f, kTopLift + .006f); }
// The cuff sits at -.108, just short of the elbow at -.125, so it moves with the upper arm alone.
Shape ShortSleeves() {
  return OnUpperArms(PuffSleeve(.009f).Paint(kMain) + Ring(.066f, .014f).At(0, -.108f, 0).Paint(kTrim));
}

// The upper sleeve ends at radius .074 and the lower begins at .0735, so one fits inside the other
// at the elbow.
Shape LongSleeves() {
  return OnUpperArms(Rod({0, -.03f, 0}, {0, -kUpperArm, 0}, .09f, .074f).Paint(kMain)) +
         OnForearms(Rod({0, 0, 0}, {0, -.035f, 0}, .0735f, .066f).Paint(kMain) +
                    Ring(.047f, .026f).At(0, -.086f, 0).Paint(kTrim));
}

Shape Tee(Motif motif) { return On(Joint::Chest, Bodice() + Neckline(.014f) + Badge(motif)) + ShortSleeves(); }
Shape Jumper(Motif motif) { return On(Joint::Chest, Bodice() + Neckline(.032f) + Badge(motif)) + LongSleeves(); }
Shape Blouse(Motif motif) {
  return On(Joint::Chest, Bodice() + Ruff(10, .215f).Paint(kTrim) + Badge(motif)) + ShortSleeves();
}

Shape Waistcoat(Motif motif) {
  const Shape front = Bodice().PaintWhere(clay::Egg({0, .6f, .15f}, {.085f, .15f, .2f}), kTrim);
  // LongSleeves comes back in main and trim colours; painting it again makes the sleeves all trim,
  // like the shirt front. The small emblem sits 36 degrees round, away from the button.
  return On(Joint::Chest, front + Buttons(1, .42f, kTopLift).Paint(kAccent) +
                              OnTorso(Emblem(motif, .036f, kAccent), -36, .46f, kTopLift + .006f)) +
         LongSleeves().Paint(kTrim);
}

Shape Puffer(Motif motif) {
  Shape rolls;
  constexpr float kCollarFront = .52f, kCollarBack = .57f;
  // The rolls are spaced .055 apart and are .038 thick, hence the badge's larger lift of .042. The
  // collar is set lower than the default to suit its thickness.
  for (float height : {.39f, .445f, .5f}) rolls += Girdle(height, height, 0, .038f);
  return On(Joint::Chest, Bodice() + rolls.Paint(kMain) + Neckline(.03f, kCollarFront, kCollarBack) +
                              OnTorso(Emblem(motif, .045f, kAccent), 0, .46f, .042f)) +
         LongSleeves();
}

Shape Cape(Motif motif) {
  const Shape cloth = Surface(24, 6, [](float u, float v) {
    // Sweeps from 262 to 98 degrees, which is 82 either side of the back. Fall is 0 at the neck
    // and 1 at the hem.
    const float degrees = 262 - 164 * u, fall = 1 - v;
    // The square root flares the cape early: a quarter of the way down it has half its spread,
    // .265 on the way from .13 to .4. The five waves grow with the fall, so the neck edge stays
    // smooth.
    const float radius = .13f + .27f * std::sqrt(fall) + .014f * fall * std::cos(u * 10 * kPi);
    return Compass(degrees) * radius + Vec3(0, .6f - .43f * fall, -.02f);
  });
  // The cape is an open sheet that shows from both sides, so it is made two-sided.
  return On(Joint::Chest, Bodice() + cloth.Paint(kAccent).TwoSided() + Neckline(.02f).Paint(kAccent) + Badge(motif)) +
         ShortSleeves();
}

// --- Shoes -----------------------------------------------------------------------------------------------------------

Shape Sole() { return Cylinder(.096f, .026f, .012f).Scale(1, 1, 1.37f).At(0, 0, .035f).Paint(kTrim); }
// Tips the emblem back so that it faces up and forward from the top of the toe.
Shape OnToe(Motif motif, float size) { return Emblem(motif, size, kAccent).Turn(-48, 0, 0).At(0, .094f, .128f); }
Shape Upper() { return Foot(.004f).Paint(kMain); }

Shape Trainers(Motif motif) {
  // Two bars, the second .026 further forward and .012 lower, following the slope of the foot.
  const Shape laces = Rod({-.03f, .108f, .085f}, {.03f, .108f, .085f}, .008f).Row(2, {0, -.012f, .026f}).Paint(kTrim);
  return OnLegs(Upper().PaintWhere(clay::Ball({0, .02f, .19f}, .075f), kTrim) + Sole() + laces +
                Ring(.072f, .022f).At(0, .1f, 0).Paint(kMain) +
                Emblem(motif, .03f, kAccent).Turn(0, 90, 0).At(.093f, .06f, .02f));
}

Shape Boots(Motif motif) {
  const Shape shaft =
      Cone(.084f, .106f, .13f).At(0, .05f, 0).Paint(kMain) + Ring(.098f, .016f).At(0, .175f, 0).Paint(kTrim);
  // The gloss is applied before the emblem is added, so the emblem keeps its own finish.
  return OnLegs((Upper() + shaft + Sole()).With(Glossy()) + Emblem(motif, .034f, kAccent).At(0, .135f, .104f));
}

Shape SnowBoots(Motif motif) {
  // Brings the toe emblem .016 further forward and .012 down from its usual place, away from the
  // thick cuff.
  return OnLegs(Upper() + Sole() + Ring(.08f, .04f).At(0, .13f, 0).Paint(kTrim) +
                OnToe(motif, .036f).At(0, -.012f, .016f));
}

Shape PartyShoes(Motif motif) {
  const Shape shoe = Upper().PaintWhere(clay::Egg({0, .12f, .03f}, {.07f, .06f, .085f}), kTrim).With(Glossy());
  return OnLegs(shoe + Ring(.072f, .012f).At(0, .1f, 0).Paint(kMain) + OnToe(motif, .046f));
}

// Takes a motif only to fit the rack's function type, and its rows pass Motif::None.
Shape BunnySlippers(Motif) {
  // The inner ear below is a smaller copy. Scaling about the origin draws it back to z .0945, so
  // the shift of .019 is needed to bring it to .1135, just ahead of the ear's .105.
  const Shape ear = Egg({.02f, .055f, .012f}).Turn(-12, 0, -16).At(.04f, .135f, .105f);
  return OnLegs(
      Foot(.01f).Paint(kMain) + ear.Paired().Paint(kMain) + ear.Scale(.9f).At(0, .014f, .019f).Paired().Paint(kAccent) +
      Ball(.009f).At(.03f, .078f, .15f).Paired().Paint(kInk) + Ball(.012f).At(0, .058f, .167f).Paint(kAccent));
}

Shape CurlyToes(Motif motif) {
  // The curve ends at height .15 and z .185, and the emblem is placed there by hand, so a new
  // curve needs a new emblem position.
  const Shape curl = Tube(Curve({{0, .05f, .1f}, {0, .06f, .18f}, {0, .115f, .215f}, {0, .15f, .185f}}, 3),
                          {.048f, .03f, .016f, .008f});
  return OnLegs(Upper() + curl.Paint(kMain) + Ring(.072f, .022f).At(0, .105f, 0).Paint(kTrim) +
                Emblem(motif, .028f, kAccent).At(0, .158f, .18f));
}

Shape Flippers(Motif motif) {
  // The outline is drawn upright, with its length along y. The quarter turn lays it flat, pointing
  // forward from the foot.
  const Shape blade = Puff(Rounded(Symmetric({{0, .29f}, {.04f, .24f}, {.115f, .29f}, {.07f, .05f}, {0, 0}}), 2), .035f)
                          .Turn(90, 0, 0)
                          .At(0, .018f, 0);
  return OnLegs((Upper() + blade.Paint(kMain) + Ring(.072f, .018f).At(0, .1f, 0).Paint(kTrim)).With(Glossy()) +
                OnToe(motif, .034f));
}

// The cut is called with the motif beside it, so one cut can serve several rows.
struct Design {
  Shape (*cut)(Motif);
  Motif motif;
  Dyes dyes;
};
using Rack = std::array<Design, 15>;
using enum Print;

// Order sets the names, so inserting or moving a row renumbers those after it. A rack holds
// exactly 15: one row too few still compiles but leaves a null cut for Garments to call.
const Rack kBodies{{
    {Flounce, Motif::Bow, {kRose, kMilk, kYellow, Dots}},
    {Shorts, Motif::Button, {kBlue, kIce, kYellow}},
    {Tiers, Motif::Star, {kLilac, kBlush, kPink}},
    {Overalls, Motif::Sun, {kOrange, kCream, kYellow}},
    {PetalSkirt, Motif::Flower, {kPink, kLeaf, kMilk}},
    {SwimRing, Motif::Fish, {kRed, kMilk, kOrange}},
    {Bloomers, Motif::Heart, {kYellow, kMilk, kRose, Dots}},
    {Flounce, Motif::Cherry, {kRed, kMilk, kLeaf, Checks}},
    {Overalls, Motif::Rainbow, {kNavy, kSky, kYellow}},
    {Tiers, Motif::Cloud, {kMint, kYellow, kCoral}},
    {Shorts, Motif::Shell, {kTeal, kCream, kCoral, Stripes}},
    {PetalSkirt, Motif::Acorn, {kOrange, kGold, kCocoa}},
    {Bloomers, Motif::Moon, {kPlum, kCream, kGold, Sparkles}},
    {SwimRing, Motif::Star, {kSky, kYellow, kRose}},
    {Flounce, Motif::Snowflake, {kSky, kMilk, kBlue, Sparkles}},
}};

const Rack kTops{{
    {Tee, Motif::Sun, {kSky, kMilk, kYellow}},
    {Jumper, Motif::Heart, {kPink, kMilk, kRed}},
    {Waistcoat, Motif::Flower, {kPlum, kMilk, kYellow}},
    {Cape, Motif::Star, {kYellow, kMilk, kRed}},
    {Blouse, Motif::Bow, {kMint, kMilk, kRose, Dots}},
    {Puffer, Motif::Snowflake, {kCoral, kMilk, kMilk}},
    {Tee, Motif::Boat, {kRed, kMilk, kNavy, Stripes}},
    {Jumper, Motif::Acorn, {kPine, kCream, kOrange}},
    {Blouse, Motif::Strawberry, {kYellow, kMilk, kRed, Checks}},
    {Waistcoat, Motif::Star, {kToffee, kCream, kGold}},
    {Tee, Motif::Rainbow, {kMilk, kLilac, kYellow}},
    {Cape, Motif::Moon, {kNavy, kCream, kLilac, Sparkles}},
    {Puffer, Motif::Cloud, {kTeal, kYellow, kMilk}},
    {Jumper, Motif::Paw, {kOrange, kCream, kCocoa, Stripes}},
    {Blouse, Motif::Butterfly, {kLilac, kBlush, kRose}},
}};

const Rack kShoes{{
    {Trainers, Motif::Star, {kRed, kMilk, kYellow}},
    {PartyShoes, Motif::Bow, {kRose, kMilk, kBlush}},
    {Boots, Motif::Drop, {kYellow, kOrange, kSky}},
    {BunnySlippers, Motif::None, {kMilk, kMilk, kPink}},
    {SnowBoots, Motif::Snowflake, {kBlue, kMilk, kIce}},
    {CurlyToes, Motif::Pompom, {kPine, kRed, kGold}},
    {Flippers, Motif::Shell, {kTeal, kYellow, kBlush}},
    {Trainers, Motif::Heart, {kLilac, kMilk, kRose}},
    {PartyShoes, Motif::Flower, {kMint, kMilk, kMilk}},
    {Boots, Motif::Flower, {kLeaf, kPine, kPink}},
    {SnowBoots, Motif::Pompom, {kToffee, kCream, kRed}},
    {PartyShoes, Motif::Gem, {kGold, kCream, kSky}},
    {CurlyToes, Motif::Star, {kPlum, kGold, kYellow}},
    {BunnySlippers, Motif::None, {kSky, kMilk, kMilk}},
    {Boots, Motif::Heart, {kRose, kMilk, kMilk}},
}};

}  // namespace

std::vector<Wearable> Garments() {
  std::vector<Wearable> garments;
  // The racks are passed by pointer, so the rows captured below are the lasting ones and not
  // copies.
  for (const auto& [slot, rack] : {std::pair{slot::kBody, &kBodies}, {slot::kTop, &kTops}, {slot::kShoes, &kShoes}}) {
    // Numbering restarts for each slot and is raised before use, so names run from 001 to 015.
    int number = 0;
    for (const Design& design : *rack) {
      garments.push_back(
          {fmt::format("{}{:03}", slot, ++number), slot, design.dyes, [&design] { return design.cut(design.motif); }});
    }
  }
  return garments;
}

}  // namespace bawl::art
