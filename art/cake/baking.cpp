// What moves in the first half of the game: eggs, flour and milk, the bowl with its whisk, and the oven with its tin.
#include "art/cake/cake_form.h"

namespace bawl::art::cake {
namespace {

constexpr Hex kShell = 0xFFE3C4, kBatter = 0xFFE4A0;
// Swell, Move and Turn all take offsets from the pose as modelled: a Swell of -1 is a scale of 0,
// and 0 leaves a piece as it was built.
const Vec3 kGone(-1), kWhole(0);

// Eggs and ingredients are centred on their origins, since that is where the finger holds them.
Shape EggShell() {
  const Detail close(1.4f);
  // Widths are multiplied by 1 - 1.1y, which is about 0.85 at the upper end (y = 0.135) and 1.15
  // at the lower. So the pointed end is up, and CrackedEgg names its halves by that.
  return Egg({0.105f, 0.135f, 0.105f})
      .Warp([](Vec3 p) { return p * Vec3(1 - p.y * 1.1f, 1, 1 - p.y * 1.1f); })
      .Paint(kShell);
}

Piece CrackedEgg() {
  // The field is negative above the crack and positive below it. The |sin| has eight humps in a
  // round, so the crack waves between y = -0.015 and 0.015. Both halves are cut with this one
  // field, which makes their edges match.
  const Clay top([](Vec3 p) { return 0.03f * std::abs(std::sin(4 * std::atan2(p.x, p.z))) - 0.015f - p.y; },
                 {Vec3(-1), Vec3(1)});
  // A half is lined with a slightly smaller copy of itself, turned inside out, so that its inner
  // wall shows when the egg opens.
  const auto hollow = [](const Shape& half) { return half + half.Scale(0.96f).InsideOut().Paint(kMilk); };
  Piece egg("Egg");
  // Both halves share a pivot on the +x side. Cracking first turns the egg by 90 degrees, which
  // brings that side to the top, so the halves swing open downwards.
  egg.Hinge("Blunt", {0.1f, 0, 0}, hollow(EggShell().Without(top))).apart = true;
  egg.Hinge("Pointed", {0.1f, 0, 0}, hollow(EggShell().Without(top.Outside()))).apart = true;
  return egg;
}

Controller Cracking() {
  Clip crack("Crack", 1);
  // The egg tips onto its side while it dips by 0.06, as a tap. The halves start to part at 0.15,
  // just after the lowest point at 0.12.
  crack.Turn("Egg", {{0, kWhole}, {0.15f, {0, 0, 90}}})
      .Move("Egg", {{0, kWhole}, {0.12f, {0, -0.06f, 0}}, {0.25f, kWhole}});
  // The sign sends the halves opposite ways, the blunt one by +50 degrees and the pointed one by
  // -50. These names must match the hinges in CrackedEgg.
  for (const auto& [half, side] : {std::pair("Blunt", -1.0f), {"Pointed", 1.0f}}) {
    crack.Turn(half, {{0.15f, kWhole}, {0.45f, {0, 0, -50 * side}, Timing::Overshoot}});
    crack.Move(half, {{0.15f, kWhole}, {0.45f, {0, 0.04f * side, 0}}});
  }
  return Controller("CakeEgg").State(crack);
}

Piece Yolk() {
  const Shape white = Puff(FlowerOutline(0.17f, 5, 0.85f), 0.04f).Turn(90, 0, 0).Paint(0xFFFDF4);
  return {"Yolk", (white + Dome(0.075f, 0.065f).Paint(0xFFB627)).With(Glossy())};
}

Controller Dropping() {
  Clip drop("Drop", 1);
  // The yolk falls from 0.52 up and lands at 0.55. It is stretched thin on the way, to half its
  // width and twice its height at 0.53, and springs out flat after landing.
  drop.Move("Yolk", {{0.25f, {0, 0.52f, 0}}, {0.55f, kWhole, Timing::SpeedUp}});
  drop.Swell("Yolk",
             {{0.2f, kGone}, {0.3f, {-0.5f, 0.6f, -0.5f}}, {0.53f, {-0.5f, 1, -0.5f}}, {0.9f, kWhole, Timing::Spring}});
  return Controller("CakeYolk").State(drop);
}

// The pack tips to the right, and its stream falls from where its mouth then is.
Piece Pourable(const Shape& pack, Hex contents, float streamRadius) {
  Piece pourable("Pourable");
  pourable.Attach({"Pack", pack}).apart = true;
  const Shape flow =
      Tube(Curve({{-0.03f, 0.01f, 0}, {0.06f, -0.08f, 0}, {0.1f, -0.3f, 0}, {0.11f, -0.56f, 0}}), streamRadius);
  // The stream hangs on the pourable and not on the pack, so it stays upright while the pack tips.
  // Its place suits the milk: a mouth 0.27 up, turned by -108 degrees, comes to about (0.26,
  // -0.08).
  pourable.Attach({"Stream", flow.Paint(contents).With(Glossy())}, {0.25f, -0.09f, 0}).hidden = true;
  return pourable;
}

Piece Flour() {
  const Shape sack = Lathe({{0, -0.25f}, {0.19f, -0.25f}, {0.21f, -0.05f}, {0.18f, 0.1f}, {0.15f, 0.19f}, {0, 0.19f}});
  Shape ear = Rod({0, -0.09f, 0}, {0, 0.02f, 0}, 0.006f) + Leaf(0.06f, 0.035f).At(0, 0.02f, 0);
  ear += Leaf(0.06f, 0.035f).Turn(0, 0, 45).Paired().Row(3, {0, 0.035f, 0}).At(0, -0.025f, 0);
  const Shape label = Egg({0.115f, 0.125f, 0.035f}).Paint(kMilk) + ear.Paint(kGold).At(0, 0.005f, -0.034f);
  return Pourable(sack.Paint(0xF2B880).With(Matte()) + Ring(0.155f, 0.04f).Paint(kCream).At(0, 0.17f, 0) +
                      Dome(0.14f, 0.1f).Paint(0xFFFFFF).At(0, 0.18f, 0) + label.At(0, -0.06f, -0.185f),
                  0xFFF8EC, 0.05f);
}

Piece Milk() {
  const Shape bottle = Lathe(
      {{0, -0.25f}, {0.14f, -0.25f}, {0.14f, -0.1f}, {0.14f, 0.08f}, {0.065f, 0.17f}, {0.07f, 0.27f}, {0, 0.27f}});
  // The label is 0.004 wider than the bottle, so that it covers the glass. It spans y = -0.17 to
  // 0.02, inside the straight part of the wall, which ends at 0.08.
  const Shape label =
      Cylinder(0.144f, 0.19f, 0.01f).Paint(kSky).At(0, -0.17f, 0) + Cloud(0.075f).At(0, -0.085f, -0.135f);
  return Pourable((bottle.Paint(0xFFFFFF) + label + Ring(0.066f, 0.022f).Paint(kBlue).At(0, 0.25f, 0)).With(Glossy()),
                  0xFFFFFF, 0.032f);
}

Controller Pouring() {
  Clip pour("Pour", 1.9f);
  // The pack goes on tipping slowly from -108 to -114 degrees while it pours, and turns back only
  // from 1.4, once the stream has been cut off at 1.36.
  pour.Turn("Pack", {{0, kWhole}, {0.4f, {0, 0, -108}}, {1.4f, {0, 0, -114}}, {1.85f, kWhole}});
  pour.Swell("Stream", {{0.32f, kGone}, {0.55f, kWhole}, {1.35f, kWhole}, {1.36f, kGone, Timing::Jump}});
  return Controller("CakePour").State(pour);
}

Controller Heaping() {
  // The clip finds its piece by the name "Heap", which FlourHeap and MilkPool both use, so one
  // controller suits either.
  return Controller("CakeHeap")
      .State(Clip("Grow", 1.5f).Swell("Heap", {{0.5f, kGone}, {1.4f, kWhole, Timing::SlowDown}}));
}

Piece FlourHeap() {
  return {"Heap",
          Lathe({{0, 0}, {0.25f, 0}, {0.13f, 0.08f}, {0.05f, 0.17f}, {0, 0.17f}}).Paint(0xFFF6E6).With(Matte())};
}

Piece MilkPool() { return {"Heap", Dome(0.41f, 0.022f).Paint(0xFFFFFF).With(Glossy())}; }

// Stands on its tip.
Shape Whisk() {
  // One wire runs from the handle down to the tip at the origin. Eight copies around the upright
  // axis make the cage.
  const Path loop = Curve({{0.02f, 0.36f, 0}, {0.1f, 0.14f, 0}, {0.08f, 0.03f, 0}, {0, 0, 0}}, 3);
  return Tube(loop, 0.009f).Around(8).Paint(0xB4BFDC).With(Glossy()) +
         (Rod({0, 0.37f, 0}, {0, 0.62f, 0}, 0.032f, 0.045f).Paint(kRose) +
          Ring(0.032f, 0.016f).Paint(kYellow).At(0, 0.36f, 0) + Heart(0.06f).Paint(kYellow).At(0, 0.69f, 0))
             .With(Glossy());
}

// Mixing places the whisk here and Whisking subtracts it again to get offsets, so both must use
// this one value.
const Vec3 kWhiskAtRest{0.98f, 0.1f, -0.35f};

Piece Mixing() {
  Shape china = Lathe({{0, 0},
                       {0.27f, 0},
                       {0.26f, 0.05f},
                       {0.43f, 0.14f},
                       {0.5f, 0.37f},
                       {0.46f, 0.37f},
                       {0.42f, 0.22f},
                       {0.3f, 0.215f},
                       {0, 0.215f}})
                    .Paint(0x7CCBF7);
  china += Ring(0.48f, 0.034f).Paint(kMilk).At(0, 0.36f, 0);
  // Placed after the china and its rim, so that just what is built from here on gets the lower
  // detail.
  const Detail small(0.6f);
  china += Heart(0.052f).Scale(1, 1, 0.5f).Paint(kMilk).Turn(-20, 0, 0).At(0, 0.225f, -0.455f).Around(10);
  // At full size the edge, 0.455 out, is hidden in the china: at the batter's height of 0.30 the
  // bowl's inner wall is about 0.44 from the middle and its outer wall about 0.48.
  const Shape batter = Lathe({{0.455f, 0}, {0.3f, 0.026f}, {0, 0.035f}}, 1, 32) +
                       Tube(Spiral(0.37f, 0.02f, 0.035f, 2.5f), 0.035f).At(0, 0.005f, 0);

  Piece mixing("Mixing");
  // The bowl's origin is at 0.36, near its rim, and the china is moved down by as much. It still
  // stands on y = 0, but Whirl's sway rocks it about the rim and not about its foot.
  Piece& bowl = mixing.Child("Bowl", {0, 0.36f, 0});
  bowl.shape = china.With(Glossy()).At(0, -0.36f, 0);
  // An empty holder 0.23 up, just above the bowl's inner floor at 0.215. Whirl spins it and Done
  // shrinks it away, along with whatever it holds.
  bowl.Child("Contents", {0, -0.13f, 0});
  bowl.Attach({"Batter", batter.Paint(kBatter).With(Glossy())}, {0, -0.06f, 0}).apart = true;
  // "Stir" sits on the bowl's axis and the whisk hangs on it. Turning "Stir" therefore carries the
  // whisk round in a circle, without any keys for its path.
  mixing.Child("Stir").Attach({"Whisk", Whisk()}, kWhiskAtRest, {96, 50, 0}).apart = true;
  return mixing;
}

Controller Whisking() {
  // The whisk goes to (0.13, 0.24, 0), so the offset is (-0.85, 0.14, 0.35). The turn cancels the
  // resting angles of 96 and 50 and leaves a lean of 14 degrees.
  const Vec3 toBowl = Vec3(0.13f, 0.24f, 0) - kWhiskAtRest, upright{-96, -50, -14};
  // Whirl lasts one second and loops, so the turns per second must be whole numbers. At 3, the
  // clip ends on 1080 degrees, which looks the same as 0.
  const auto spin = [](float turnsPerSecond) {
    return [=](float time) { return kUp * (360 * turnsPerSecond * time); };
  };
  Clip rest("Rest", 1), ready("Ready", 1), whirl("Whirl", 1), done("Done", 1);
  rest.Swell("Batter", kGone);
  ready.Swell("Batter", kGone).Move("Whisk", toBowl).Turn("Whisk", upright);
  whirl.Loop().Move("Whisk", toBowl).Turn("Whisk", upright).Turn("Stir", spin(3)).Turn("Contents", spin(1));
  whirl.Turn("Batter", spin(1)).Swell("Batter", Vec3(-0.3f)).Turn("Bowl", Sway({2, 0, 3}, 1 / 3.0f));
  // Halfway home the whisk is lifted by a further 0.55, which takes its tip to about 0.72, well
  // over the rim. It keeps its upright turn until 0.2, while it is leaving the bowl.
  done.Swell("Contents", kGone).Move("Whisk", {{0, toBowl}, {0.35f, toBowl / 2.0f + kUp * 0.55f}, {0.9f, kWhole}});
  done.Turn("Whisk", {{0.2f, upright}, {0.9f, kWhole}});

  Controller whisk("CakeWhisk");
  whisk.State(rest).State(ready).State(whirl).State(done);
  // "Return" ends the stirring from whichever state it is in. No transition leads from "Done" back
  // to the others.
  whisk.Go(Controller::kAnyState, "Done").On("Return");
  whisk.Go("Rest", "Ready").On("StartBarilla");
  // "Ready" and "Whirl" alternate with the condition "Move", so stirring can pause and go on
  // without "StartBarilla" being sent again.
  whisk.Go("Ready", "Whirl").If("Move").AtEnd(0.15f);
  whisk.Go("Whirl", "Ready").Unless("Move");
  return whisk;
}

constexpr float kOvenFace = -0.42f;

Shape OvenCase() {
  // The sides, the top and the floor leave the front open, and a darker panel closes the back. The
  // cavity runs from y = 0.04 to 0.66, and the door and the glow are sized to it.
  Shape shell = Box({0.2f, 0.8f, 0.84f}, 0.08f).At(0.56f, 0.4f, 0).Paired() +
                Box({1.32f, 0.38f, 0.86f}, 0.12f).At(0, 0.85f, 0) + Box({1.04f, 0.06f, 0.82f}, 0.02f).At(0, 0.01f, 0);
  shell = shell.Paint(kPink).With(Glossy()) + Box({1, 0.7f, 0.05f}, 0.01f).Paint(0x9A5F8E).At(0, 0.35f, 0.36f);
  const Shape knob = Cylinder(0.075f, 0.05f).Turn(-90, 0, 0) + Box({0.025f, 0.12f, 0.03f}).At(0, 0, -0.05f);
  for (const auto& [x, color] : {std::pair(-0.45f, kYellow), {-0.24f, kMint}, {0.24f, kSky}, {0.45f, kLilac}}) {
    // The angle follows from the place, -40.5 degrees at x = -0.45 and 21.6 at 0.24, so that no
    // two knobs point the same way.
    shell += knob.Paint(color).With(Glossy()).Turn(0, 0, x * 90).At(x, 0.86f, kOvenFace);
  }
  return shell + Heart(0.09f).Paint(kMilk).At(0, 0.86f, kOvenFace - 0.01f);
}

Piece ToyOven() {
  Piece oven("Oven");
  Piece& body = oven.Attach({"Case", OvenCase()});
  const Shape frame = Box({0.1f, 0.66f, 0.05f}, 0.024f).At(0.47f, 0, 0).Paired() +
                      Box({1.04f, 0.1f, 0.05f}, 0.024f).Row(2, {0, 0.58f, 0});
  const Shape door = frame.Paint(kMilk) + Rod({-0.25f, -0.29f, -0.05f}, {0.25f, -0.29f, -0.05f}, 0.03f).Paint(kGold) +
                     Plane({0.9f, 0.52f}, Vec2(1), 1).With(Glass().Named("Pane").Tint(0xFFFFFF, 0.12f));
  // The pivot is the door's top edge: its middle is at 0.37 and half its height is 0.33. A turn of
  // 100 degrees swings the lower edge forwards and up, a little past level.
  body.Hinge("Door", {0, 0.7f, kOvenFace - 0.03f}, door.At(0, 0.37f, kOvenFace - 0.03f)).apart = true;
  const Shape fire = Box({0.93f, 0.63f, 0.74f}, 0.02f).InsideOut().Fade(0xFFC23A, 0xFF6A2A).With(Glowing());
  Piece& glow = body.Attach({"Glow", fire}, {0, 0.36f, -0.04f});
  glow.apart = true;
  glow.castsShadows = false;

  const Shape tin = Lathe({{0, 0}, {0.27f, 0}, {0.31f, 0.16f}, {0.29f, 0.16f}, {0, 0.12f}}, 1).Paint(kTeal) +
                    Ring(0.31f, 0.022f).Paint(kMilk).At(0, 0.16f, 0);
  // The tin hangs on the oven and not on the case, so the wobble in Cook does not touch it. It
  // waits in front, at z = -0.98.
  Piece& mould =
      oven.Attach({"Tin", tin.With(Glossy()) + Dome(0.295f, 0.03f).Paint(kBatter).At(0, 0.15f, 0)}, {0, 0, -0.98f});
  mould.apart = true;
  const Shape risen = Lathe({{0, 0}, {0.29f, 0}, {0.35f, 0.09f}, {0.24f, 0.19f}, {0, 0.22f}}).Fade(0xFFDF9A, 0xE39A48);
  // A child of the tin, so that it rides in and out with it. Its origin is at its base, which
  // makes a Swell in y raise it out of the tin.
  mould.Attach({"Sponge", risen}, {0, 0.13f, 0}).apart = true;
  return oven;
}

Controller Baking() {
  // The offset "inside" brings the tin to z = -0.08 and 0.045 up, just above the oven's floor.
  // "flat" has no height and three quarters of the width.
  const Vec3 open{100, 0, 0}, inside{0, 0.045f, 0.9f}, flat{-0.25f, -1, -0.25f}, aside{0, 0, -0.18f};
  Clip cold("Cold", 1), cook("Cook", 4), serve("Serve", 2);
  cold.Swell("Glow", kGone).Swell("Sponge", kGone);
  // The order matters: the tin backs off, the door opens by 0.4, the tin is in by 1, the door is
  // shut at 1.3, and only then does the glow come on.
  cook.Turn("Door", {{0, kWhole}, {0.4f, open, Timing::Overshoot}, {1, open}, {1.3f, kWhole, Timing::SpeedUp}});
  cook.Move("Tin", {{0, kWhole}, {0.3f, aside}, {1, inside}})
      .Swell("Glow", {{1.35f, kGone}, {1.4f, kWhole, Timing::Jump}});
  cook.Swell("Sponge", {{1.4f, kGone}, {1.5f, flat}, {3.8f, kWhole}});
  // Width and height change by opposite amounts, twice a second. The sine is 0 at 1.5 and again at
  // 4, so the wobble starts and ends without a jump.
  cook.Swell("Case", [](float time) { return Vec3(1, -1, 0) * (time > 1.5f ? 0.012f * std::sin(4 * kPi * time) : 0); });
  serve.Turn("Door", {{0, kWhole}, {0.4f, open, Timing::Overshoot}, {1.3f, open}, {1.8f, kWhole}});
  // The tin waits aside until the door has closed at 1.8, and then returns to its place.
  serve.Move("Tin", {{0.3f, inside}, {1.1f, aside}, {1.8f, aside}, {2, kWhole}});
  serve.Swell("Glow", {{1.75f, kWhole}, {1.8f, kGone, Timing::Jump}});

  Controller oven("CakeOven");
  oven.State(cold).State(cook).State(serve);
  // There is no blend between these states, so each clip has to begin as the one before it ends.
  // Serve starts with the tin inside, the door shut and the glow lit, as Cook leaves them.
  oven.Go("Cold", "Cook").On("StartCooking").Fade(0);
  oven.Go("Cook", "Serve").On("FinishCake").Fade(0);
  return oven;
}

const Recipes kRecipes([](Cookbook& book) {
  const std::pair<const char*, Piece (*)()> models[] = {{"egg", [] { return Piece("Egg", EggShell()); }},
                                                        {"cracked_egg", CrackedEgg},
                                                        {"yolk", Yolk},
                                                        {"flour", Flour},
                                                        {"milk", Milk},
                                                        {"flour_heap", FlourHeap},
                                                        {"milk_pool", MilkPool},
                                                        {"mixing", Mixing},
                                                        {"oven", ToyOven}};
  for (const auto& [name, model] : models) AddModel(book, std::string("cake/") + name, model);
  AddController(book, Cracking(), CrackedEgg);
  AddController(book, Dropping(), Yolk);
  // Flour is built by the same Pourable, with the same names for its parts, so this clip fits it
  // as well.
  AddController(book, Pouring(), Milk);
  AddController(book, Heaping(), FlourHeap);
  AddController(book, Whisking(), Mixing);
  AddController(book, Baking(), ToyOven);
});

}  // namespace
}  // namespace bawl::art::cake
