// The hand that shows a child what to do. It repeats one gesture for as long as it is active, starting at its node's
// origin, and never takes a touch itself.
#pragma once

#include "engine/scene/node.h"

namespace bawl {

class Graphic;

class HintHand : public Component {
 public:
  enum class Gesture {
    Tap,
    Hold,
    Drag,    // To `reach`.
    Rub,     // To and fro, as far as `reach` either way.
    Circle,  // Round an ellipse with the radii `reach`.
  };

  Gesture gesture = Gesture::Tap;
  Vec2 reach{0};
  Ref<Graphic> hand;    // Pivoted at the fingertip.
  Ref<Graphic> ripple;  // Spreads from under the finger as it lands.

 protected:
  void WhenActivated() override;

 private:
  void Step();
  Vec2 FingerAt(float stroke) const;

  double startedAt_ = 0;
};

}  // namespace bawl
