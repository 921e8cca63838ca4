// What the child chooses for the party: three garlands for the wire, three settings for the tables, two sets of three
// balloons, and two sets of three sand castles. Each is modelled where it goes on the beach, the castles on their own
// origin, and photographed for its button.
#include "art/party/party_form.h"
#include "art/props/outdoors.h"

namespace bawl::art::party {
namespace {

constexpr int kHangers = 11;
constexpr Hex kDarkSand = 0xE9C27E;

// --- Garlands --------------------------------------------------------------------------------------------------------

template <class Make>
Shape Along(Make make) {
  Shape hung;
  // The half step keeps the hangers off the ends of the wire: the first is at .5 / 11, about .045
  // of the way, the sixth at exactly .5 and the last at about .955. What make returns must hang
  // from its own origin, which lands on the wire.
  for (int i = 0; i < kHangers; ++i) hung += make(i).At(OnWire((i + .5f) / kHangers));
  return hung;
}

Piece GarlandFlags() {
  // The top edge lies at y = 0, so it runs along the wire, and the point hangs .42 below.
  const Outline flag{{-.17f, 0}, {.17f, 0}, {0, -.42f}};
  return {"GarlandFlags", Along([&](int i) {
            return Puff(flag, .05f).Paint(kAccents[i % kAccents.size()]).With(Satin()) +
                   Star(.06f).Paint(kMilk).At(0, -.14f, -.035f);
          })};
}

Piece GarlandLanterns() {
  // Not read again: a Detail acts through its lifetime, so it is declared before the shapes that
  // it is meant for.
  const Detail small(.45f);
  return {
      "GarlandLanterns", Along([](int i) {
        const Hex color = std::array{kPink, kYellow, kMint}[i % 3];
        // The profile runs from the bottom upwards and starts and ends on the axis, so the paper
        // is closed. It is widest, .19, at y = -.2, and the two gold caps sit over its narrow ends
        // at -.36 and -.05.
        const Shape paper =
            Lathe({{0, -.36f}, {.14f, -.33f}, {.19f, -.2f}, {.14f, -.07f}, {0, -.05f}}, 2).Paint(color).With(Glowing());
        const Shape caps = Cylinder(.07f, .04f).Paint(kGold).At(0, -.09f, 0) +
                           Cylinder(.07f, .04f).Paint(kGold).At(0, -.38f, 0) +
                           Rod({0, -.42f, 0}, {0, -.52f, 0}, .012f).Paint(kRed);
        return paper + caps + Rod({0, 0, 0}, {0, -.08f, 0}, .01f).Paint(kMilk);
      })};
}

Piece GarlandFlowers() {
  const Detail small(.7f);
  return {"GarlandFlowers", Along([](int i) {
            // Four colours over eleven hangers: the first three come up three times and kMilk
            // twice.
            const Hex petals = std::array{kRose, kOrange, kLilac, kMilk}[i % 4];
            const Shape bloom = Flower(.2f, petals, kYellow, 5).At(0, -.1f, -.03f);
            const Shape leaves = Leaf(.22f, .1f).Paint(kLeaf).Turn(90, 0, 130).At(-.05f, -.1f, .02f) +
                                 Leaf(.2f, .09f).Paint(kPine).Turn(90, 0, -130).At(.05f, -.1f, .02f);
            return bloom + leaves;
          })};
}

// --- Tables ----------------------------------------------------------------------------------------------------------

// The same things on each table, the right one turned a little.
Shape OnTables(const Shape& setting) {
  // A setting is modelled with y = 0 as the table's top and the table's middle as its origin. The
  // turn has to come before the move; after it, the setting would swing round the origin of the
  // beach and leave its table.
  return setting.At(-kTableX, kTableTop, kTableZ) + setting.Turn(0, 140, 0).At(kTableX, kTableTop, kTableZ);
}

Shape Drink(Hex juice) {
  // The glass is .22 tall and widens from .07 to .09, so the straw, which ends at .36, stands out
  // of it, and the green slice at x = .08, y = .21 sits on the rim.
  const Shape glass = Cone(.07f, .09f, .22f).Paint(Lighter(juice, .2f)).With(Glossy());
  return glass + Rod({.02f, .1f, 0}, {.07f, .36f, -.02f}, .012f).Paint(kRed) +
         Cylinder(.045f, .02f).Turn(0, 0, 90).Paint(kLeaf).At(.08f, .21f, 0);
}

Piece TableFruit() {
  const Detail small(.6f);
  const Shape pineapple = Egg({.12f, .17f, .12f}).Paint(kGold).At(0, .17f, 0) +
                          Leaf(.2f, .07f).Paint(kPine).Turn(-15, 0, 0).Around(6).At(0, .3f, 0);
  const Shape melon = Cylinder(.22f, .06f).Turn(90, 0, 0).PaintWhere(clay::Ball({0, .3f, 0}, .2f), kRed).Paint(kPine);
  const Shape slices = melon.Without(clay::Ball({0, -.5f, 0}, .5f)).At(0, .0f, 0);
  const Shape plate = Cylinder(.3f, .03f).Paint(kMilk) + slices.Turn(0, 30, 0).At(.12f, .02f, .1f);
  const Shape setting = plate + pineapple.At(-.12f, .02f, -.05f) + Drink(kOrange).At(.3f, 0, -.2f) +
                        Drink(kPink).At(-.3f, 0, .22f) + Ball(.07f).Paint(kLeaf).At(.22f, .07f, .26f);
  return {"TableFruit", OnTables(setting.With(Glossy()))};
}

Piece TableCakes() {
  const Detail small(.6f);
  // The lower tier ends at .14, where the upper one begins, and that ends at .26. The cherry, of
  // radius .05 about .3, reaches down to .25 and so sinks in a little instead of floating. The
  // ring runs round the top edge of the lower tier.
  const Shape cake = Cylinder(.2f, .14f).Paint(kPink) + Cylinder(.14f, .12f).Paint(kMilk).At(0, .14f, 0) +
                     Ball(.05f).Paint(kRed).At(0, .3f, 0) + Ring(.2f, .025f).Paint(kMilk).At(0, .14f, 0);
  const auto cupcake = [](Hex icing) {
    return Cone(.06f, .08f, .08f).Paint(kToffee) + Dome(.085f, .09f).Paint(icing).At(0, .07f, 0) +
           Ball(.025f).Paint(kRed).At(0, .17f, 0);
  };
  const Shape stand = Cylinder(.05f, .08f).Paint(kMilk) + Cylinder(.26f, .02f).Paint(kMilk).At(0, .08f, 0);
  // The cake is raised by .1, the stand's foot of .08 plus its plate of .02, so a change to the
  // stand must be made here too. The cupcakes stand on the table itself, outside the plate's
  // radius of .26.
  const Shape setting = stand + cake.At(0, .1f, 0) + cupcake(kMint).At(.34f, 0, -.1f) +
                        cupcake(kLilac).At(-.32f, 0, -.12f) + cupcake(kYellow).At(.05f, 0, .36f);
  return {"TableCakes", OnTables(setting.With(Glossy()))};
}

Piece TableDrinks() {
  const Detail small(.6f);
  const Shape jug = Lathe({{0, 0}, {.12f, 0}, {.15f, .12f}, {.1f, .3f}, {.12f, .36f}, {0, .36f}}, 2)
                        .Paint(Lighter(kYellow, .2f))
                        .With(Glass()) +
                    Tube(Curve({{.12f, .28f, 0}, {.22f, .24f, 0}, {.13f, .08f, 0}}), .02f).Paint(kMilk);
  const Shape coconut = Ball(.13f).Paint(kCocoa).At(0, .13f, 0) + Flower(.07f, kRose).At(.04f, .25f, 0) +
                        Rod({0, .2f, 0}, {-.06f, .4f, 0}, .012f).Paint(kSky);
  const Shape setting = jug.At(0, 0, .05f) + coconut.At(.3f, 0, -.12f) + coconut.At(-.3f, 0, -.05f) +
                        Drink(kMint).At(.05f, 0, -.3f) + Drink(kSky).At(-.1f, 0, .32f);
  // Unlike the other two settings, this one is given no finish as a whole: the jug has its own
  // Glass, and the drinks bring their own gloss.
  return {"TableDrinks", OnTables(setting)};
}

// --- Balloons --------------------------------------------------------------------------------------------------------

// A balloon of the given form, about half a unit tall, whose knot is at the origin.
enum class Form { Round, Heart, Star };
Shape Rubber(Form form, Hex color) {
  Shape body;
  switch (form) {
    case Form::Round:
      // The egg spans .02 to .56 in height. The cone is turned upside down, so it runs from .05 to
      // its narrow end at 0, where the string is tied.
      body = Egg({.22f, .27f, .22f}).At(0, .29f, 0) + Cone(.04f, .015f, .05f).Turn(180, 0, 0).At(0, .05f, 0);
      break;
    case Form::Heart:
      body = Heart(.26f).Scale(1, 1, 1.6f).At(0, .3f, 0);
      break;
    case Form::Star:
      body = Star(.28f).Scale(1, 1, 1.8f).At(0, .3f, 0);
      break;
  }
  return body.Paint(color).With(Glossy());
}

Shape Bunch(Form form, std::span<const Hex> colors, Vec3 tie, float height) {
  const Detail seenFromAfar(.6f);
  Shape bunch = Cone(.1f, .06f, .12f).Paint(kSilver).At(tie);
  const int count = static_cast<int>(colors.size());
  for (int i = 0; i < count; ++i) {
    const float angle = 360.0f * i / count;
    // The balloons stand on an oval round the tie, .35 wide and .2 deep to each side, with odd
    // ones .25 higher. Of five, i = 0 is straight in front at z = -.2, and i = 1, at 72 degrees,
    // is at x = .33, z = -.06 and raised. With an odd count the first and last are neighbours at
    // the same height.
    const Vec3 top =
        tie + Vec3(.35f * std::sin(glm::radians(angle)), height + .25f * (i % 2), -.2f * std::cos(glm::radians(angle)));
    // The string starts .1 up, inside the weight's height of .12, and its middle is pushed .05
    // aside so that it bows. It ends at top, which is also where the balloon's knot goes.
    bunch += Tube(Curve({tie + kUp * .1f, glm::mix(tie, top, .5f) + Vec3(.05f, 0, 0), top}), .008f).Paint(kMilk);
    // Leaned before it is moved, so it tilts about its knot and stays on its string. The lean
    // grows round the ring, from 0 for the first to 28.8 degrees for the last of five.
    bunch += Rubber(form, colors[i]).Turn(0, 0, -angle * .1f).At(top);
  }
  return bunch;
}

// Tied to the foot of each post.
Shape AtPosts(Form form, std::span<const Hex> colors) {
  return Bunch(form, colors, {-kPostX + .35f, 0, kPostZ - .3f}, 1.3f) +
         Bunch(form, colors, {kPostX - .35f, 0, kPostZ - .3f}, 1.3f).Turn(0, 0, 0);
}

// The length of each list is the number of balloons in a bunch, so adding a colour adds a balloon
// at both posts and closes up the angles between them.
constexpr Hex kPastels[] = {kPink, kMint, kSky, kLilac, kYellow};
constexpr Hex kLoves[] = {kRed, kPink, kRose, kBlush, kRed};
constexpr Hex kGolds[] = {kGold, kYellow, kOrange, kMilk, kGold};

Piece BalloonsRound() { return {"BalloonsRound", AtPosts(Form::Round, kPastels)}; }
Piece BalloonsHearts() { return {"BalloonsHearts", AtPosts(Form::Heart, kLoves)}; }
Piece BalloonsStars() { return {"BalloonsStars", AtPosts(Form::Star, kGolds)}; }

// Balls packed together, as the arches' balloons are, without the parts of each that lie inside its neighbours.
struct Packed {
  Vec3 at;
  float radius;
  Hex color;
};
Shape Pack(std::span<const Packed> balls) {
  // The faces of a ball lie a little inside the round that its corners are on.
  constexpr float kFacesInside = .94f;
  Shape pack;
  for (const Packed& ball : balls) {
    // Moved into place before the test, since its corners are compared with the centres of the
    // others.
    const Shape whole = Ball(ball.radius).Paint(ball.color).At(ball.at);
    pack += whole.Keeping([&](const Shape::Triangle& triangle) {
      return std::ranges::none_of(balls, [&](const Packed& other) {
        // A ball is told from the others by its address, so both loops must take references into
        // the span; copies would never match.
        return &other != &ball && std::ranges::all_of(triangle.corners, [&](uint32_t corner) {
          return glm::distance(whole.vertices[corner].position, other.at) < other.radius * kFacesInside;
        });
      });
    });
  }
  return pack;
}

// Behind the tables, an arch of balloons from one side to the other.
Piece ArchRainbow() {
  const Detail many(.4f);
  constexpr Hex kRainbow[] = {kRed, kOrange, kYellow, kLeaf, kSky, kBlue, kPlum};
  std::vector<Packed> balls;
  constexpr int kBalls = 25;
  for (int i = 0; i < kBalls; ++i) {
    // Dividing by kBalls - 1 puts the last step exactly at kPi. The arch thus runs from x = -2.1,
    // y = .2 through the top at x = 0, y = 2.9, when i is 12, to x = 2.1. Steps are .27 to .35
    // long against a diameter of .48, so neighbours overlap and Pack has hidden faces to remove.
    const float angle = kPi * i / (kBalls - 1);
    const Vec3 at{-2.1f * std::cos(angle), 2.7f * std::sin(angle) + .2f, 3.3f};
    for (int k = -1; k <= 1; k += 2) {
      // Two balls of one colour at each step, .12 before and behind the line of the arch. Their
      // sideways shift follows the sine, so it is nothing at the feet and .1 at the top.
      balls.push_back({at + Vec3(.1f * k * std::sin(angle), 0, .12f * k), .24f, kRainbow[i % std::size(kRainbow)]});
    }
  }
  return {"ArchRainbow", Pack(balls).With(Glossy())};
}

// Two columns of balloons, each with a big star on top.
Piece ArchTowers() {
  const Detail many(.45f);
  Shape towers;
  for (int side : {-1, 1}) {
    std::vector<Packed> balls;
    for (int level = 0; level < 7; ++level) {
      const Hex color = level % 2 ? kMilk : kSky;
      // Each level is turned 40 degrees further than the one below, so its three balls do not
      // stand straight above the last three.
      const Quat turn = FromEuler({0, 40.0f * level, 0});
      const Vec3 middle(side * 2, .25f + .34f * level, 3.3f);
      balls.push_back({middle + turn * Vec3(.16f, 0, 0), .22f, color});
      balls.push_back({middle + turn * Vec3(-.16f, 0, 0), .22f, color});
      balls.push_back({middle + turn * Vec3(0, 0, .16f), .22f, Darker(color, .05f)});
    }
    // Each column is packed by itself. The columns are 4 apart and do not touch, so testing one
    // against the other would remove nothing.
    towers += Pack(balls);
    towers += Star(.42f).Scale(1, 1, 2).Paint(kGold).At(side * 2, 2.8f, 3.3f);
    towers += Cylinder(.3f, .12f).Paint(kBlue).At(side * 2, 0, 3.3f);
  }
  return {"ArchTowers", towers.With(Glossy())};
}

// A cloud of balloons floating high behind the party, each on a long string down to the sand.
Piece ArchCloud() {
  const Detail many(.55f);
  constexpr Hex kCandy[] = {kPink, kMilk, kLilac, kCoral, kBlush};
  Shape cloud;
  for (int i = 0; i < 16; ++i) {
    // The sines and cosines scatter the balloons without random numbers, so each bake gives the
    // same cloud. x goes evenly from -2.4 to 2.4 in steps of .32, y stays within 2.45 to 3.35 and
    // z within 3.3 to 3.9. Every third balloon gets a string, six in all; the innermost two, at x
    // = -.48 and .48, have theirs end at -.72 and .72.
    const float x = -2.4f + 4.8f * i / 15, y = 2.9f + .45f * std::sin(i * 1.9f), z = 3.6f + .3f * std::cos(i * 2.3f);
    cloud += Rubber(Form::Round, kCandy[i % std::size(kCandy)])
                 .Scale(1.5f)
                 .Turn(0, 0, 8.0f * std::sin(i * 1.3f))
                 .At(x, y, z);
    // The strings reach the sand away from the middle, which the guest walks up at the end.
    if (i % 3 == 0)
      cloud += Tube(Curve({{x, y, z}, {x * 1.2f, y * .5f, z}, {x * 1.5f, 0, z - .2f}}), .007f).Paint(kMilk);
  }
  cloud += Heart(.5f).Scale(1, 1, 1.4f).Paint(kRose).With(Glossy()).At(0, 3.6f, 3.4f);
  return {"ArchCloud", cloud};
}

// --- Castles ---------------------------------------------------------------------------------------------------------

Finish Damp() { return Matte().Named("Sand"); }

Shape Tower(float radius, float height) {
  const Shape body = Cylinder(radius, height).Fade(kDarkSand, kSand);
  Shape top = Cylinder(radius * 1.1f, .06f).Paint(kSand).At(0, height, 0);
  // The battlements are centred .1 above the body and are .1 tall, so they start at .05, just
  // inside the rim's .06, and end at .15. Whatever stands on a tower has to allow for that height.
  top += Box({radius * .4f, .1f, radius * .4f}, .02f).Paint(kSand).At(radius * .85f, height + .1f, 0).Around(6);
  return body + top;
}

Shape Cap(float radius, float height, Hex color) { return Cone(radius, .01f, height).Paint(color).With(Glossy()); }

// A flag on a pole whose tip is the lamp, which the game lights green or red.
void AddFlagAndLamp(Piece& castle, Vec3 at, Hex flag) {
  castle.Add(Rod(at, at + kUp * .28f, .012f).Paint(kMilk) +
             Puff({{0, 0}, {0, .12f}, {.18f, .06f}}, .02f).Paint(flag).At(at + kUp * .14f));
  // The pole ends at .28 and the ball, of radius .055 about .33, reaches down to .275, so the two
  // touch. The lamp is a piece of its own with its own named finish, apart from the castle's
  // shape.
  castle.Attach({"Lamp", Ball(.055f).Paint(kMilk).With(Glowing().Named("Lamp"))}, at + kUp * .33f);
}

Shape Shells() {
  Shape shells;
  for (int i = 0; i < 6; ++i) {
    // Moved out to z = -.33 first and turned afterwards, which carries the six shells round the
    // castle, 60 degrees apart. In the other order each would spin on the spot and all would share
    // one place.
    shells += Lathe({{0, 0}, {.05f, .005f}, {.04f, .025f}, {0, .035f}}, 1, 8)
                  .Turn(-70, 0, 0)
                  .Paint(i % 2 ? kPink : kMilk)
                  .At(0, .12f, -.33f)
                  .Turn(0, 60.0f * i, 0);
  }
  return shells;
}

Piece CastleTower() {
  const Detail small(.6f);
  // The heights build on each other: the lower body ends at .5, the upper at .82 and its
  // battlements at .97, round the foot of the cap at .92. The cap's tip is at 1.17, so the flag at
  // 1.15 starts just inside it. Changing one height means changing those above.
  Piece castle("CastleTower", (Tower(.3f, .5f) + Tower(.18f, .32f).At(0, .5f, 0)).With(Damp()) +
                                  Cap(.2f, .25f, kCoral).At(0, .92f, 0) +
                                  Box({.12f, .18f, .04f}, .04f).Paint(kCocoa).At(0, .09f, -.29f));
  AddFlagAndLamp(castle, {0, 1.15f, 0}, kYellow);
  return castle;
}

Piece CastleTwins() {
  const Detail small(.6f);
  const Shape wall = Box({.5f, .28f, .16f}, .03f).Fade(kDarkSand, kSand).Grounded();
  // The wall reaches from -.25 to .25, while the towers' inner sides are at -.13 and .13, so its
  // ends are buried in them. The caps end at .68 + .3 = .98, where both poles start.
  Piece castle("CastleTwins", (Tower(.17f, .6f).At(-.3f, 0, 0) + Tower(.17f, .6f).At(.3f, 0, 0) + wall).With(Damp()) +
                                  Cap(.19f, .3f, kSky).At(-.3f, .68f, 0) + Cap(.19f, .3f, kSky).At(.3f, .68f, 0) +
                                  Box({.14f, .18f, .04f}, .05f).Paint(kCocoa).At(0, .09f, -.09f));
  AddFlagAndLamp(castle, {.3f, .98f, 0}, kPink);
  // The left tower gets a plain pole and flag, built here and not by AddFlagAndLamp, so that the
  // castle has one "Lamp" only.
  castle.Add(Rod({-.3f, .98f, 0}, {-.3f, 1.2f, 0}, .012f).Paint(kMilk) +
             Puff({{0, 0}, {0, .1f}, {.15f, .05f}}, .02f).Paint(kMint).At(-.3f, 1.08f, 0));
  return castle;
}

Piece CastleShell() {
  const Shape dome = Dome(.36f, .45f).Fade(kDarkSand, kSand) + Cylinder(.38f, .12f).Paint(kDarkSand);
  Piece castle("CastleShell", dome.With(Damp()) + Shells() +
                                  Lathe({{0, 0}, {.14f, .02f}, {.11f, .12f}, {0, .18f}}, 1, 12)
                                      .Scale(1, 1, 1.2f)
                                      .Fade(kPink, kMilk)
                                      .With(Glossy())
                                      .At(0, .52f, 0));
  AddFlagAndLamp(castle, {0, .66f, 0}, kLilac);
  return castle;
}

Piece CastleKeep() {
  Shape keep = Box({.56f, .5f, .56f}, .03f).Fade(kDarkSand, kSand).Grounded();
  for (int side = 0; side < 4; ++side) {
    // Three blocks in a row, moved to the front edge and then turned as a row to each of the four
    // sides. The end blocks of adjoining sides nearly coincide at the corners.
    keep += Box({.1f, .12f, .1f}, .02f).Paint(kSand).Row(3, {.22f, 0, 0}).At(0, .55f, -.24f).Turn(0, 90.0f * side, 0);
  }
  keep += Box({.28f, .3f, .28f}, .03f).Paint(kSand).At(0, .65f, 0);
  Piece castle("CastleKeep", keep.With(Damp()) + Box({.14f, .2f, .04f}, .05f).Paint(kCocoa).At(0, .1f, -.29f) +
                                 Star(.06f).Paint(kGold).At(0, .35f, -.29f));
  AddFlagAndLamp(castle, {0, .8f, 0}, kRed);
  return castle;
}

Piece CastleSteps() {
  Shape steps;
  for (int level = 0; level < 4; ++level) {
    // The sizes are .64, .5, .36 and .22. Each step is .17 tall and centred half of that above its
    // foot, so they stack without gaps up to .68, the height given to the flag; a fifth level
    // would need a new one.
    const float size = .64f - .14f * level;
    steps += Box({size, .17f, size}, .03f).Fade(kDarkSand, kSand).At(0, .085f + .17f * level, 0);
  }
  Piece castle("CastleSteps", steps.With(Damp()) + Star(.09f).Paint(kCoral).With(Glossy()).At(0, .3f, -.27f));
  AddFlagAndLamp(castle, {0, .68f, 0}, kTeal);
  return castle;
}

Piece CastleStars() {
  const Detail small(.6f);
  const Shape moat = Ring(.36f, .05f).Paint(kSky).With(Glossy()).At(0, .02f, 0);
  Shape towers = Tower(.22f, .55f).With(Damp());
  for (int i = 0; i < 3; ++i) {
    // Cap and tower are joined before the move, so they travel together to .28 from the middle and
    // then to 30, 150 and 270 degrees.
    towers += (Tower(.1f, .35f).With(Damp()) + Cap(.12f, .16f, kPlum).At(0, .4f, 0))
                  .At(.28f, 0, 0)
                  .Turn(0, 120.0f * i + 30, 0);
  }
  Piece castle("CastleStars", moat + towers + Cap(.24f, .22f, kPlum).At(0, .6f, 0) +
                                  Star(.08f).Paint(kGold).With(Glowing()).At(0, .4f, -.23f));
  AddFlagAndLamp(castle, {0, .82f, 0}, kGold);
  return castle;
}

// The size is the full extent, half of it to each side: a height of .7 about 2 gives 1.65 to 2.35.
Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

const Recipes kRecipes([](Cookbook& book) {
  // Centred .25 below the middle of the wire and .7 tall, the frame goes from .1 above it to .6
  // below, which takes in the lanterns' tassels, the lowest of the hangings at .52.
  const Portrayal garland{.pitch = 5, .frame = Around(OnWire(.5f) - kUp * .25f, {.95f, .7f, .4f})};
  AddChoice(book, "GarlandFlags", GarlandFlags, garland);
  AddChoice(book, "GarlandLanterns", GarlandLanterns, garland);
  AddChoice(book, "GarlandFlowers", GarlandFlowers, garland);
  // Only the left table is framed, since both carry the same setting.
  const Portrayal table{.pitch = 30, .frame = Around({-kTableX, kTableTop + .18f, kTableZ}, {.7f, .4f, .7f})};
  AddChoice(book, "TableFruit", TableFruit, table);
  AddChoice(book, "TableCakes", TableCakes, table);
  AddChoice(book, "TableDrinks", TableDrinks, table);
  // Uses the x and z of the left bunch's tie in AtPosts; if the bunches are moved there, this must
  // follow.
  const Portrayal bunch{.frame = Around({-kPostX + .35f, 1.55f, kPostZ - .3f}, {1, .8f, .6f})};
  AddChoice(book, "BalloonsRound", BalloonsRound, bunch);
  AddChoice(book, "BalloonsHearts", BalloonsHearts, bunch);
  AddChoice(book, "BalloonsStars", BalloonsStars, bunch);
  AddChoice(book, "ArchRainbow", ArchRainbow);
  // Frames the left column alone; the other is its double at x = 2.
  AddChoice(book, "ArchTowers", ArchTowers, {.frame = Around({-2, 1.5f, 3.3f}, {1, 3, 1})});
  AddChoice(book, "ArchCloud", ArchCloud, {.frame = Around({0, 3.3f, 3.5f}, {3.4f, 2, 1})});
  const Portrayal castle{.pitch = 18};
  for (const auto& [name, model] :
       std::initializer_list<std::pair<const char*, Piece (*)()>>{{"CastleTower", CastleTower},
                                                                  {"CastleTwins", CastleTwins},
                                                                  {"CastleShell", CastleShell},
                                                                  {"CastleKeep", CastleKeep},
                                                                  {"CastleSteps", CastleSteps},
                                                                  {"CastleStars", CastleStars}}) {
    AddChoice(book, name, model, castle);
  }
});

}  // namespace
}  // namespace bawl::art::party
