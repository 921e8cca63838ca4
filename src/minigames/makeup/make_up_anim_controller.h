// Tusselle's answer to each painting: a surprise, a wink or a smile, never the same twice running, and a word of
// praise.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class Animator;

class MakeUpAnimController : public Component {
 public:
  enum class Reactions { Surprise, Wink, Smile };

  Ref<Animator> anim;
  int _lastRand = 0;

 private:
  void WhenActivated() override;
  void OnFacePainted();
  void OnEndFacePainted();
  Routine DoReact();
};

}  // namespace bawl
