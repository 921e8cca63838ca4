// Spins its node about the vertical, in game time.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bawl {

class Rotate : public Component {
 public:
  Vec3 angle{0};

 private:
  void WhenActivated() override { EveryFrame(Phase::Update, &Rotate::Turn); }
  void WhenStarted() override;
  void Turn();
};

}  // namespace bawl
