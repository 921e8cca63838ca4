/*
 * Writes the clips that move the shared joints, and links them into one controller for the pets
 * and another for the house bird. Small helpers mirror a limb's turn, wag the tail, raise the
 * forelimbs and squash the body; the clips layer these over their own keys. A controller refers to
 * a clip by the name it was built with, so the strings in the links must match those names
 * exactly. In the looping clips the sways and hops have periods that divide the length, so that
 * the end meets the start.
 */
#include "art/cast/pets/tricks.h"

#include <cmath>

#include "art/cast/face.h"

namespace bawl::art {
namespace {

using enum Timing;

// The same turn on both sides, mirrored.
Clip& Both(Clip& clip, const std::string& limb, const Track<Vec3>& right) {
  // Mirroring across x keeps a turn about x and reverses those about y and z: (-65, 0, 14) on the
  // right becomes (-65, 0, -14) on the left.
  return clip.Turn(limb + "R", right).Turn(limb + "L", [right](float time) { return right(time) * Vec3(1, -1, -1); });
}

Clip& Wag(Clip& clip, float degrees, float period) {
  return clip.Turn("Tail", Sway({0, degrees * .6f, degrees}, period));
}

// Forelimbs thrown up by `amount` of the way, over time.
void RaiseForelimbs(Clip& clip, bool flaps, const Track<float>& amount) {
  // Wings and flippers lift sideways by up to 60 degrees, while legs swing forward by 65. The
  // inner function keeps its own copy of `amount`, so a caller may pass a temporary.
  Both(clip, "Fore", [=](float time) { return (flaps ? Vec3(0, 0, 60) : Vec3(-65, 0, 14)) * amount(time); });
}

Vec3 Squash(float amount) { return amount * Vec3(.5f, -1, .5f); }

Clip Idle() {
  Clip clip("Idle", 6);
  clip.Loop().Swell("Root", Sway(Squash(.014f), 1.5f));
  // The first and last keys are equal, so the loop closes without a jerk.
  clip.Turn("Head", {{0, {-5, 0, 0}},
                     {1, {-5, 0, 0}},
                     {1.4f, {-8, 0, 13}, Overshoot},
                     {2.6f, {-8, 0, 13}},
                     {3.1f, {-4, 20, -4}},
                     {4.2f, {-4, 20, -4}},
                     {4.8f, {-7, -5, -7}},
                     {6, {-5, 0, 0}}});
  clip.Turn("EarR", {{2.2f, {0, 0, 0}}, {2.3f, {0, 0, 16}}, {2.7f, {0, 0, 0}, Spring}});
  Express(clip, {{0, {}},
                 {1, {}},
                 {1.3f, {.open = .9f}},
                 {2.7f, {.open = .9f}},
                 {3, {.lookX = .8f}},
                 {4.2f, {.lookX = .8f}},
                 {4.6f, {}}});
  Blink(clip, {.5f, 2.8f, 5.2f});
  return Wag(clip, 16, .6f);
}

Clip Run(bool flaps) {
  constexpr float kBound = .4f;
  Clip clip("Run", kBound);
  clip.Loop()
      .Move("Root", Hop({0, .07f, 0}, kBound))
      .Turn("Root", Sway({-8, 0, 0}, kBound))
      .Turn("Head", Sway({6, 0, 0}, kBound, -.1f));
  clip.Swell("Root", Sway(Squash(.06f), kBound, .25f));
  // Fore and hind legs swing in opposite senses, with a slight offset in time, which makes a bound
  // rather than a trot.
  Both(clip, "Fore", Sway(flaps ? Vec3(0, 0, 32) : Vec3(42, 0, 0), kBound, .3f));
  Both(clip, "Hind", Sway({-38, 0, 0}, kBound, .35f));
  Both(clip, "Ear", Sway({-8, 0, 14}, kBound, -.2f));
  Express(clip, Face{.open = 1});
  return Wag(clip, 14, kBound);
}

// The head is lowest when the ball changes hands, 0.3 s in.
Clip TakeBall() {
  Clip clip("TakeBall", .65f);
  // The head rides on the body, so their turns add up: at .3 s they give 16 + 26 = 42 degrees.
  // Both hold until .4 s, which keeps the mouth steady while the ball is taken.
  clip.Turn("Body", {{0, {0, 0, 0}}, {.28f, {16, 0, 0}}, {.4f, {16, 0, 0}}, {.65f, {0, 0, 0}, Overshoot}});
  clip.Turn("Head", {{0, {0, 0, 0}}, {.08f, {-8, 0, 0}}, {.3f, {26, 0, 0}}, {.42f, {26, 0, 0}}, {.65f, {0, 0, 0}}});
  Express(clip, Face{.lookY = -1, .open = 1});
  return Wag(clip, 20, .325f);
}

Clip Leaps(std::string name, int count, bool flaps) {
  constexpr float kLeap = .6f;
  // Wraps the time so that one leap's keys serve for every leap: 1.3 s into the clip reads the
  // track at .1 s, the deepest crouch. The first and last squash are equal so that leaps join
  // smoothly.
  const auto each = [](Track<Vec3> track) { return [track](float time) { return track(std::fmod(time, kLeap)); }; };
  Clip clip(std::move(name), count * kLeap);
  clip.Move("Root", each({{.12f, {0, 0, 0}}, {.34f, {0, .2f, 0}, SlowDown}, {.54f, {0, 0, 0}, SpeedUp}}));
  clip.Swell("Root", each({{0, Squash(.08f)},
                           {.1f, Squash(.18f)},
                           {.22f, Squash(-.12f)},
                           {.5f, Squash(-.03f)},
                           {kLeap, Squash(.08f)}}));
  clip.Turn("Body", Hop({-14, 0, 0}, kLeap));
  Both(clip, "Ear", Sway({0, 0, 20}, kLeap, -.4f));
  RaiseForelimbs(clip, flaps, [](float time) { return std::abs(std::sin(kPi * time / kLeap)); });
  Express(clip, kLaughing);
  return Wag(clip, 24, .3f);
}

Clip BeStroked() {
  Clip clip("Caricias", 1.4f);
  clip.Loop()
      .Turn("Head", Vec3(-13, 0, 0))
      .Turn("Head", Sway({0, 8, 14}, 1.4f, -.1f))
      .Turn("Body", Sway({0, 0, 5}, 1.4f));
  clip.Swell("Root", Hop(Squash(.06f), .7f));
  Both(clip, "Ear", Vec3(-10, 0, -12));
  Express(clip, Face{.blink = 1, .joy = 1, .open = .8f});
  return Wag(clip, 28, .28f);
}

Clip Dance(bool flaps) {
  constexpr float kBeat = .5f;
  Clip clip("Dance", 8 * kBeat);
  clip.Loop()
      .Move("Root", Hop({0, .06f, 0}, kBeat))
      .Turn("Root", Sway({0, 14, 9}, 2 * kBeat))
      .Swell("Root", Sway(Squash(.07f), kBeat, .25f));
  // The spin runs from 3 s to 3.9 s of the 4 s clip and ends on a full 360, the same pose as 0, so
  // the loop does not show.
  clip.Turn("Root", {{6 * kBeat, {0, 0, 0}}, {7.8f * kBeat, {0, 360, 0}}})
      .Turn("Body", Vec3(-12, 0, 0))
      .Turn("Head", Sway({0, 0, -13}, 2 * kBeat, -.12f));
  Both(clip, "Ear", Sway({0, 0, 16}, kBeat));
  // Swings between .3 and 1, so the forelimbs never drop fully during the dance.
  RaiseForelimbs(clip, flaps, [](float time) { return .65f + .35f * std::sin(2 * kPi * time / kBeat); });
  Express(clip, {{1.8f, {.open = 1}}, {2, kLaughing}, {3.8f, kLaughing}, {4, {.open = 1}}});
  return Wag(clip, 24, kBeat);
}

Clip Eat() {
  Clip clip("Eat", .72f);
  clip.Loop().Turn("Body", Vec3(15, 0, 0)).Turn("Head", Vec3(22, 0, 0)).Turn("Head", Sway({7, 0, 0}, .36f));
  Both(clip, "Ear", Sway({0, 0, 7}, .36f, -.2f));
  // The mouth is shut at 0, .36 and .72 s and widest midway between, in step with the nodding
  // head: two bites to a loop.
  Express(clip, [](float time) { return Face{.blink = 1, .joy = 1, .open = std::abs(std::sin(kPi * time / .36f))}; });
  return Wag(clip, 24, .36f);
}

Clip Mope() {
  Clip clip("Sad", 3);
  clip.Loop()
      .Turn("Head", Vec3(9, 0, 0))
      .Turn("Head", Sway({0, 5, 4}, 3))
      .Swell("Root", Squash(.04f))
      .Swell("Root", Sway(Squash(.015f), 1.5f));
  // A fixed turn in place of the wag that the other pet clips end with.
  clip.Turn("Tail", Vec3(-35, 0, 0));
  Both(clip, "Ear", Vec3(8, 0, -22));
  Express(clip, kGlum);
  Blink(clip, {1.9f});
  return clip;
}

void Flutter(Clip& clip, float until) {
  // Full strength until .2 s before `until`, then fading to nothing. The beat varies between .3
  // and 1.7 of the way, so the wings swing from 18 to 102 degrees.
  const Track<float> strength{{until - .2f, 1}, {until, 0}};
  RaiseForelimbs(clip, true, [=](float time) { return strength(time) * (1 + .7f * std::sin(2 * kPi * time / .17f)); });
}

Clip Land() {
  Clip clip("Landing", 1.7f);
  // The bird comes in from the side and above, slows to .35 over its perch at .9 s and is down at
  // 1.15 s. The squash peaks just after that, at 1.22 s, and the wings are still by 1.3 s.
  clip.Move("Root", {{0, {1.6f, 3.6f, 0}}, {.9f, {0, .35f, 0}, SlowDown}, {1.15f, {0, 0, 0}, SpeedUp}});
  clip.Turn("Root", {{0, {20, -50, 0}}, {.9f, {-12, 0, 0}}, {1.2f, {0, 0, 0}}});
  clip.Swell("Root", {{1.12f, Squash(0)}, {1.22f, Squash(.22f)}, {1.7f, Squash(0), Spring}});
  Flutter(clip, 1.3f);
  return clip;
}

Clip Startle() {
  Clip clip("Touch", 1.3f);
  // The turn is over at .95 s, just before the feet come down at 1 s.
  clip.Move("Root", {{.1f, {0, 0, 0}}, {.55f, {0, .5f, 0}, SlowDown}, {1, {0, 0, 0}, SpeedUp}})
      .Turn("Root", {{.15f, {0, 0, 0}}, {.95f, {0, 360, 0}}});
  clip.Swell("Root", {{0, Squash(0)},
                      {.08f, Squash(.25f)},
                      {.25f, Squash(-.1f)},
                      {.98f, Squash(0)},
                      {1.06f, Squash(.18f)},
                      {1.3f, Squash(0), Overshoot}});
  Flutter(clip, 1.1f);
  Express(clip, kLaughing);
  return clip;
}

Clip Peck() {
  // Three pecks of .4 s each; body and head together bow 50 degrees at the lowest.
  return Clip("Random01", 1.2f)
      .Turn("Body", Hop({26, 0, 0}, .4f))
      .Turn("Head", Hop({24, 0, 0}, .4f))
      .Turn("Tail", Hop({25, 0, 0}, .4f));
}

}  // namespace

Controller PetTricks(std::string name, bool flaps) {
  Controller pet(std::move(name));
  pet.State(Idle()).Reaction(TakeBall(), "TakeBall").Reaction(Leaps("Celebration", 3, flaps), "Celebration");
  // A pet that has somewhere to run breaks off whatever else it is doing.
  for (const char* pastime : {"Caricias", "Dance", "Celebration"}) pet.Go(pastime, "Run").If("Run");
  pet.Go("Run", "Eat").If("Eat");
  pet.Go("Sad", "Finish").If("Finish");
  // "Finish" is a single leap that loops for as long as its condition holds, whereas "Celebration"
  // is three leaps played as a reaction.
  pet.While(Eat(), "Eat").While(Run(flaps), "Run").While(Leaps("Finish", 1, flaps).Loop(), "Finish");
  pet.While(Dance(flaps), "Dance").While(BeStroked(), "Caricias").While(Mope(), "Sad");
  return pet;
}

Controller BirdTricks() {
  Controller bird("Bird");
  bird.State(Idle()).State(Land()).Reaction(Startle(), "touch").State(Peck()).State(Leaps("Random02", 2, true));
  // No blend, because the clip starts high up and to the side: fading in from another pose would
  // show the bird sliding there.
  bird.Go(Controller::kAnyState, "Landing").On("landing").Fade(0);
  // "touch" is also the number that picks between the two.
  bird.Go("Idle", "Random01").On("random").IfEqual("touch", 0);
  bird.Go("Idle", "Random02").On("random").IfEqual("touch", 1);
  // These three play once and go back to "Idle", where the random choices start.
  for (const char* once : {"Landing", "Random01", "Random02"}) bird.Go(once, "Idle").AtEnd();
  return bird;
}

}  // namespace bawl::art
