// How Tusselle answers a painting, while she sits for it: she keeps her face to the mirror, so the child sees it
// every moment, and only her head, hands and expression move.
#include "art/cast/doll/acting.h"
#include "art/cast/doll/doll.h"
#include "art/cast/doll/repertoire.h"
#include "art/kit/controller.h"
#include "art/kit/export.h"

namespace bawl::art::makeup {
namespace {

using enum Timing;

const Vec3 kByCheek{.2f, .72f, .2f}, kOpenHand{.4f, .5f, .12f};

Clip Surprised() {
  const Pose gasp{.squash = -.04f, .head = {-6, 0, 0}, .right = kOpenHand, .left = kOpenHand, .face = kSurprised};
  // The gasp is keyed twice, at .25 and .9, so it is held for the .65 s between. The last key
  // names only the face, so the rest returns to the default pose that the clip began with; its
  // time matches the clip's length of 1.5.
  return Act("Surprised", 1.5f, {{0, {}}, {.25f, gasp, Overshoot}, {.9f, gasp}, {1.5f, {.face = kSmiling}}});
}

Clip Winking() {
  // Only the right hand is placed; the left keeps its default.
  const Pose wink{
      .chest = {0, 0, -4}, .head = {-2, 4, -10}, .right = kByCheek, .face = {.wink = 1, .open = .6f, .flush = .7f}};
  return Act("Winking", 1.4f, {{0, {}}, {.3f, wink, Overshoot}, {1, wink}, {1.4f, {.face = kSmiling}}});
}

Clip Smiling() {
  const Pose beam{.squash = .03f, .head = {-5, 0, 7}, .right = kOpenHand, .left = kOpenHand, .face = kLaughing};
  // Differs from beam only in the sign of the head's third angle, so the keys beam, sway, beam
  // rock the head from 7 to -7 and back, .45 s each way.
  const Pose sway{.squash = .03f, .head = {-5, 0, -7}, .right = kOpenHand, .left = kOpenHand, .face = kLaughing};
  return Act("Smiling", 1.6f,
             {{0, {}}, {.3f, beam, Overshoot}, {.75f, sway}, {1.2f, beam}, {1.6f, {.face = kSmiling}}});
}

Clip Delighted() {
  const Pose hug{.squash = -.05f, .head = {-8, 0, 0}, .right = kByCheek, .left = kByCheek, .face = kBlissful};
  return Act("Delighted", 1.8f, {{0, {}}, {.35f, hug, Overshoot}, {1.3f, hug}, {1.8f, {.face = kSmiling}}});
}

Controller MakeUpController() {
  Controller doll("MakeUpDoll");
  doll.State(acts::Idle());
  doll.Reaction(Surprised(), "Surprise").Reaction(Winking(), "Wink").Reaction(Smiling(), "Smile");
  // The name beside a clip need not be the clip's own: Delighted goes in as "End".
  doll.Reaction(Delighted(), "End").Reaction(acts::Salute(), "Salute").Reaction(acts::Clap(), "Hands");
  return doll;
}

const Recipes kRecipes([](Cookbook& book) { AddController(book, MakeUpController(), DollRig); });

}  // namespace
}  // namespace bawl::art::makeup
