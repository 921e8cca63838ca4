// A label that counts up over a second. Counting never changes `currentValue`.
#pragma once

#include "engine/tween/tweener.h"
#include "engine/ui/label.h"

namespace bawl {

class LabelSetter : public Component {
 public:
  Ref<Label> label;
  int currentValue = 0;

  // Up to the current value.
  virtual void AnimateValue(int amount, float delay) { Count(currentValue - amount, currentValue, delay); }
  // On from it.
  void AnimateValuePiggy(int amount, float delay) { Count(currentValue, currentValue + amount, delay); }

 protected:
  void WhenWoken() override {
    if (!label) label = node().Get<Label>();
  }

 private:
  void Count(int from, int to, float delay) {
    const auto show = [this](float value) { label->SetText(std::to_string(std::lround(value))); };
    Kill(_counterTween);
    show(from);
    _counterTween = Tweens().Run(from, to, 1, show).SetDelay(delay).SetEase(Ease::InOutSine);
  }

  Ref<Tween> _counterTween;
};

}  // namespace bawl
