// Turns its node to face a target, usually the main camera: once when it starts, and all the time while `working`.
#pragma once

#include "engine/scene/component.h"

namespace bawl {

class Tween;

class Billboard : public Component {
 public:
  bool mainCamTarget = false;
  Ref<Node> target;
  bool working = false;

 private:
  void WhenActivated() override;
  void WhenStarted() override;
  void OnUpdate();
  void TurnToTarget();

  Ref<Tween> turning;
};

}  // namespace bawl
