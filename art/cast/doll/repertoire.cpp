/*
 * Builds the doll's clips by keying whole poses over time and then layering small periodic motions
 * on named bones. Poses are plain values: a field left out keeps its default, and But makes a
 * variant of a shared pose. Clips meant to follow one another meet in the same pose, so kSitting
 * joins the bath clips, kLying joins lying down, sleeping and getting up, and kPinching joins the
 * two nose clips. Changing one of these moves both sides of the joint together. Loops begin and
 * end alike, and their layered motions fit the loop's length or fade out before its end.
 */
#include "art/cast/doll/repertoire.h"

#include <cmath>

#include "art/cast/doll/acting.h"

namespace bawl::art::acts {
namespace {

using enum Timing;

// Places for a hand.
const Vec3 kRaised{.43f, .66f, .17f}, kOut{.4f, .47f, .06f}, kBack{.28f, .37f, -.1f}, kHanging{.27f, .3f, .04f},
    kTummy{.1f, .38f, .235f}, kHip{.26f, .4f, .09f}, kCheek{.2f, .68f, .27f}, kBeforeChest{.12f, .5f, .3f},
    kTogether{.035f, .52f, .27f};

// The dip before and after a leap: arms back and body squashed. Cheer also starts and ends its
// loop on it.
const Pose kCrouch{.squash = .13f, .chest = {12, 0, 0}, .right = kBack, .left = kBack, .face = kSmiling};
const Pose kDelighted{.squash = -.04f, .head = {-7, 0, 8}, .right = kOut, .left = kOut, .face = kLaughing};
// Where JumpIntoBath ends, SitInBath and BeWashed stay and JumpOutOfBath begins; LieDown and GetUp
// pass through it too. An edit here shows in all of them, and keeps them joined only while they
// all use this one constant.
const Pose kSitting{.at = {0, -.12f, -.03f},
                    .right = {.33f, .44f, .14f},
                    .left = {.33f, .44f, .14f},
                    .rightLeg = 66,
                    .leftLeg = 66,
                    .straddle = 14,
                    .face = kSmiling};
// Asleep on her side, curled up, her hands together under her cheek: she lies along the bed with her face to whoever
// looks in, which the bed turns a little away for a three-quarter view.
const Pose kLying{.at = {-.42f, .17f, -.08f},
                  .spin = {0, 0, -90},
                  .chest = {10, 0, 0},
                  .head = {6, 0, 10},
                  .right = {.05f, .62f, .3f},
                  .left = {.02f, .58f, .3f},
                  .rightLeg = 32,
                  .leftLeg = 20,
                  .straddle = 2,
                  .face = kAsleep};

// The pose comes in by value, so the change works on a copy and the shared constants stay as they
// are.
template <typename Change>
Pose But(Pose pose, Change change) {
  change(pose);
  return pose;
}

// The top of a leap, `height` above the ground. The left leg gets .7 of the right one's angle so
// that the two don't move as one: 40 gives 40 and 28. With 0 both hang straight, still straddled
// by 14.
Pose Airborne(float height, float legs) {
  return {.at = {0, height, 0},
          .squash = -.09f,
          .head = {-8, 0, 0},
          .right = kRaised,
          .left = kRaised,
          .rightLeg = legs,
          .leftLeg = legs * .7f,
          .straddle = 14,
          .face = kLaughing};
}

// Starts at 0 and reaches 1 after a quarter of the period. Adding a quarter period to the time
// therefore gives the cosine, which Walk relies on.
float Wave(float time, float period) { return std::sin(2 * kPi * time / period); }

// Swings `amplitude` each way every `period`, easing in after `from` and out before `to`.
Track<Vec3> Wiggle(Vec3 amplitude, float period, float from, float to) {
  // The two ramps take .15 each, so the span must be longer than .3 or the keys fall out of order.
  // From .35 to .85, for example, the swing is at full strength only between .5 and .7.
  const Track<float> strength{{from, 0}, {from + .15f, 1}, {to - .15f, 1}, {to, 0}};
  // The phase is counted from `from`, so the swing begins at zero as well as its strength.
  // Everything is captured by value because the track outlives this call.
  return [=](float time) { return amplitude * Wave(time - from, period) * strength(time); };
}

// Grows upward while thinning sideways, which keeps the volume nearly even. Each caller picks a
// period that fits its loop a whole number of times, such as 2.25 in the 9 seconds of Idle; any
// other would jump at the seam. A non-const reference can't take a temporary, so callers store the
// clip in a variable first.
Clip& Breathe(Clip& clip, float period, float depth = 1) {
  return clip.Swell("Root", Sway(Vec3(-.005f, .011f, -.005f) * depth, period));
}

// Sob and Wail are the same clip with a different `force`, which scales the mouth, the lean of
// chest and head, and the hop, but not the timing. At .4 the wailing mouth opens to .55 + .18 =
// .73 and the head goes back 4.4 degrees; at 1 they are 1 and 11. A force above 1 would push the
// mouth past 1.
Clip Crying(std::string name, float force) {
  const Face wailing{
      .blink = 1, .squeeze = 1, .sad = 1, .open = .55f + .45f * force, .frown = 1, .flush = 1, .weep = 1};
  const Face sniffling{.sad = 1, .open = .15f, .frown = 1, .flush = .7f, .weep = .8f};
  const Pose bawl{.squash = -.03f,
                  .chest = {-6 * force, 0, 0},
                  .head = {-11 * force, 0, 0},
                  .right = kOut,
                  .left = kOut,
                  .face = wailing};
  const Pose rub{
      .squash = .03f, .chest = {4, 0, 0}, .head = {9, 0, 0}, .right = kCheek, .left = kCheek, .face = wailing};
  const Pose plead{.head = {3, 0, 7}, .right = kTummy, .left = kTummy, .face = sniffling};
  // Pairs of equal poses hold: fists at the cheeks from .3 to 1.4, bawling from 1.75 to 2.9. The
  // loop closes because it starts and ends pleading.
  Clip clip = ActLoop(
      std::move(name), 4.8f,
      {{0, plead}, {.3f, rub}, {1.4f, rub}, {1.75f, bawl, Overshoot}, {2.9f, bawl}, {3.3f, plead}, {4.8f, plead}});
  // Each head motion belongs to one hold, shaking during the rub and rocking during the bawl, and
  // each fits two whole swings into its span. The hop runs through the entire clip, its .3 going
  // 16 times into 4.8.
  return clip.Turn("Head", Wiggle({0, 9, 0}, .55f, .3f, 1.4f))
      .Turn("Head", Wiggle({0, 0, 5}, .6f, 1.7f, 2.9f))
      .Swell("Root", Hop({0, .02f * force, 0}, .3f));
}

// NoseStart arrives at this pose and NoseLoop is built on it, so the hand stays at the nose from
// one to the other.
const Pose kPinching{.chest = {-5, 0, 0},
                     .head = {11, 8, -5},
                     .right = {.03f, .73f, .34f},
                     .left = {.3f, .55f, .24f},
                     .face = {.blink = 1, .squeeze = 1, .sad = .6f, .open = .2f, .frown = 1}};

// Food appears before the doll's chest; it looks, reaches, and has it in hand at this moment.
constexpr float kGrabTime = .55f;
const Pose kEager{
    .squash = .04f, .head = {14, 0, 0}, .right = kOut, .left = kOut, .face = {.wide = 1, .lookY = -.8f, .open = .7f}};
const Pose kHolding{
    .head = {10, 0, 0}, .right = kBeforeChest, .left = kBeforeChest, .face = {.lookY = -.8f, .open = .6f}};

// The left hand is left at its default. Salute and PoseWave both start from this and add the
// actual waving on the forearm and hand.
Pose Waving() { return {.chest = {0, 0, 7}, .head = {-4, 0, 8}, .right = {.41f, .68f, .2f}, .face = kSmiling}; }

}  // namespace

Clip Idle() {
  // Nearly equal neighbouring keys keep a held look alive: from 2.5 to 3.4 the head drifts from 15
  // to 17 degrees while the eyes stay to the side. Both ends are the neutral pose, so the loop
  // closes.
  Clip clip = ActLoop("Idle", 9,
                      {{0, {}},
                       {1.2f, {.chest = {0, 0, 2}, .head = {-2, 0, 5}}},
                       {2, {.chest = {0, 0, 2}, .head = {-2, 0, 5}}},
                       {2.5f, {.chest = {0, 6, 0}, .head = {-4, 15, -3}, .face = {.lookX = .9f, .lookY = .3f}}},
                       {3.4f, {.chest = {0, 7, 0}, .head = {-5, 17, -4}, .face = {.lookX = .9f, .lookY = .3f}}},
                       {3.9f, {.head = {0, 0, -4}}},
                       {5, {.chest = {0, 0, -2}, .head = {-3, 0, -7}, .face = kSmiling}},
                       {5.5f, {.squash = .05f, .right = kBack, .left = kBack, .face = kSmiling}},
                       {5.8f, kDelighted, Overshoot},
                       {6.4f, But(kDelighted, [](Pose& pose) { pose.head.z = -6; })},
                       {6.9f, {.face = kSmiling}},
                       {7.8f, {.chest = {0, -4, 0}, .head = {0, -8, 2}, .face = {.lookX = .4f}}},
                       {9, {}}});
  // The blinks keep clear of the delighted stretch from 5.8 to 6.4. The one at 3.55 falls as the
  // eyes come back from the side.
  Blink(clip, {.9f, 3.55f, 4.6f, 8.1f});
  // The arms share the period of the breath and so stay in step with it; the opposite signs mirror
  // them.
  return Breathe(clip, 2.25f).Turn("ArmR", Sway({0, 0, 3}, 2.25f, -.1f)).Turn("ArmL", Sway({0, 0, -3}, 2.25f, -.1f));
}

Clip Bored() {
  const Face dull{.blink = .25f, .sad = .6f, .frown = .8f};
  const Pose slump{
      .squash = .02f, .chest = {5, 0, 0}, .head = {5, 0, 9}, .right = kHanging, .left = kHanging, .face = dull};
  const Pose scuff = But(slump, [](Pose& pose) { pose.head = {14, 8, 0}, pose.face.lookY = -1; });
  const Pose sigh{.squash = -.04f, .head = {-8, 0, 0}, .face = {.blink = 1, .sad = .6f, .open = .35f, .round = 1}};
  // Slumps, scuffs a foot with the eyes on it, sighs and slumps again. Every stretch between these
  // returns to the slump, on which the loop also closes.
  Clip clip = ActLoop(
      "Bored", 9,
      {{0, slump}, {1.4f, slump}, {2, scuff}, {4.4f, scuff}, {5, slump}, {5.9f, sigh}, {6.6f, slump}, {9, slump}});
  // Both blinks fall within held slumps, away from the sigh, which already shuts the eyes.
  Blink(clip, {.8f, 7.7f});
  // The leg makes three swings of .8 exactly while the scuff is held. The chest makes two of 1.1
  // and is still again by 8.9, before the loop starts over.
  return Breathe(clip, 3)
      .Turn("LegR", Wiggle({16, 0, 0}, .8f, 2, 4.4f))
      .Turn("Chest", Wiggle({0, 11, 0}, 1.1f, 6.7f, 8.9f));
}

Clip Walk() {
  // The lambdas below use this without capturing it, which works only while it is a constexpr.
  // Together with the 40-degree swing of the legs it sets the pace over the ground.
  constexpr float kCycle = .44f;
  // The poses are computed from the time instead of keyed. The two Move tracks lift each foot only
  // in the half cycle when its leg swings forward, and leave it down while it goes back. The step
  // events are half a cycle apart, at about .15 and .37 seconds, so that they alternate evenly.
  return ActLoop("Walk", kCycle,
                 [](float time) {
                   // `roll` runs a quarter cycle ahead of `stride`: it is at its peak when the
                   // legs pass each other and zero when they are furthest apart.
                   const float stride = Wave(time, kCycle), roll = Wave(time + kCycle / 4, kCycle);
                   const Vec3 swing(0, .02f, .13f), hand(.35f, .43f, .05f);
                   // Squaring `stride` makes the body bob twice a cycle, from -.01 as the legs
                   // pass to .025 at full stride, and the squash is greatest when it is lowest.
                   // The hands take the opposite sign to the leg on their own side, and the head
                   // turns against the chest so that the face stays more to the front.
                   return Pose{.at = {0, .035f * stride * stride - .01f, 0},
                               .spin = {0, 0, 4 * roll},
                               .squash = .025f * (roll * roll - stride * stride),
                               .chest = {5, -8 * stride, 0},
                               .head = {-6, 5 * stride, -3 * roll},
                               .right = hand - swing * stride,
                               .left = hand + swing * stride,
                               .rightLeg = 40 * stride,
                               .leftLeg = -40 * stride,
                               .face = kSmiling};
                 })
      .Move("LegR", [](float time) { return kUp * (.035f * std::max(0.0f, Wave(time + kCycle / 4, kCycle))); })
      .Move("LegL", [](float time) { return kUp * (.035f * std::max(0.0f, Wave(time - kCycle / 4, kCycle))); })
      .Event(kCycle * .35f, "FootStepRight")
      .Event(kCycle * .85f, "FootStepLeft");
}

Clip Sob() { return Crying("Sob", .4f); }
Clip Wail() { return Crying("Wail", 1); }

Clip Hungry() {
  const Pose ache{.squash = .04f,
                  .chest = {9, 0, 0},
                  .head = {14, 0, 0},
                  .right = kTummy,
                  .left = kTummy,
                  .face = {.sad = 1, .lookY = -1, .frown = 1}};
  const Pose ask{
      .head = {-3, 0, 8}, .right = {.12f, .66f, .31f}, .left = kTummy, .face = {.sad = .8f, .open = .8f, .round = 1}};
  // Starts and ends on the glum face in a neutral stance. The chest shakes only while both hands
  // hold the tummy, and the forearm only while the right hand is up asking.
  return Act("Hungry", 3.2f,
             {{0, {.face = kGlum}},
              {.4f, ache, Overshoot},
              {1.5f, ache},
              {1.85f, ask, Overshoot},
              {2.8f, ask},
              {3.2f, {.face = kGlum}}})
      .Turn("Chest", Wiggle({0, 5, 3}, .22f, .5f, 1.4f))
      .Turn("ForearmR", Wiggle({12, 0, 0}, .3f, 1.9f, 2.8f));
}

Clip Yawn() {
  const Face drowsy{.blink = .5f, .frown = .3f};
  const Pose stretch{.squash = -.08f,
                     .chest = {-9, 0, 4},
                     .head = {-12, 0, 5},
                     .right = {.05f, .64f, .34f},
                     .left = kRaised,
                     .face = {.blink = 1, .sad = .3f, .open = 1, .round = .85f}};
  const Pose nod{
      .squash = .05f, .chest = {6, 0, 0}, .head = {13, 0, -8}, .right = kHanging, .left = kHanging, .face = kAsleep};
  // The string must match the animator's state, not the name of the function. The clip ends
  // neutral except for the drowsy face, so the doll still looks tired afterwards.
  return Act("Bostezo", 3.3f,
             {{0, {}},
              {.35f, {.squash = .04f, .head = {5, 0, 0}, .face = drowsy}},
              {1.1f, stretch},
              {1.7f, stretch},
              {2.2f, nod},
              {2.6f, nod},
              {2.8f, {.head = {-4, 0, 0}, .face = drowsy}, Overshoot},
              {3.3f, {.face = drowsy}}});
}

Clip NoseStart() {
  const Pose sniff{.chest = {4, -12, 0},
                   .head = {13, -24, 0},
                   .left = kOut,
                   .face = {.lookX = -1, .lookY = -.7f, .open = .2f, .round = 1}};
  const Pose recoil{.squash = -.06f, .chest = {-8, 0, 0}, .right = kOut, .left = kOut, .face = kSurprised};
  // Bends to sniff, jumps back and pinches the nose. The small head shake lasts as long as the
  // sniff is held, from .35 to .85.
  return Act("TapandoseNariz_Start", 1.5f,
             {{0, {}}, {.35f, sniff}, {.85f, sniff}, {1.05f, recoil, Overshoot}, {1.4f, kPinching}})
      .Turn("Head", Wiggle({3, 0, 0}, .17f, .35f, .85f));
}

Clip NoseLoop() {
  // One still pose is enough here, as the sways bring all the motion. Their periods, .4 and .8,
  // fit the loop twice and once.
  return ActLoop("TapandoseNariz_Loop", .8f, kPinching)
      .Turn("ForearmL", Sway({22, 0, 22}, .4f))
      .Turn("Chest", Sway({0, 6, 0}, .8f));
}

Clip Eat() {
  const Vec3 atMouth(.085f, .64f, .32f);
  const Pose gape{
      .chest = {-4, 0, 0}, .head = {-3, 0, 0}, .right = atMouth, .left = atMouth, .face = {.open = 1, .round = .5f}};
  const Pose bite{
      .squash = .04f, .chest = {3, 0, 0}, .head = {11, 0, 0}, .right = atMouth, .left = atMouth, .face = kBlissful};
  const Pose savor{.head = {-4, 0, 8}, .right = kTummy, .left = kTummy, .face = kBlissful};
  // The hands are still between .48 and .7, so the grab at .55 finds them in place; moving those
  // keys means moving kGrabTime, which Drink shares. The food begins to shrink at .75, before the
  // first of three bites at 1.15, 1.55 and 1.95. While the doll savours, from 2.05 to 2.75, the
  // mouth chews between 0 and .24 every .24 seconds, in time with the nodding head.
  return Act("Eat", 3.2f,
             {{0, {}},
              {.25f, kEager},
              {.48f, kHolding},
              {.7f, kHolding},
              {1, gape},
              {1.15f, bite, SpeedUp},
              {1.4f, gape},
              {1.55f, bite, SpeedUp},
              {1.8f, gape},
              {1.95f, bite, SpeedUp},
              {2.3f, savor},
              {2.75f, savor},
              {2.95f, kDelighted, Overshoot},
              {3.2f, {.face = kSmiling}}})
      .Number("face", "_Open",
              [](float time) { return time > 2.05f && time < 2.75f ? .12f + .12f * Wave(time, .24f) : 0; })
      .Turn("Head", Wiggle({3, 0, 0}, .24f, 2.05f, 2.75f))
      .Event(kGrabTime, "GetBottle")
      .Event(.75f, "ReduceBottleScale");
}

Clip Drink() {
  const Vec3 atMouth(.11f, .675f, .315f);
  // Turned aside a little, so that the bottle is not seen end on.
  const Pose sip{.chest = {-14, 38, 0},
                 .right = atMouth,
                 .left = {.085f, .66f, .34f},
                 .tip = 72,
                 .face = {.blink = 1, .joy = 1, .open = .3f, .round = 1, .flush = 1}};
  // The hands stay where kHolding has them, so the bottle comes down to where it was picked up.
  const Pose done = But(kHolding, [](Pose& pose) { pose.head = {-5, 0, 7}, pose.face = kLaughing; });
  // During the sip the chest leans slowly from -14 to -20. The body pulses every .36 and the leg
  // swings every .72, once for two pulses, and both stop at 2.6 as the bottle comes away.
  return Act("Drink", 3.25f,
             {{0, {}},
              {.25f, kEager},
              {.48f, kHolding},
              {.72f, kHolding},
              {1.1f, sip},
              {2.6f, But(sip, [](Pose& pose) { pose.chest.x = -20; })},
              {2.9f, done}})
      .Swell("Root", Wiggle({-.008f, .016f, -.008f}, .36f, 1.1f, 2.6f))
      .Turn("LegL", Wiggle({9, 0, 0}, .72f, 1.1f, 2.6f))
      .Event(kGrabTime, "GetBottle")
      .Event(1.6f, "ReduceBottleScale");
}

Clip TakePacifier() {
  const Pose show{.chest = {0, 6, 6},
                  .head = {-4, 20, 0},
                  .right = {.4f, .66f, .22f},
                  .left = kOut,
                  .face = {.wide = 1, .lookX = 1, .open = .8f}};
  const Pose hug{.head = {6, 0, -8}, .right = kBeforeChest, .left = kBeforeChest, .face = kLaughing};
  const Pose pop{.head = {5, 0, 0}, .right = {.04f, .665f, .29f}, .face = {.open = .5f, .round = 1}};
  const Pose content{
      .head = {-3, 0, 8}, .right = kTogether - kUp * .06f, .left = kTogether - kUp * .06f, .face = kBlissful};
  // Shows the find, hugs it, puts it in the mouth and settles. The forearm shakes during the
  // showing, and the chest rocks from just before the hug to just after it.
  return Act("Chupete", 4.6f,
             {{0, {}},
              {.25f, kCrouch},
              {.6f, show, Overshoot},
              {1.7f, show},
              {2.05f, hug},
              {2.9f, hug},
              {3.35f, pop},
              {3.55f, pop},
              {3.85f, content},
              {4.3f, content},
              {4.6f, {}}})
      .Turn("Chest", Wiggle({0, 13, 3}, .5f, 2, 3))
      .Turn("ForearmR", Wiggle({0, 0, 10}, .35f, .7f, 1.7f));
}

Clip JumpIntoBath() {
  // The rise is marked SlowDown and the fall SpeedUp, as gravity would have it; the other leaps
  // here do the same. Landing squashes the seat by .14 before it settles at 1.15 into the pose
  // that SitInBath starts from.
  return Act("BathIn", 1.2f,
             {{0, {}},
              {.16f, kCrouch},
              {.52f, Airborne(.55f, 40), SlowDown},
              {.88f, But(kSitting, [](Pose& pose) { pose.squash = .14f, pose.face = kLaughing; }), SpeedUp},
              {1.15f, kSitting, Overshoot}});
}

Clip SitInBath() {
  // Sets both hands to one height and leaves the rest of the seat alone.
  const auto splash = [](float height) {
    return But(kSitting, [=](Pose& pose) { pose.right.y = pose.left.y = height, pose.face = kLaughing; });
  };
  // Two seconds of calm, then two slaps at the water, each dropping the hands from .62 to .36 in
  // .15 seconds.
  Clip clip = ActLoop("Bath", 4,
                      {{0, kSitting},
                       {2, kSitting},
                       {2.3f, splash(.62f)},
                       {2.45f, splash(.36f), SpeedUp},
                       {2.7f, splash(.62f)},
                       {2.85f, splash(.36f), SpeedUp},
                       {3.3f, kSitting}});
  // Placed in the calm half, before the laughing starts.
  Blink(clip, {1});
  return Breathe(clip, 2)
      .Turn("Head", Sway({0, 0, 6}, 4))
      .Turn("LegR", Sway({8, 0, 0}, 1))
      .Turn("LegL", Sway({-8, 0, 0}, 1));
}

Clip BeWashed() {
  // The periods 1.2, .4 and .3 all go a whole number of times into the 1.2 of the loop. The legs
  // have opposite signs and kick in turn.
  return ActLoop("Washed", 1.2f,
                 But(kSitting,
                     [](Pose& pose) {
                       pose.right = pose.left = {.39f, .58f, .14f}, pose.head.x = -6, pose.face = kLaughing;
                     }))
      .Turn("Chest", Sway({0, 7, 6}, 1.2f))
      .Turn("Head", Sway({0, 0, 7}, 1.2f, -.1f))
      .Swell("Root", Hop({0, .025f, 0}, .3f))
      .Turn("LegR", Sway({14, 0, 0}, .4f))
      .Turn("LegL", Sway({-14, 0, 0}, .4f));
}

Clip JumpOutOfBath() {
  // Takes off from the seat that the other bath clips leave the doll in and lands in a crouch
  // before standing up.
  return Act("BathOut", 1.15f,
             {{0, kSitting},
              {.12f, But(kSitting, [](Pose& pose) { pose.squash = .12f; })},
              {.48f, Airborne(.55f, 15), SlowDown},
              {.85f, kCrouch, SpeedUp},
              {1.12f, {.face = kSmiling}, Overshoot}});
}

Clip LieDown() {
  const Pose drowsy = But(kSitting, [](Pose& pose) { pose.face = {.blink = .5f, .open = .8f, .round = 1}; });
  // Hops up, sits, yawns and tips over. It has to end in kLying, where Sleep and GetUp begin.
  return Act("LieDown", 1.9f,
             {{0, {}},
              {.15f, kCrouch},
              {.48f, Airborne(.4f, 40), SlowDown},
              {.8f, kSitting, SpeedUp},
              {1.15f, drowsy},
              {1.8f, kLying}});
}

Clip Sleep() {
  // One slow breath a loop: the head tips back from 6 to 2 degrees and the mouth opens by the
  // middle. The swelling below has the same 3.4 seconds and keeps time with it.
  Clip clip =
      ActLoop("Sleep", 3.4f,
              {{0, kLying},
               {1.7f, But(kLying, [](Pose& pose) { pose.head.x -= 4, pose.face.open = .28f, pose.face.round = 1; })},
               {3.4f, kLying}});
  return clip.Swell("Root", Hop({.015f, 0, .045f}, 3.4f));
}

Clip GetUp() {
  // Goes from lying to sitting first, as the leap starts from the seat.
  return Act("GetUp", 1.25f,
             {{0, kLying},
              {.28f, kSitting},
              {.62f, Airborne(.35f, 10), SlowDown},
              {.95f, kCrouch, SpeedUp},
              {1.22f, {.face = kSmiling}, Overshoot}});
}

Clip Clap() {
  const Vec3 apart(.25f, .53f, .22f);
  const Pose open{.squash = -.03f, .head = {-6, 0, 0}, .right = apart, .left = apart, .face = kLaughing};
  const Pose shut{.squash = .035f, .head = {-2, 0, 0}, .right = kTogether, .left = kTogether, .face = kLaughing};
  // Two claps a loop, at .17 and .59, evenly .42 apart. The head sways once in the same time, so
  // the claps fall on opposite sides of its sway.
  return ActLoop("Clap", .84f, {{0, open}, {.17f, shut, SpeedUp}, {.42f, open}, {.59f, shut, SpeedUp}, {.84f, open}})
      .Turn("Head", Sway({0, 0, 6}, .84f));
}

Clip Cheer() {
  // Crouching at both ends makes the loop an unbroken run of small jumps, only .16 high.
  return ActLoop("Cheer", .7f,
                 {{0, kCrouch}, {.3f, Airborne(.16f, 10), SlowDown}, {.58f, kDelighted, SpeedUp}, {.7f, kCrouch}});
}

Clip Salute() {
  const Pose beaming = But(Waving(), [](Pose& pose) { pose.face = kLaughing; });
  // The forearm starts waving at .4, before the arm is fully up at .48, so the two motions run
  // together. The hand swings with the same period but .05 later and so trails the forearm.
  return Act("Salute", 2.1f,
             {{0, {}},
              {.18f, {.squash = .07f}},
              {.48f, Waving(), Overshoot},
              {.95f, Waving()},
              {1.1f, beaming},
              {1.65f, beaming},
              {2.1f, {.face = kSmiling}}})
      .Turn("ForearmR", Wiggle({0, 0, 24}, .36f, .4f, 1.75f))
      .Turn("HandR", Wiggle({0, 0, 20}, .36f, .45f, 1.8f));
}

Clip Pilot() {
  // One turn of the wheel each way per loop. The hands move against each other around a height of
  // .5: at full steer the right is at .55 and the left at .45.
  Clip clip = ActLoop("Pilot", 3, [](float time) {
    const float steer = Wave(time, 3);
    const Vec3 wheel(.13f, .5f, .28f);
    return Pose{.chest = {3, 0, 5 * steer},
                .head = {-5, -8 * steer, 3 * steer},
                .right = wheel + kUp * (.05f * steer),
                .left = wheel - kUp * (.05f * steer),
                .straddle = 5,
                .face = kSmiling};
  });
  Blink(clip, {1.3f});
  return Breathe(clip, .75f);
}

Clip Admire() {
  // `side` is 1 or -1 and mirrors chest, head and eyes, so one pose serves for both looks.
  const auto inspect = [](float side) {
    return Pose{.chest = {3, 16 * side, 0},
                .head = {15, 20 * side, 0},
                .right = kOut,
                .left = kOut,
                .face = {.wide = .6f, .lookX = side, .lookY = -1, .open = .5f, .round = .6f}};
  };
  const Pose twirl = But(Airborne(.13f, 0), [](Pose& pose) { pose.right = pose.left = kOut; });
  // The hips make their full turn from the crouch at 1.28 to just after the landing at 1.88. As
  // 360 degrees faces the same way as 0, the clip can end there without turning back.
  return Act("Looking", 2.5f,
             {{0, {}},
              {.3f, inspect(1)},
              {.55f, inspect(1)},
              {.9f, inspect(-1)},
              {1.1f, inspect(-1)},
              {1.28f, kCrouch},
              {1.58f, twirl, SlowDown},
              {1.88f, kCrouch, SpeedUp},
              {2.1f, kDelighted, Overshoot},
              {2.5f, {.face = kSmiling}}})
      .Turn("Hips", {{1.28f, {0, 0, 0}}, {1.9f, {0, 360, 0}}});
}

Clip PoseWink() {
  // A still pose, moved only by the breath and a slight tilt of the head, each once per loop.
  Clip clip = ActLoop("Guigno", 2,
                      Pose{.chest = {0, -6, -6},
                           .head = {-2, 5, -9},
                           .right = {.27f, .66f, .25f},
                           .left = kHip,
                           .straddle = 5,
                           .face = {.wink = 1, .open = .65f, .flush = .7f}});
  return Breathe(clip, 2).Turn("Head", Sway({0, 0, 2}, 2));
}

Clip PoseWave() {
  Clip clip = ActLoop("Saludo", 1.6f,
                      But(Waving(), [](Pose& pose) { pose.leftLeg = 22, pose.left = kOut, pose.face.open = .9f; }));
  // The wave goes four times and the breath twice into 1.6 seconds, so the loop closes in the
  // middle of neither.
  return Breathe(clip, .8f).Turn("ForearmR", Sway({0, 0, 22}, .4f)).Turn("HandR", Sway({0, 0, 18}, .4f, -.12f));
}

Clip PoseSurprise() {
  Clip clip = ActLoop("Surprise", 2,
                      Pose{.squash = -.03f, .head = {3, 0, 0}, .right = kCheek, .left = kCheek, .face = kSurprised});
  // The chest turns once and the breath comes twice in the 2 seconds.
  return Breathe(clip, 1).Turn("Chest", Sway({0, 4, 0}, 2));
}

}  // namespace bawl::art::acts
