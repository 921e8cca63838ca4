/*
 * Builds whole-outfit costumes from a table of designs. Each row points at a function that returns
 * a Cut, a bundle of shapes, colours and badge settings, and may add a hat and a wrap. Sew turns
 * the Cut into one shape by tying each piece to a joint, with skirt, bib, slippers and hat on
 * joints of their own. The geometry is made when a wearable's shape function runs, not while
 * Costumes fills its list. Cuts paint in kMain, kTrim, kAccent and kPrinted, so a row's dyes can
 * change without touching its cut.
 */
#include "art/cast/doll/costumes.h"

#include "art/cast/doll/hats.h"
#include "art/cast/doll/tailoring.h"
#include "art/cast/motifs.h"
#include "art/kit/shapes.h"

namespace bawl::art {
namespace {

// How a costume is cut. Sleeves and legs are always covered, since a costume has no skin of its own.
struct Cut {
  // The cuts below use designated initialisers, which C++ accepts only in declaration order, so
  // reordering these fields breaks them.
  Shape torso = TorsoShell(0).Paint(kPrinted);
  // Colours only, because Sew makes the sleeve and leg shapes itself.
  Hex sleeves = kMain, legs = kMain;
  // A cut may leave any of these empty, and Sew adds them all the same. The shoulder piece is for
  // the right arm and hangs from a shoulder at the origin.
  Shape bib{}, skirt{}, shoulders{};
  // Height is measured from the ground and lift outwards from the torso. Sew divides the size by
  // .05, so the default .045 scales the emblem by .9.
  float badgeHeight = .47f, badgeLift = .008f, badgeSize = .045f;
};

Shape Sash(Hex color) { return Girdle(kWaist, kWaist, .004f, .015f).Paint(color); }

Cut Romper() {
  return {
      .bib = Panel(.27f, .505f, 39, .014f, 0).Paint(kTrim), .badgeHeight = .39f, .badgeLift = .018f, .badgeSize = .06f};
}

// The buttons go in at .37, well under the badge, which keeps its default height of .47.
Cut Pyjamas() {
  return {.bib = (Girdle(.555f, .6f, .004f, .02f).Paint(kTrim) + Buttons(2, .37f, .004f).Paint(kAccent))};
}

Cut Tailed() {
  // Starting from the romper means that a change to its panel or badge reaches this cut too.
  Cut cut = Romper();
  // The root at z -.13 lies inside the torso, whose back is near -.16 at that height, so no gap
  // shows. The tail takes the skirt's place and is therefore left undrawn whenever a skirt would
  // be.
  cut.skirt = Tube(Curve({{0, .28f, -.13f}, {.04f, .18f, -.27f}, {.18f, .16f, -.34f}, {.3f, .23f, -.33f}}),
                   {.09f, .07f, .045f, .016f})
                  .Paint(kMain);
  return cut;
}

Cut Dress() {
  // One SkirtCut feeds both Skirt and Hem, which keeps the trim on the edge of the cloth.
  const SkirtCut skirt;
  return {.legs = kTrim,
          .bib = Ruff(10, .19f).Paint(kTrim),
          .skirt = Skirt(skirt).Paint(kPrinted) + Hem(skirt, .017f).Paint(kTrim) + Sash(kAccent),
          .shoulders = PuffSleeve(0).Paint(kMain),
          .badgeHeight = .455f};
}

Cut Gown() {
  // The underskirt hangs to .13 and the overskirt stops at .225, so a trim-coloured band about
  // .095 deep shows below. The overskirt's lift of .008 and slightly wider flare hold it clear of
  // the layer beneath.
  const SkirtCut under{.hem = .13f, .flare = .33f, .folds = 12, .scallop = .012f};
  return {.torso = TorsoShell(0).Paint(kMain),
          .sleeves = kTrim,
          .legs = kTrim,
          .bib = Girdle(.53f, .59f, .004f, .013f).Paint(kAccent),
          .skirt = Skirt(under).Paint(kTrim) +
                   Skirt({.hem = .225f, .flare = .335f, .folds = 6, .scallop = .03f, .lift = .008f}).Paint(kPrinted) +
                   Sash(kAccent),
          .shoulders = PuffSleeve(0).Paint(kMain),
          .badgeHeight = .46f};
}

Cut Tutu() {
  // The upper layer ends .05 higher than the lower one, and its 11 folds against 12 keep the two
  // from lining up all the way round.
  return {.sleeves = kTrim,
          .legs = kTrim,
          .skirt = Skirt({.hem = .265f, .flare = .33f, .folds = 12, .scallop = .012f}).Paint(kTrim) +
                   Skirt({.hem = .315f, .flare = .32f, .folds = 11, .scallop = .012f}).Paint(kAccent) + Sash(kTrim)};
}

Cut PetalDress() {
  return {.sleeves = kTrim,
          .legs = kTrim,
          .bib = Ruff(8, .2f).Paint(kAccent),
          .skirt = Petals(9, .22f, 40, 0).Paint(kMain) + Sash(kAccent),
          .badgeHeight = .455f};
}

Cut Dungarees() {
  // The torso is one shell in two colours: trim for the shirt, then the print below the waist.
  // PaintWhere has to follow Paint, which would cover it otherwise.
  return {.torso = TorsoShell(0).Paint(kTrim).PaintWhere(clay::Below(kWaist), kPrinted),
          .sleeves = kTrim,
          .bib = (Panel(.34f, .51f, 33, .012f, 1) + Straps(.49f, .004f, .017f)).Paint(kMain) +
                 OnTorso(Egg({.018f, .018f, .012f}), 25, .49f, .022f).Paired().Paint(kAccent),
          .badgeHeight = .42f,
          .badgeLift = .016f,
          .badgeSize = .05f};
}

Cut Apron() {
  // Below the waist the apron is only paint. An egg centred at z .25 and reaching back to .05
  // recolours the front of the skirt and leaves the back printed.
  const SkirtCut skirt{.hem = .21f, .flare = .27f, .folds = 9};
  return {.bib = (Panel(.36f, .52f, 30, .011f, .7f) + Straps(.5f, .003f, .012f)).Paint(kTrim),
          .skirt = Skirt(skirt).Paint(kPrinted).PaintWhere(clay::Egg({0, .36f, .25f}, {.17f, .14f, .2f}), kTrim) +
                   Sash(kAccent),
          .badgeHeight = .455f,
          .badgeLift = .015f};
}

Cut Sailor() {
  // Paired applies to the leaf alone, so the ball stays single in the middle. The whole knot is
  // painted later, when it is laid on the torso.
  const Shape knot = Ball(.024f) + Leaf(.085f, .045f).Turn(-12, 0, 155).Paired();
  return {.torso = TorsoShell(0).Paint(kPrinted).PaintWhere(clay::Below(.3f), kMain),
          .sleeves = kTrim,
          .bib = Girdle(.5f, .6f, .006f, .024f).Paint(kMain) + OnTorso(knot.Paint(kAccent), 0, .49f, .026f),
          .badgeHeight = .35f,
          .badgeSize = .05f};
}

Cut Coat() {
  // Shared by the skirt and its hem, as in Dress. The two buttons sit at -20 and -18 degrees, off
  // to one side, which leaves the front clear for the small badge.
  const SkirtCut tails{.hem = .225f, .flare = .255f, .folds = 7};
  return {.legs = kAccent,
          .bib = Girdle(.56f, .6f, .006f, .028f).Paint(kTrim) + OnTorso(Ball(.02f), -20, .47f, .004f).Paint(kAccent) +
                 OnTorso(Ball(.02f), -18, .405f, .004f).Paint(kAccent),
          .skirt = Skirt(tails).Paint(kPrinted) + Hem(tails, .028f).Paint(kTrim),
          .badgeHeight = .44f,
          .badgeSize = .038f};
}

Cut Clown() {
  return {.legs = kAccent,
          .bib = Ruff(12, .22f).Paint(kTrim) + OnTorso(Ball(.03f), 0, .3f, .012f).Paint(kAccent),
          .shoulders = PuffSleeve(0).Paint(kAccent),
          .badgeHeight = .42f,
          .badgeSize = .055f};
}

Cut Mermaid() {
  // Made about the origin, then turned again and moved to (.37, .21, -.18) below. That is the last
  // point of the tail's curve, so the two must change together.
  const Shape fin = Leaf(.2f, .13f).Turn(0, 0, -38).Paired().Paint(kAccent);
  const Shape tail = Tube(Curve({{0, .27f, -.1f}, {.1f, .13f, -.24f}, {.28f, .12f, -.22f}, {.37f, .21f, -.18f}}),
                          {.11f, .085f, .055f, .028f});
  return {.torso = TorsoShell(0).Paint(kTrim).PaintWhere(clay::Below(kWaist), kPrinted),
          .sleeves = kTrim,
          .skirt = Skirt({.hem = .16f, .flare = .245f, .folds = 8, .scallop = .014f}).Paint(kPrinted) + Sash(kAccent) +
                   tail.Paint(kMain) + fin.Turn(0, 0, -25).At(.37f, .21f, -.18f),
          .badgeHeight = .475f,
          .badgeSize = .06f};
}

// Builds the right arm, leg and slipper only; the OnUpperArms family places them and mirrors the
// left. Torso, skirt and bib are already in the figure's space.
Shape Sew(const Cut& cut, const Shape& badge) {
  // The shoulder is the origin here and the elbow lies kUpperArm below it.
  const Shape upperArm = Rod({0, 0, 0}, {0, -kUpperArm, 0}, .068f, .064f).Paint(cut.sleeves) + cut.shoulders;
  // The origin is now the elbow. Starting at radius .0635, just under the upper sleeve's .064,
  // tucks this sleeve inside the other where they meet.
  const Shape forearm = Rod({0, 0, 0}, {0, -.04f, 0}, .0635f, .056f).Paint(cut.sleeves) +
                        Ring(.043f, .021f).At(0, -.088f, 0).Paint(kTrim);
  // The leg stands on the origin, with its top at hip height. The trim cylinder at the ankle
  // belongs to the leg, so it stays when the slippers are left undrawn.
  const Shape leg =
      Rod({0, .27f, 0}, {0, .15f, 0}, .1f, .084f).Paint(cut.legs) + Cylinder(.062f, .09f).At(0, .03f, 0).Paint(kTrim);
  const Shape slipper =
      Foot(0).Paint(kAccent) + (Ring(.068f, .025f).At(0, .105f, 0) + Ball(.027f).At(0, .088f, .125f)).Paint(kTrim);
  // The badge shares the bib's joint so that the two vanish together. A badgeSize of .06 scales
  // the emblem by .06 / .05, or 1.2.
  return On(Joint::Chest, cut.torso) + On(Joint::Skirt, cut.skirt) +
         On(Joint::Bib, cut.bib + OnTorso(badge.Scale(cut.badgeSize / .05f), 0, cut.badgeHeight, cut.badgeLift)) +
         OnUpperArms(upperArm) + OnForearms(forearm) + OnLegs(leg) + OnSlippers(slipper);
}

Shape Scarf() {
  // The hanging end is placed 42 degrees round from the front, clear of a badge in the middle.
  const Shape end = OnTorso(Box({.075f, .17f, .03f}, .014f, .03f).Turn(0, 0, -10), 42, .46f, .025f);
  // Tied to the chest rather than the bib, so it is not among the parts that give way to other
  // clothes.
  return On(Joint::Chest, Girdle(.555f, .585f, .02f, .042f).Paint(kAccent) +
                              end.Paint(kAccent).PaintWhere(clay::Stripes(kUp, .035f), kTrim));
}

// The hat and wrap may be null, but the cut is called unchecked and must be set.
struct Design {
  const char* name;
  Cut (*cut)();
  Shape (*hat)();
  Motif badge;
  Dyes dyes;
  Shape (*wrap)() = nullptr;
};

using enum Print;

// The shape functions keep references to these rows, so the table has to live as long as the
// wearables do. Each name ends up in the wearable's own name, as in CostumePimbra000.
const Design kDesigns[] = {
    {"Pimbra000", Romper, hats::CloudHood, Motif::Star, {kSky, kMilk, kYellow}},
    {"Pimbra001", Dress, hats::Cupcake, Motif::Cherry, {kPink, kMilk, kMint, Dots}},
    {"Pimbra002", Romper, hats::StrawberryHood, Motif::Strawberry, {kRed, kCream, kLeaf, Dots}},
    {"Pimbra003", Apron, hats::Baker, Motif::Heart, {kMint, kMilk, kRose, Checks}},
    {"Pimbra004", Gown, hats::Teacup, Motif::Heart, {kLilac, kMilk, kGold, Dots}},
    {"Pimbra005", Pyjamas, hats::Nightcap, Motif::Moon, {kNavy, kCream, kYellow, Sparkles}},
    {"Tusselle000", Apron, hats::Beret, Motif::Palette, {kPlum, kMilk, kYellow, Dots}},
    {"Tusselle001", Clown, hats::Jester, Motif::Pompom, {kTeal, kMilk, kRose, Stripes}},
    {"Tusselle002", Tutu, hats::Boppers, Motif::Butterfly, {kRose, kBlush, kLilac}},
    {"Tusselle003", Coat, hats::TopHat, Motif::Star, {kRed, kCream, kGold}},
    {"Tusselle004", Dress, hats::BigBow, Motif::Bow, {kYellow, kMilk, kSky, Checks}},
    {"Tusselle005", PetalDress, hats::Garland, Motif::Flower, {kCoral, kMilk, kLilac}},
    {"Zibbet000", Dungarees, hats::Acorn, Motif::Acorn, {kPine, kCream, kOrange}},
    {"Zibbet001", Coat, hats::VetCap, Motif::Paw, {kMint, kMilk, kCoral}},
    {"Zibbet002", Romper, hats::BearHood, Motif::Paw, {kToffee, kCream, kCocoa}},
    {"Zibbet003", Dungarees, hats::Toadstool, Motif::Leaf, {kRed, kMilk, kLeaf, Dots}},
    {"Zibbet004", Tailed, hats::DragonHood, Motif::Sun, {kLilac, kCream, kMint}},
    {"Zibbet005", Pyjamas, hats::FrogHood, Motif::Drop, {kLeaf, kCream, kSky, Stripes}},
    {"Wrenaby000", Gown, hats::GemCrown, Motif::Gem, {kRose, kMilk, 0x62DDEB, Sparkles}},
    {"Wrenaby001", Tutu, hats::Tiara, Motif::Heart, {kSky, kMilk, kPink, Sparkles}},
    {"Wrenaby002", Gown, hats::Wizard, Motif::Star, {kPlum, kIce, kYellow, Sparkles}},
    {"Wrenaby003", Coat, hats::Lantern, Motif::Flower, {kCoral, kCream, kGold, Scales}},
    {"Wrenaby004", Dungarees, hats::ButtonHat, Motif::Button, {kBlue, kMilk, kYellow, Checks}},
    {"Yolpa000", PetalDress, hats::SunflowerHood, Motif::Flower, {kLeaf, kCream, kYellow}},
    {"Yolpa001", Dungarees, hats::SunHat, Motif::Flower, {kTeal, kCream, kPink}},
    {"Yolpa002", Dress, hats::Pineapple, Motif::Sun, {kGold, kCream, kPine, Scales}},
    {"Yolpa003", Tutu, hats::Boppers, Motif::Flower, {kYellow, kCocoa, kOrange, Stripes}},
    {"Yolpa004", Mermaid, nullptr, Motif::Shell, {kLilac, kIce, kPink, Scales}},
    {"Brimmory000", Coat, hats::BobbleHat, Motif::Snowflake, {kBlue, kMilk, kCoral}, Scarf},
    {"Brimmory001", Romper, hats::SnowHood, Motif::Snowflake, {kBlush, kMilk, kSky}, Scarf},
    {"Brimmory002", Pyjamas, hats::Earmuffs, Motif::Heart, {kRed, kMilk, kPine, Sparkles}, Scarf},
    {"Kivvia000", Sailor, hats::PaperBoat, Motif::None, {kNavy, kMilk, kRed, Stripes}},
    {"Selkwyn000", Clown, hats::PartyCone, Motif::Balloon, {kOrange, kMilk, kTeal, Dots}},
    {"AngelPimbra", Gown, nullptr, Motif::Star, {kMilk, kIce, kGold}},
    {"AngelTusselle", Tutu, nullptr, Motif::Heart, {kBlush, kMilk, kGold, Sparkles}},
    {"AngelZibbet", Romper, nullptr, Motif::Cloud, {0xC9F5E4, kMilk, kGold, Sparkles}},
    {"PimbraMusic000", Dress, nullptr, Motif::Note, {kBlue, kIce, kPink, Sparkles}},
    {"TusselleMusic000", Clown, nullptr, Motif::Note, {kRose, kCream, kPlum, Checks}},
    {"ZibbetMusic000", Sailor, nullptr, Motif::Note, {kPine, kCream, kOrange, Stripes}},
};

}  // namespace

std::vector<Wearable> Costumes() {
  std::vector<Wearable> costumes;
  for (const Design& design : kDesigns) {
    // The loop variable is a reference, so this capture reaches the row in the table and stays
    // valid after the loop. Looping by value would leave it dangling.
    const auto shape = [&design] {
      // Hats are modelled about the middle of the head and must be raised into the figure's space.
      // A row with no hat puts an empty shape on the joint.
      const Shape hat = design.hat ? design.hat().At(kHeadCenter) : Shape();
      // The emblem must be made at .05, the size that Sew divides by.
      return Sew(design.cut(), Emblem(design.badge, .05f, kAccent)) + On(Joint::Headwear, hat);
    };
    costumes.push_back({std::string("Costume") + design.name, slot::kCostume, design.dyes, shape, design.wrap});
  }
  return costumes;
}

}  // namespace bawl::art
