// Makes an outline pulse, to show what can be touched. It drives the shared material, and so all that wear it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace bawl {

class MeshRenderer;
class Tween;

class OutlineTween : public Component {
 public:
  float value = 0.02f;  // The widest it gets.
  float _effectTime = 2;
  Ease _effectEase = Ease::InOutQuart;
  Ref<MeshRenderer> meshRenderer;

  void StartAnimation(float value);
  // Stops the pulses of all outlines at once.
  void EndAnimation();

 private:
  void WhenActivated() override { StartAnimation(value); }

  Ref<Tween> tweenAnim;
};

}  // namespace bawl
