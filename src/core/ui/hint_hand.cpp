/*
 * Plays a looping gesture straight from the clock: WhenActivated() notes the start, and Step()
 * derives each frame's hand, ripple and fade from the time within the round. Nothing else carries
 * over between frames, so activating again starts a fresh round.
 */
#include "core/ui/hint_hand.h"

#include "engine/time.h"
#include "engine/ui/graphic.h"

namespace bawl {
namespace {

// One round, in seconds: the finger comes down, stays for its stroke, and lifts.
constexpr float kApproach = 0.4f;
constexpr float kTapStroke = 0.15f;
constexpr float kLongStroke = 1.3f;
constexpr float kLift = 0.55f;
constexpr float kRipple = 0.6f;

const Vec2 kHover{22, -30};
constexpr float kHoverScale = 1.12f;
constexpr float kPressedScale = 0.92f;

}  // namespace

void HintHand::WhenActivated() {
  startedAt_ = time().RealNow();
  EveryFrame(Phase::Animation, &HintHand::Step);
  Step();
}

Vec2 HintHand::FingerAt(float stroke) const {
  const float turn = glm::smoothstep(0.0f, 1.0f, stroke) * 2 * kPi;
  switch (gesture) {
    case Gesture::Drag:
      return reach * glm::smoothstep(0.1f, 0.9f, stroke);
    case Gesture::Rub:
      return reach * std::sin(stroke * 4 * kPi);
    // Begins at the top of the ellipse, not at the origin, which is why the ripple asks
    // FingerAt(0) for its place.
    case Gesture::Circle:
      return reach * Vec2(std::sin(turn), std::cos(turn));
    default:
      return {0, 0};
  }
}

void HintHand::Step() {
  const float stroke = gesture == Gesture::Tap ? kTapStroke : kLongStroke;
  const float round = kApproach + stroke + kLift;
  // The remainder is taken in double, so a long-running clock costs no smoothness. A tap's round
  // lasts 0.4 + 0.15 + 0.55 = 1.1 seconds.
  const auto now = static_cast<float>(std::fmod(time().RealNow() - startedAt_, round));
  // Negative until the finger lands, which holds the stroke at 0 and hides the ripple.
  const float landed = now - kApproach;

  const float down = glm::smoothstep(0.0f, kApproach, now) - glm::smoothstep(stroke, stroke + kLift, landed);
  const Vec2 finger = FingerAt(Clamp01(landed / stroke));
  hand->node()
      .SetLocalPosition({finger + kHover * (1 - down), 0})
      .SetLocalScale(glm::mix(kHoverScale, kPressedScale, down));
  // A drag ends far from where it begins, so the hand fades rather than jump back.
  hand->color.a = gesture == Gesture::Drag ? Clamp01(down * 2) : 1;

  const float spread = Clamp01(landed / kRipple);
  ripple->node().SetLocalPosition({FingerAt(0), 0}).SetLocalScale(std::sqrt(spread));
  ripple->color.a = landed > 0 ? 1 - spread : 0;
}

}  // namespace bawl
