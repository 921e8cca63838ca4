// The snowy plaza of the snow island where Brimmory carves ice: a round plinth in the middle of a paved ring, pines and
// lanterns round about, drifts, a snowman and presents, bunting overhead, and the island's lilac mountains behind.
#include "art/props/nature.h"
#include "art/props/outdoors.h"
#include "art/sculpt/sculpt_form.h"

namespace bawl::art::sculpt {
namespace {

constexpr Hex kSnow = 0xF7F8FF, kSnowShade = 0xDCE0FA, kPaving = 0xD6CCF7, kPlinth = 0xC9B8F5;
constexpr float kFarZ = 14;

// What stands far back is seen small, and with fewer triangles.
Shape Far(const Shape& thing) { return thing.Simplified(std::ssize(thing.triangles) / 2); }

// What fills most of the screen takes the cheaper light of walls and floors.
Finish Snowfield() { return Matte().Named("Snowfield").Shader("backdrop"); }

Shape Plinth() {
  const float base = kGround;
  const Shape step = Cylinder(0.92f, 0.12f, 0.05f).Paint(kMilk).At(0, base, 0);
  const Shape body = Cylinder(0.64f, kPlinthHeight - 0.26f, 0.04f).Paint(kPlinth).At(0, base + 0.12f, 0);
  const Shape rim = Cylinder(0.74f, 0.14f, 0.05f).Paint(kMilk).At(0, kStatueFoot - 0.14f, 0);
  // Snowflakes of gold in a band round its body.
  const Shape flakes = Star(0.06f).Paint(kGold).At(0, kStatueFoot - 0.33f, -0.645f).Around(10);
  const Shape snowCap = Dome(0.74f, 0.05f).Paint(kSnow).At(0, kStatueFoot - 0.005f, 0);
  // What covers comes before what it covers, which is then not shaded where it is hidden.
  return (snowCap + rim + step + body).With(Satin()) + flakes.With(Glossy());
}

Shape Ground() {
  const Shape snow = Floor({24, 20}, Vec2(1), 1.2f).Fade(kSnowShade, kSnow).At(0, kGround, 5);
  const Shape paving = Ring(2.2f, 0.06f).Scale(1, 0.4f, 1).Paint(kMilk).At(0, kGround + 0.01f, 0) +
                       Disc(2.2f, 0.4f).Paint(kPaving).At(0, kGround + 0.005f, 0);
  // Paving stones in a ring, with their snow between them.
  const Shape stone = Box({0.5f, 0.03f, 0.3f}, 0.02f).Paint(Lighter(kPaving, 0.35f));
  Shape stones;
  for (int i = 0; i < 18; ++i) {
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / 18;
    stones +=
        stone.Turn(0, -glm::degrees(angle), 0).At(1.6f * std::sin(angle), kGround + 0.015f, 1.6f * std::cos(angle));
  }
  Shape drifts;
  for (const Vec4& drift : {Vec4(-3.2f, 0, -1.2f, 0.7f), Vec4(3.4f, 0, -1.6f, 0.6f), Vec4(-5, 0, 2.5f, 1.1f),
                            Vec4(5.2f, 0, 2, 1), Vec4(-1.4f, 0, 4.5f, 0.9f), Vec4(2.2f, 0, 5, 1.2f)}) {
    // Only what rises above the snow is made.
    drifts += Dome(drift.w, drift.w * 0.3f).Scale(1, 1, 0.7f).At(drift.x, kGround, drift.z);
  }
  // From the top layer down, so that the snow is not shaded under the paving, nor the paving under its stones.
  return (stones + paving + drifts.Fade(kSnowShade, kSnow) + snow).With(Snowfield());
}

// Pines stand in a half ring behind the plinth and down both sides, the nearer ones larger. They are listed from the
// front back, since every camera looks at them from the front: a pine drawn first hides what stands behind it, which
// then costs nothing to fill.
Shape Pines() {
  const Detail plain(0.7f);
  const Shape fir = FirTree(kPine, true), spruce = FirTree(kTeal, true);
  struct Spot {
    float x, z, scale;
    bool spruce;
  };
  Shape pines;
  for (const Spot& spot : {Spot{4.7f, -0.2f, 5.2f, false}, Spot{-4.6f, 0.2f, 5.4f, true},
                           Spot{-2.9f, 1.2f, 4.6f, false}, Spot{2.8f, 1.5f, 4.9f, true}, Spot{6.4f, 2.2f, 5.8f, true},
                           Spot{-6.2f, 2.5f, 5.6f, false}, Spot{-1.6f, 3.6f, 5.2f, true}, Spot{1.2f, 4, 5.8f, false},
                           Spot{-4, 4.4f, 6, false}, Spot{4.2f, 4.6f, 6.4f, true}, Spot{-0.2f, 6.8f, 6.5f, true}}) {
    pines += (spot.spruce ? spruce : fir).Scale(spot.scale).Turn(0, spot.x * 40, 0).At(spot.x, kGround, spot.z);
  }
  // They fill half the screen behind the plinth, so they take the cheaper light of what stands around a room.
  return pines.With(Matte().Named("PlazaPines").Shader("foliage_matte"));
}

Shape Trimmings() {
  Shape things = Snowman().Scale(4.2f).Turn(0, 25, 0).At(3.3f, kGround, 0.3f) +
                 Present(kRose, kYellow).Scale(3).Turn(0, 20, 0).At(-2.5f, kGround, -0.6f) +
                 Present(kLilac, kMilk).Scale(2.4f).Turn(0, -15, 0).At(-2.05f, kGround, -0.3f) +
                 Present(kYellow, kRed).Scale(2.6f).Turn(0, 30, 0).At(2.3f, kGround, -1.1f) +
                 Crystals(kLilac).Scale(3).At(-3.7f, kGround, -1.7f) + Crystals(kPink).Scale(2.6f).At(4, kGround, -2) +
                 Crystals(kSky).Scale(2.2f).At(1.9f, kGround, 2.6f) + CandyCane().Scale(4).At(-3.5f, kGround, 0.8f);
  // Two lantern posts frame the plinth, and bunting hangs between them.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 foot(side * 1.85f, kGround, 0.9f);
    things += Rod(foot, foot + Vec3(0, 2.6f, 0), 0.045f).Paint(kNavy) +
              Lantern(side < 0 ? kRose : kSky).Scale(2.4f).At(foot + Vec3(0, 2.55f, 0)) +
              Cylinder(0.12f, 0.08f).Paint(kNavy).At(foot);
  }
  things += Bunting({-1.85f, 1.6f, 0.9f}, {1.85f, 1.6f, 0.9f}, 11);
  return things.With(Glossy());
}

// The sky, the island's mountains and the far hills, all on a wall far behind.
Shape Distance() {
  // The sky lies behind all the rest, so most of it is hidden, and it takes no light, which makes it cheap to draw
  // there too. It is painted as the plaza's sun lit it when it did, from pale lilac to blue.
  const Shape sky = Plane({60, 22}, Vec2(1), 2)
                        .Fade(0xE9E3FD, 0x91BFF7)
                        .With(Matte().Named("PlazaSky").Shader("unlit"))
                        .At(0, 8, kFarZ);
  const Shape mountains = Mountain(0xA9A6EE).Scale(9, 6, 3).At(-8, kGround, kFarZ - 2) +
                          Mountain(0xC3B6F5).Scale(7, 4.5f, 3).At(2, kGround, kFarZ - 2.5f) +
                          Mountain(0xB3C9F7).Scale(10, 5.5f, 3).At(11, kGround, kFarZ - 2);
  const Shape hills = Dome(5, 1.4f).Fade(kSnowShade, kSnow).At(-7, kGround, 10) +
                      Dome(6, 1.2f).Fade(kSnowShade, kSnow).At(6, kGround, 10.5f) +
                      Dome(4, 0.9f).Fade(kSnowShade, kSnow).At(0, kGround, 11);
  return sky + Far(mountains).With(Snowfield()) + Far(hills).With(Snowfield());
}

Piece Plaza() {
  Piece plaza("Plaza", Plinth() + Ground());
  Piece& around = plaza.Attach({"Around", Pines() + Trimmings()});
  around.castsShadows = true;
  Piece& far = plaza.Attach({"Distance", Distance()});
  far.castsShadows = false;
  far.apart = true;
  return plaza;
}

const Recipes kRecipes([](Cookbook& book) { AddModel(book, "sculpt/plaza", Plaza, {.reach = 0.3f}); });

}  // namespace
}  // namespace bawl::art::sculpt
