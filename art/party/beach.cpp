// The beach of the party, in the units of the dolls (one is 1.2 tall): sand with the sea behind, palms, huts and
// parasols, the two posts that the garland hangs between, two tables, and the two zones that the castles go in. Its
// empty pieces mark where the game puts the screws, the castles and the dolls.
#include "art/party/party_form.h"
#include "art/props/nature.h"
#include "art/props/outdoors.h"

namespace bawl::art::party {
namespace {

constexpr float kShore = 6;
constexpr Hex kWetSand = 0xF2CF98;

Shape Sand() {
  Shape beach = Box({46, 1, 26}, .5f, 1.5f).At(0, -.5f, kShore - 13).Paint(kSand).With(Matte());
  // Its underside, below the sand and the sea, is never seen.
  beach = beach.Keeping([&beach](const Shape::Triangle& triangle) {
    const auto corner = [&](int i) { return beach.vertices[triangle.corners[i]].position; };
    const Vec3 outward = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    return outward.y > -.5f * glm::length(outward);
  });
  // Darker where the waves have been.
  const Shape wet = Floor({46, 1.4f}, Vec2(1), 1).At(0, .004f, kShore - .7f).Paint(kWetSand).With(Matte());
  return beach + wet;
}

Shape Sea() {
  const Shape sea = Floor({120, 60}, Vec2(1), 3).At(0, -.06f, kShore + 29.9f).Each([](Shape::Vertex& v) {
    v.uv = {(v.position.z - kShore) / 5, v.position.x * .13f};
  });
  return sea.With({.name = "Sea", .shader = "sea"});
}

// A little island far off, with a palm or two.
Shape Islet(float width, int palms) {
  const Detail farAway(.5f);
  Shape islet = Dome(width, width * .22f).Scale(1, 1, .45f).Fade(kSand, Lighter(kSand, .2f)) +
                Dome(width * .7f, width * .3f).Scale(1, 1, .4f).Fade(kPine, kLeaf).At(0, width * .12f, width * .05f);
  for (int i = 0; i < palms; ++i) {
    islet +=
        PalmTree().Scale(width * .9f).Turn(0, 150.0f * i, 0).At((i - .5f * (palms - 1)) * width * .45f, width * .3f, 0);
  }
  return islet.Simplified(std::ssize(islet.triangles) / 2);
}

Shape Hut(Hex walls, Hex door) {
  const Shape roof = Cone(1.2f, .05f, .9f).Fade(kToffee, kWood) + Ring(1.15f, .06f).Paint(kToffee).At(0, .03f, 0);
  const Shape body = Cylinder(.85f, 1.3f).Fade(Darker(walls, .1f), walls);
  const Shape front = Box({.5f, .8f, .08f}, .06f).Paint(door).At(0, .4f, -.83f) +
                      Ball(.05f).Paint(kGold).At(.15f, .4f, -.88f) + Flower(.14f, kPink, kYellow).At(-.5f, .95f, -.72f);
  return body + roof.At(0, 1.2f, 0) + front + Lantern(kYellow).Scale(2).At(.75f, 1.3f, -.75f);
}

Shape Towel(Hex stripes) {
  Shape towel = Box({.9f, .03f, 1.6f}, .01f).Paint(kMilk).Grounded();
  for (int i = -2; i <= 2; i += 2)
    towel += Box({.92f, .032f, .22f}, .01f).Paint(stripes).Grounded().At(0, .002f, i * .3f);
  return towel;
}

Shape Starfish(Hex color) { return Star(.16f).Scale(1, 1, .6f).Turn(90, 0, 0).Paint(color).At(0, .03f, 0); }

Shape Shell(Hex color) {
  return Lathe({{0, 0}, {.13f, .01f}, {.1f, .06f}, {0, .09f}}, 1, 10).Scale(1, .7f, 1.2f).Fade(color, kMilk);
}

// Things lying about on the sand, scattered where no one walks.
Shape Strewn() {
  const std::pair<Vec3, int> spots[] = {{{-4.2f, 0, -1.6f}, 0}, {{3.9f, 0, -2.3f}, 1}, {{-1.1f, 0, -2.6f}, 2},
                                        {{1.6f, 0, -2.9f}, 1},  {{-5.6f, 0, 1.2f}, 1}, {{5.8f, 0, .6f}, 0},
                                        {{-3.1f, 0, 4.4f}, 2},  {{4.1f, 0, 4.6f}, 3},  {{.9f, 0, -3.4f}, 0},
                                        {{-6.4f, 0, -2.2f}, 3}, {{6.6f, 0, -1.3f}, 2}};
  Shape strewn;
  for (const auto& [at, kind] : spots) {
    const float turn = at.x * 53;
    switch (kind) {
      case 0:
        strewn += Starfish(kCoral).Turn(0, turn, 0).At(at);
        break;
      case 1:
        strewn += Shell(kPink).Turn(0, turn, 0).At(at);
        break;
      case 2:
        strewn += Shell(kLilac).Scale(.8f).Turn(0, turn, 0).At(at);
        break;
      default:
        strewn += Boulders(kSilver).Scale(2.4f).Turn(0, turn, 0).At(at);
    }
  }
  return strewn;
}

// A post of sea-worn wood with a ball on top, and the ring that its screw goes through.
Shape Post() {
  const Detail plain(.7f);
  const Shape pole = Cylinder(.16f, kPostTop + .15f).Fade(kToffee, kWood);
  const Shape bands = Ring(.165f, .03f).Paint(kTeal).At(0, .5f, 0).Row(2, {0, .5f, 0}).At(0, .25f, 0);
  const Shape top = Ball(.2f).Paint(kCoral).With(Glossy()).At(0, kPostTop + .3f, 0) +
                    Cone(.19f, .17f, .08f).Paint(kMilk).At(0, kPostTop + .12f, 0);
  const Shape plate = Cylinder(.17f, .06f).Turn(-90, 0, 0).Paint(kSilver).At(0, kPostTop - .1f, -.13f);
  const Shape foot = Cone(.32f, .18f, .18f).Paint(kWood).With(Matte());
  return pole + bands + top + plate + foot + Shell(kPink).Turn(0, 30, 0).At(.38f, 0, -.1f);
}

// A round table with a scalloped cloth, for the decorations to stand on.
Shape Table() {
  const Detail plain(.6f);
  const Shape top = Cylinder(.6f, .06f).Paint(kMilk).At(0, kTableTop - .06f, 0);
  Shape skirt = Cylinder(.6f, .16f, .02f).Paint(kSky).At(0, kTableTop - .2f, 0);
  skirt += Ball(.07f).Scale(1, .8f, .5f).Paint(kMilk).At(0, kTableTop - .21f, -.6f).Around(18);
  const Shape leg = Cylinder(.06f, kTableTop - .1f).Paint(kWood) + Cone(.28f, .08f, .06f).Paint(kWood);
  return (top + skirt + leg).With(Satin());
}

// The sky, pale at the horizon and deepening upwards, with the sun high on the left.
Shape Sky() {
  const auto sheet = [](float from, float to, Hex bottom, Hex top) {
    return Plane({260, to - from}, Vec2(1), 8).Fade(bottom, top).At(0, (from + to) / 2, 70);
  };
  const Shape sky = sheet(-8, 14, 0xFFF3CF, 0xB9EAF6) + sheet(14, 90, 0xB9EAF6, 0x5FD0F0) +
                    Disc(4.5f, 4.5f).Turn(-90, 0, 0).Paint(0xFFE66E).At(-26, 30, 68.6f) +
                    Disc(6.5f, 6.5f).Turn(-90, 0, 0).Paint(0xFFF8D8).At(-26, 30, 69.2f);
  return sky.With(Glowing());
}

// The patch of smoother sand that a castle may stand on, ringed with pebbles. Its box, from a little under the sand to
// a little over it, is the zone.
Shape Zone() {
  const Detail pebbles(.6f);
  Shape zone = Floor({kZone.x, kZone.y}, Vec2(1), .4f).Paint(Lighter(kSand, .45f)).With(Matte()).At(0, .006f, 0);
  const int perSide = 7;
  for (int i = 0; i < perSide; ++i) {
    const float t = (i + .5f) / perSide - .5f;
    const Hex color = kAccents[i % kAccents.size()];
    const Shape pebble = Egg({.07f, .05f, .07f}).Paint(Lighter(color, .3f)).With(Glossy());
    zone += pebble.At(t * kZone.x, .02f, -kZone.y / 2) + pebble.At(-t * kZone.x, .02f, kZone.y / 2);
    zone += pebble.At(-kZone.x / 2, .02f, t * kZone.y) + pebble.At(kZone.x / 2, .02f, -t * kZone.y);
  }
  return zone + Box({.02f, .1f, .02f}).Paint(kSand).At(0, -.04f, 0);
}

Piece Beach() {
  const Detail far(.6f);
  Piece beach("Beach");
  Piece& ground = beach.Attach({"Sand", Sand() + Strewn()});
  ground.castsShadows = false;
  beach.Attach({"Sea", Sea()}).castsShadows = false;
  beach.Attach({"Sky", Sky()}).castsShadows = false;

  Shape distance = Islet(3.2f, 1).At(-14, -.05f, 30) + Islet(2.2f, 1).At(9, -.05f, 26) +
                   Islet(4.5f, 2).At(24, -.05f, 38) + Islet(2, 1).At(-26, -.05f, 34);
  distance += Cloud(2.2f).Paint(kMilk).With(Glowing()).At(-9, 7.5f, 34) +
              Cloud(1.6f).Paint(kMilk).With(Glowing()).At(7, 9, 36) +
              Cloud(2.6f).Paint(kMilk).With(Glowing()).At(22, 6.5f, 40);
  beach.Attach({"Distance", distance.Simplified(std::ssize(distance.triangles) / 3)}).castsShadows = false;

  Shape scenery = PalmTree().Scale(4.6f).At(-6.2f, 0, 3.2f) + PalmTree().Scale(3.8f).Turn(0, 160, 0).At(-8.4f, 0, 1) +
                  PalmTree().Scale(4.2f).Turn(0, 200, 0).At(6.6f, 0, 3.6f) +
                  PalmTree().Scale(3.4f).Turn(0, 20, 0).At(8.8f, 0, .8f) +
                  PalmTree().Scale(3).Turn(0, 90, 0).At(-3.6f, 0, 7.4f) +
                  PalmTree().Scale(2.8f).Turn(0, 250, 0).At(3.2f, 0, 8.2f);
  scenery += Hut(kPink, kMint).Turn(0, 20, 0).At(-9.5f, 0, 6) + Hut(kMint, kCoral).Turn(0, -25, 0).At(10.2f, 0, 6.5f);
  scenery += Parasol(kCoral).Scale(5).At(-5.4f, 0, .2f) + Towel(kCoral).Turn(0, 15, 0).At(-5.7f, 0, .3f);
  scenery += Parasol(kSky).Scale(5).At(5.5f, 0, .6f) + Towel(kSky).Turn(0, -10, 0).At(5.3f, 0, .7f);
  scenery += BeachBall(.35f).At(-3.6f, 0, -2.4f) + LifeRing(.45f).Turn(0, 0, 70).At(6.2f, .1f, 2.8f);
  scenery += Fern(kLeaf).Scale(3).At(-6, 0, 3.6f) + Fern(kPine).Scale(2.6f).At(6.4f, 0, 4) +
             Bush(kLeaf, kPink).Scale(3).At(-7.4f, 0, 2.6f) + Bush(kPine, kYellow).Scale(3).At(7.6f, 0, 2.9f);
  scenery += Jetty(9).Scale(3).Turn(0, 180, 0).At(-1.5f, 0, kShore - .4f);
  beach.Attach({"Scenery", scenery.Simplified(std::ssize(scenery.triangles) / 2)});

  Piece& posts = beach.Attach({"Posts", Post().At(-kPostX, 0, kPostZ) + Post().At(kPostX, 0, kPostZ)});
  posts.Child("LeftScrewPlace", {-kPostX, kPostTop - .1f, kPostZ - .2f});
  posts.Child("RightScrewPlace", {kPostX, kPostTop - .1f, kPostZ - .2f});
  beach.Attach({"Wire", Wire()}).hidden = true;

  beach.Attach({"Tables", Table().At(-kTableX, 0, kTableZ) + Table().At(kTableX, 0, kTableZ)});
  for (int side : {-1, 1}) {
    const std::string name = side < 0 ? "CastleZone" : "CastleZone2";
    Piece& zone = beach.Attach({name, Zone()}, {side * kZoneX, 0, kZoneZ});
    zone.castsShadows = false;
    zone.Child("CastleSpot", {0, 0, 0});
  }
  beach.Child("Floor");
  // Where the two dolls stand at the end, between the castles' zones and in front of the tables. The guest comes up
  // from the water's edge, under the arch and between the tables: from the sides, her way would pass a castle standing
  // at the back of its zone, and a parasol. The host comes from between the zones, where she watched the last step, or
  // from beside the guest if she was not there.
  beach.Child("HostSpot", {-.5f, 0, .2f});
  beach.Child("GuestSpot", {.5f, 0, .2f});
  beach.Child("HostStart", {-.15f, 0, kShore - .4f});
  beach.Child("GuestStart", {.15f, 0, kShore - .4f});
  return beach;
}

// The shiny screw, and the pale ring that shows where it goes, whose outline pulses.
Piece Screw() {
  Piece screw("Screw");
  const Shape head = Cylinder(.13f, .07f).Paint(kGold).With(Glossy()) +
                     Box({.2f, .03f, .04f}, .01f).Paint(Darker(kGold, .3f)).At(0, .075f, 0) +
                     Box({.04f, .03f, .2f}, .01f).Paint(Darker(kGold, .3f)).At(0, .075f, 0);
  screw.Attach({"Head", head.Turn(-90, 0, 0)});
  const Shape ring = Ring(.12f, .035f).Turn(-90, 0, 0).Paint(kMilk) + Disc(.1f).Turn(-90, 0, 0).Paint(kIce);
  screw.Attach({"Socket", ring.With(Glowing().Named("ScrewOutline").Set("_OutlineWidth", 0.0f))});
  return screw;
}

const Recipes kRecipes([](Cookbook& book) {
  AddModel(book, "party/beach", Beach, {.reach = .6f, .onGround = true});
  AddModel(book, "party/screw", Screw, {.reach = .05f});
});

}  // namespace
}  // namespace bawl::art::party
