// What the child works with at the plinth: the ice that hides the statue (big blocks and small chips), the numbered
// badge that says which piece comes next, the toy hammer and chisel, and the sparkling tear that polishes the statue.
#include <random>

#include "art/sculpt/sculpt_form.h"

namespace bawl::art::sculpt {
namespace {

// A rough cube of clear ice one unit across, a little different for each seed, with a frosted heart.
Shape Block(unsigned seed) {
  std::mt19937 dice(seed);
  std::uniform_real_distribution<float> jitter(-1, 1);
  const Vec3 lean(jitter(dice), jitter(dice), jitter(dice));
  const float phase = jitter(dice) * kPi;
  Shape block = Box(Vec3(1), 0.09f, 0.34f).Warp([=](Vec3 p) {
    const float knobbly = 0.035f * std::sin(7 * p.x + phase) * std::cos(6 * p.y - phase) + 0.03f * std::sin(9 * p.z);
    return p * (1 + knobbly) + lean * 0.04f * p.y;
  });
  // Cracks frozen inside catch the light, so that the block reads as ice and not as glass: painted into the one sheet
  // of it, since every layer of clear ice costs the whole of its area again.
  const Clay cracks = clay::Stripes(glm::normalize(Vec3(1, 0.6f + 0.3f * lean.x, 0.2f)), 0.035f)
                          .Within(clay::Box(Vec3(lean.y * 0.1f, 0, 0), Vec3(0.7f, 0.7f, 1.2f)));
  return block.Fade(kGlacier, kFrost).PaintWhere(cracks, 0xFFFFFF).With(ClearIce());
}

// A cluster of ice crystals about 0.36 across, grown from its middle outwards.
Shape Chip() {
  const Shape crystal = Lathe({{0.06f, -0.02f}, {0.075f, 0.16f}, {0, 0.24f}}, 0, 6).Fade(kDeepIce, 0xFFFFFF);
  const Shape cluster = crystal.Turn(-70, 0, 0) + crystal.Scale(0.8f).Turn(-60, 0, 50) +
                        crystal.Scale(0.75f).Turn(-60, 0, -55) + crystal.Scale(0.6f).Turn(-20, 0, 160) +
                        Ball(0.09f).Paint(kFrost);
  return cluster.At(0, 0, 0.05f).With(ClearIce().Named("ChipIce").Tint(0xFFFFFF, 0.92f).Set("_Clarity", 0.2f));
}

// Faces +z, since it turns to look at the camera; its number goes on a canvas in front of it. It is seen no larger than
// a finger, so its curves are cut coarser than those of a thing of its size in the hand; and it turns every frame, so
// it casts no shadow, which would have to be drawn again every frame for a spot of shade no one would see on clear ice.
Piece Badge() {
  const Detail small(0.55f);
  const Shape coin = Cylinder(0.21f, 0.07f, 0.03f).Turn(90, 0, 0).Paint(kYellow) +
                     Ring(0.205f, 0.028f).Turn(90, 0, 0).At(0, 0, 0.07f).Paint(kMilk) +
                     Cylinder(0.17f, 0.02f, 0.01f).Turn(90, 0, 0).At(0, 0, 0.06f).Paint(kOrange);
  Piece badge("Badge");
  badge.Attach({"Coin", coin.With(Glossy())}).castsShadows = false;
  return badge;
}

// The badge of the zone that comes next swells and breathes, so that a child sees where to tap.
Controller Pulsing() {
  Clip rest("Rest", 1), pulse("Pulse", 1.1f);
  pulse.Loop().Swell("Coin", [](float time) { return Vec3(0.4f + 0.14f * std::sin(2 * kPi * time / 1.1f)); });
  pulse.Turn("Coin", Sway({0, 0, 8}, 1.1f, 0.25f));
  Controller controller("SculptBadge");
  controller.State(rest).State(pulse);
  controller.Go("Rest", "Pulse").If("pulse").Fade(0.15f);
  controller.Go("Pulse", "Rest").Unless("pulse").Fade(0.15f);
  return controller;
}

// Held at the end of its handle, which is the origin, and swung about x. The game holds it 0.9 beside the spot that it
// strikes (along +y), and the head meets that spot when the handle has turned 30 degrees.
Piece Hammer() {
  constexpr float kReach = 0.9f;
  const Vec3 along(0, -std::cos(glm::radians(30.0f)), std::sin(glm::radians(30.0f)));
  const Vec3 head = along * kReach;
  const Vec3 across(0, along.z, -along.y);
  const Shape handle = Rod({0, 0, 0}, head * 0.93f, 0.045f, 0.038f).Paint(kWood) +
                       Ring(0.05f, 0.018f).Paint(kRose).Along(along).At(head * 0.2f) + Ball(0.07f).Paint(kRose);
  const Shape mallet = Cylinder(0.16f, 0.46f, 0.05f).At(0, -0.23f, 0).Paint(kSky) +
                       Ring(0.16f, 0.03f).Paint(kMilk).At(0, 0.2f, 0).Row(2, {0, -0.4f, 0}) +
                       Star(0.09f).Paint(kYellow).Turn(0, 0, 90).Turn(0, 90, 0).At(0.16f, 0, 0).Paired();
  Piece hammer("Hammer", handle.With(Glossy()));
  hammer.Add(mallet.Along(across).At(head).With(Glossy()));
  return hammer;
}

// Its point is the origin, and it lies back along -z.
Piece Chisel() {
  const Shape blade = Cone(0.012f, 0.05f, 0.22f, 0.008f).Turn(-90, 0, 0).Paint(kSilver).With(Glossy());
  const Shape grip = Rod({0, 0, -0.22f}, {0, 0, -0.5f}, 0.06f, 0.05f).Paint(kMint) +
                     Ring(0.06f, 0.02f).Turn(90, 0, 0).At(0, 0, -0.24f).Paint(kYellow) +
                     Ball(0.075f).Paint(kYellow).At(0, 0, -0.52f);
  return {"Chisel", blade + grip.With(Glossy())};
}

// A drop of light: pale, glowing, ringed with a little halo, with its point up.
Piece Tear() {
  const Shape drop = Lathe({{0, -0.13f}, {0.09f, -0.1f}, {0.12f, -0.02f}, {0.07f, 0.1f}, {0, 0.2f}}, 2)
                         .Fade(0x9FE8FF, 0xFFFFFF)
                         .With(Glossy().Named("Tear").Set("_Glow", 0.55f));
  const Shape face = Ball(0.014f).Paint(kNavy).At(0.035f, 0.0f, -0.11f).Paired() +
                     Egg({0.02f, 0.012f, 0.01f}).Paint(kPink).At(0.06f, -0.035f, -0.1f).Paired();
  Piece tear("Tear");
  Piece& body = tear.Attach({"Body", drop + face});
  body.Attach({"Halo", Ring(0.19f, 0.012f).Paint(kYellow).With(Glowing())}, {0, 0.02f, 0}, {70, 0, 0});
  return tear;
}

// Bobbing while it waits, spinning its halo.
Controller Hovering() {
  Clip hover("Hover", 2);
  hover.Loop().Move("Body", Sway({0, 0.05f, 0}, 2)).Turn("Body", Sway({0, 12, 0}, 2, 0.25f));
  hover.Turn("Halo", [](float time) { return Vec3(0, 0, 180 * time); });
  return Controller("SculptTear").State(hover);
}

const Recipes kRecipes([](Cookbook& book) {
  for (unsigned seed = 0; seed < 3; ++seed) {
    // Clear ice casts little shadow, and a tumbling block or chip would be drawn into the shadow map every frame.
    AddModel(book, "sculpt/block" + std::to_string(seed), [seed] {
      Piece block("Block", Block(seed + 11));
      block.castsShadows = false;
      return block;
    });
  }
  AddModel(book, "sculpt/chip", [] {
    Piece chip("Chip", Chip());
    chip.castsShadows = false;
    return chip;
  });
  AddModel(book, "sculpt/badge", Badge);
  AddController(book, Pulsing(), Badge);
  AddModel(book, "sculpt/hammer", Hammer);
  AddModel(book, "sculpt/chisel", Chisel);
  AddModel(book, "sculpt/tear", Tear);
  AddController(book, Hovering(), Tear);
});

}  // namespace
}  // namespace bawl::art::sculpt
