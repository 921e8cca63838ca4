// Shows the player's coins. A change shows at once, and its difference sinks away beneath the number.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class CanvasGroup;
class Label;
class Tween;

class CoinCounter : public Component {
 public:
  float animationDuration = 1.1f;
  Ref<Label> counterText;
  Ref<CanvasGroup> animationGroup;  // Holds the two labels below.
  Ref<Label> animationTextPlus, animationTextMinus;
  bool autoUpdate = true;

  void UpdateStatic();
  void UpdateStatic(int money);
  void UpdateAnimated();
  void UpdateAnimated(int money);

 private:
  void WhenWoken() override;
  void WhenActivated() override { UpdateStatic(); }
  void AnimateChange(int change);

  int currentlyShownAmount = 0;
  Ref<Tween> ongoingAnimationSequence;
};

}  // namespace bawl
