/*
 * Keeps the dolls in one constant table and turns a row of it into the parts that differ from doll
 * to doll. LookOf finds a row by name and Looks hands out the whole table. HairOf, SkinOf and
 * FeaturesOf each take a row and build a shape or a finish from it without changing it, so they
 * can be called in any order and as often as needed. The favourite colour ties hair, clip and hat
 * together, while skin and hair colour also decide how the face is painted.
 */
#include "art/cast/doll/looks.h"

#include <stdexcept>

#include "art/cast/doll/figure.h"
#include "art/cast/doll/hats.h"

namespace bawl::art {
namespace {

// Skin.
constexpr Hex kIvory = 0xFFE4D4, kPeach = 0xFFDCC6, kSand = 0xFBD3AC, kHoney = 0xF0BC8E, kAmber = 0xDEA372,
              kBronze = 0xC68858, kSienna = 0xA96E48, kUmber = 0x8C5A3E;
// Eyes.
constexpr Hex kAzure = 0x40B3EB, kHazel = 0xC8853C, kMoss = 0x5CC46A, kViolet = 0xA878F0, kLagoon = 0x35CDBE,
              kWalnut = 0xA05F38, kSlate = 0x8FA8CC;
// Hair.
constexpr Hex kChestnut = 0xC47A45, kBlond = 0xFFD878, kFlax = 0xFFEBB8, kGinger = 0xF58A45, kAuburn = 0xB8503F,
              kBrown = 0x80503A, kCoffee = 0x573638, kRaven = 0x3D3552, kSnow = 0xEAF0FF, kSea = 0x5B9BEA;

using enum Fringe;
using enum Hairdo;

// Rows are positional, in the order of the fields of Look, and may stop early: Pimbra ends at her
// lashes and so gets no clip, pink, no hat and no freckles. To reach a later field the ones before
// it must be spelled out, hence the nullptr before each `true` of a hatless doll. A row has a clip
// or a hat, not both. The colour matters even with neither, since HairOf hands it to Hair as well.
const std::vector<Look> kLooks{
    {"Pimbra", kPeach, kAzure, kChestnut, Swept, Short, 2},
    {"Tusselle", kSand, kViolet, 0xFF9CC6, Parted, Ringlets, 2, Motif::None, kYellow},
    {"Zibbet", kHoney, kMoss, kGinger, Wisps, Short, 0, Motif::None, kLeaf, nullptr, true},
    {"Oswinka", kIvory, kAzure, kBlond, Straight, Braids, 2, Motif::Flower, kRed},
    {"Tevra", kUmber, kHazel, kRaven, Bare, Knots, 2, Motif::None, kYellow},
    {"Quinzy", kPeach, kMoss, kGinger, Wisps, Spikes, 0, Motif::None, kSky, nullptr, true},
    {"Freyvel", kIvory, kSlate, kFlax, Parted, Long, 2, Motif::None, kLilac, hats::Garland},
    {"Cashimo", kSand, kWalnut, kRaven, Straight, TopKnot, 0, Motif::None, kRed},
    {"Veshka", kAmber, kMoss, kCoffee, Side, Ponytail, 2, Motif::Star, kYellow},
    {"Sorbeth", kPeach, kLagoon, kMint, Straight, Buns, 2, Motif::Cherry, kPink},
    {"Nivsie", kIvory, kViolet, kSnow, Side, Bob, 2, Motif::None, kSky, hats::Earmuffs},
    {"Ruvvie", kHoney, kHazel, kRed, Swept, Bunches, 2, Motif::Heart, kMilk},
    {"Brimmory", kIvory, kLagoon, 0xB4C8FF, Straight, Short, 1},
    {"Glimmet", kBronze, kViolet, kBlond, Curls, Afro, 2, Motif::Star, kRose},
    {"Jorrin", kSienna, kWalnut, kCoffee, Curls, Short, 0, Motif::None, kBlue, hats::Propeller},
    {"Hoppetta", kPeach, kMoss, kBrown, Wisps, Pigtails, 2, Motif::None, kPink, hats::Boppers, true},
    {"Oblotta", kSand, kAzure, kLilac, Straight, Bob, 1, Motif::Button, kYellow},
    {"Orlissa", kAmber, kViolet, kPlum, Parted, Long, 2, Motif::Moon, kYellow},
    {"Dulcibee", kSienna, kHazel, kBrown, Curls, Buns, 2, Motif::Flower, kYellow},
    {"Ferrow", kIvory, kMoss, kAuburn, Side, Quiff, 0, Motif::None, kLeaf, nullptr, true},
    {"Bilvie", kHoney, kAzure, kSky, Wisps, Fountain, 1, Motif::Drop, kMilk},
    {"Wistabel", kPeach, kViolet, 0xD9C2FF, Swept, Ringlets, 2, Motif::Butterfly, kSky},
    {"Thimbo", kSand, kWalnut, kBrown, Bare, Short, 0, Motif::None, kLeaf, hats::Sprout},
    {"Glossara", kUmber, kViolet, kRose, Side, Ponytail, 2, Motif::Gem, kSky},
    {"Obrina", kBronze, kWalnut, kRaven, Parted, Braids, 2, Motif::Sun, kOrange},
    {"Ismerel", kHoney, kViolet, 0x4FD6CB, Side, Long, 2, Motif::None, kBlush, hats::ShellCrown},
    {"Quaffy", kPeach, kHazel, kBlond, Wisps, Quiff, 0, Motif::None, kSky},
    {"Yolpa", kBronze, kMoss, kCoffee, Curls, Short, 2},
    {"Vabi", kUmber, kAzure, kGinger, Curls, Puffs, 1, Motif::Bow, kMint},
    {"Moshka", kIvory, kHazel, kRaven, Straight, Bob, 2, Motif::None, kRed, hats::Headband},
    {"Wrenaby", kSand, kLagoon, kRaven, Straight, Pigtails, 2, Motif::None, kGold},
    {"Nuki", kHoney, kLagoon, kSea, Wisps, TopKnot, 1, Motif::Fish, kOrange},
    {"Fluvette", kIvory, kAzure, kBlush, Curls, Puffs, 2, Motif::Cloud, kSky},
    {"Dobbelin", kPeach, kSlate, kChestnut, Straight, Short, 0, Motif::None, kRed, hats::Toadstool, true},
    {"Tizbel", kAmber, kLagoon, kOrange, Side, Bunches, 2, Motif::Note, kPlum},
    {"Umbri", kSienna, kViolet, kNavy, Swept, Bob, 1, Motif::Star, kYellow},
    {"Vorna", kSand, kMoss, kAuburn, Parted, TopKnot, 2, Motif::Leaf, kLeaf},
    {"Plumsy", kPeach, kViolet, kPlum, Curls, Buns, 2, Motif::Heart, kPink, nullptr, true},
    {"Crispel", kHoney, kAzure, kSnow, Swept, Spikes, 0, Motif::Snowflake, kSky},
    {"Yubble", kBronze, kAzure, kBrown, Bare, Fountain, 1, Motif::None, kSky},
    {"Zinnet", kIvory, kMoss, kGinger, Curls, Ringlets, 2, Motif::Flower, kMilk, nullptr, true},
    {"Selkwyn", kSienna, kHazel, kCoffee, Curls, Puffs, 2, Motif::None, kYellow},
    {"Kivvia", kPeach, kAzure, kBlond, Side, Braids, 1, Motif::None, kRed, nullptr, true},
    {"Fezzi", kAmber, kHazel, kCoffee, Wisps, Short, 0, Motif::None, kTeal, hats::TopHat},
    {"Quorbi", kSand, kLagoon, kLeaf, Straight, Knots, 1, Motif::None, kLilac},
    {"Juppa", kUmber, kHazel, kRaven, Curls, Braids, 2, Motif::Rainbow, kCoral},
    {"Brumo", kBronze, kSlate, kRaven, Side, Spikes, 0},
    {"Inkabel", kIvory, kSlate, kBlue, Parted, Pigtails, 2, Motif::None, kNavy, hats::BigBow},
    {"Gravlin", kHoney, kMoss, 0xA9A8C4, Swept, Short, 0, Motif::None, kOrange, hats::BearHood},
    {"Tumbery", kAmber, kWalnut, kAuburn, Curls, Afro, 1, Motif::Strawberry, kRed, nullptr, true},
};

}  // namespace

// The span looks straight into the table, in table order, and copies nothing. The table is filled
// during static initialisation, so other static initialisers must not count on it being ready.
std::span<const Look> Looks() { return kLooks; }

// Compares whole names, case included, from the top of the table; with two equal names the first
// would win. The reference stays good for the rest of the run because the table is constant.
const Look& LookOf(const std::string& name) {
  const auto found = std::ranges::find(kLooks, name, &Look::name);
  if (found == kLooks.end()) throw std::invalid_argument("There is no doll named " + name);
  return *found;
}

Shape HairOf(const Look& look) {
  Shape hair = Hair(look.fringe, look.hairdo, look.hair, look.favorite);
  // The last argument lifts the clip clear of the hair beneath it. Afro is tested first and wins
  // over the fringe: Glimmet has both Afro and Curls and gets .15, while Dulcibee, with Curls and
  // Buns, gets .075.
  const Vec3 clipAt = SkullPoint(-42, 46, look.hairdo == Afro ? .15f : look.fringe == Curls ? .075f : .058f);
  // The clip is tilted about its own axis while still at the origin, then faced, then moved into
  // place; moving it first would swing it around the head instead. Emblem is called for every
  // look, so it has to accept Motif::None.
  hair += Emblem(look.clip, .075f, look.favorite).Turn(0, 0, 18).Facing(clipAt + kForward * .2f).At(clipAt);
  // The hat is built only here, when a look has one. Its third colour is yellow unless the
  // favourite is pink: Hoppetta's boppers get pink, milk and rose, Jorrin's propeller blue, milk
  // and yellow.
  if (look.hat) hair += Dyed(look.hat(), {look.favorite, kMilk, look.favorite == kPink ? kRose : kYellow});
  return hair;
}

// Only the tint differs between dolls; gloss, skin and rim settings are the same for all of them.
Finish SkinOf(const Look& look) {
  return Finish{.name = "Skin", .shader = "complexion"}
      .Tint(look.skin)
      .Gloss(.14f)
      .Set("_Skin", 1.0f)
      .Set("_Rim", 1.0f);
}

Finish FeaturesOf(const Look& look) {
  // Green alone decides whether the skin counts as deep. Both the brow and the cheek below depend
  // on it, so moving the threshold changes the two together.
  const bool deepSkin = Rgb(look.skin).g < .6f;
  // Fewer lashes go with heavier brows: 0 gives 1.55, 1 gives 1.25, and anything else falls
  // through to 1. The brow starts from the hair colour and is mixed with ink at .75 on deep skin
  // against .2 otherwise.
  return Finish{.name = "Features", .shader = "doll_face", .blend = "alpha"}
      .Set("_Iris", Rgb(look.eyes))
      .Set("_Lashes", static_cast<float>(look.lashes))
      .Set("_Brow", Rgb(Mix(look.hair, kInk, deepSkin ? .75f : .2f)))
      .Set("_BrowWeight", look.lashes == 0   ? 1.55f
                          : look.lashes == 1 ? 1.25f
                                             : 1.0f)
      .Set("_Cheek", Rgb(deepSkin ? 0xE0685F : 0xFF8C94))
      .Set("_Freckles", look.freckles ? 1.0f : 0.0f);
}

}  // namespace bawl::art
